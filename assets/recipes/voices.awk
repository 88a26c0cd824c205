# Turns a little score into one expression for ffmpeg's aevalsrc source, so
# every sound is plain arithmetic: the same numbers give the same file.
#
# Input, one note a line ('#' starts a comment):
#   voice  start_seconds  length_seconds  midi_note  level
# Voices: bell (bright chime), soft (mellow, for "not quite"), keys (the
# music's broken chords), lead (the tune), pad (held chord tones).
#
# With -v loop=SECONDS a note still ringing at the loop point is also played
# from start - loop, so its tail sounds at the beginning and the clip loops
# without a seam or a fade.
#
# Output: one expression a line, to be summed.

function hz(midi) { return 440 * 2 ^ ((midi - 69) / 12) }

# sin(k * 2 pi f * tau); tau, the time since the note began, is in ld(0).
function partial(f, k) { return sprintf("sin(%.6f*ld(0))", 2 * PI * f * k) }

# How long a voice sounds after its start, in seconds.
function ring(voice, len) {
    if (voice == "bell") return 1.0
    if (voice == "soft") return len + 0.08
    if (voice == "keys") return 2.6
    if (voice == "lead") return len + 0.4
    if (voice == "pad") return len + 0.8
    print "voices.awk: unknown voice '" voice "'" > "/dev/stderr"
    exit 1
}

function sound(voice, f, len) {
    if (voice == "bell")
        return "min(1,ld(0)*400)*exp(-7*ld(0))*(" partial(f, 1) \
            "+0.3*exp(-6*ld(0))*" partial(f, 2) \
            "+0.12*exp(-10*ld(0))*" partial(f, 3.01) ")"
    if (voice == "soft")
        return sprintf("min(1,ld(0)*60)*exp(-3*ld(0))*clip((%.4f-ld(0))/0.08,0,1)", len + 0.08) \
            "*(" partial(f, 1) "+0.15*" partial(f, 2) ")"
    if (voice == "keys")
        return "min(1,ld(0)*125)*exp(-2.8*ld(0))*(" partial(f, 1) \
            "+0.2*exp(-4*ld(0))*" partial(f, 2) \
            "+0.05*exp(-6*ld(0))*" partial(f, 3) ")"
    if (voice == "lead")
        return sprintf("min(1,ld(0)*16)*exp(-0.7*ld(0))*clip((%.4f-ld(0))/0.4,0,1)", len + 0.4) \
            "*(" partial(f, 1) "+0.1*" partial(f, 2) "+0.05*" partial(f, 3) ")"
    return sprintf("clip(ld(0)/0.5,0,1)*clip((%.4f-ld(0))/0.8,0,1)", len + 0.8) \
        "*(" partial(f, 1) "+0.1*" partial(f, 2) ")"
}

function term(voice, start, len, f, level) {
    return sprintf("if(between(t,%.6f,%.6f),st(0,t-%.6f);%.4f*%s,0)",
        start, start + ring(voice, len), start, level, sound(voice, f, len))
}

BEGIN { PI = atan2(0, -1); n = 0 }
/^[[:space:]]*(#|$)/ { next }
NF != 5 { print "voices.awk: line " NR " needs 5 fields: " $0 > "/dev/stderr"; exit 1 }
{
    f = hz($4)
    out[n++] = term($1, $2, $3, f, $5)
    if (loop > 0 && $2 + ring($1, $3) > loop)
        out[n++] = term($1, $2 - loop, $3, f, $5)
}
END {
    if (n == 0) { print "voices.awk: empty score" > "/dev/stderr"; exit 1 }
    # ffmpeg refuses very long expressions, so hand out a few dozen notes a
    # line; the caller sums the lines.
    for (i = 0; i < n; i++)
        printf "%s%s", out[i], (i % 40 == 39 || i == n - 1) ? "\n" : "+"
}
