# The two answer sounds and the ambient loop. Sourced by make-assets.sh.

# Right answer: three quick rising bell notes, C6 E6 G6, about 0.6 s.
make_right_sound() {
    local out=$1 work=$2
    printf '%s\n' "bell 0.00 0 84 0.30" "bell 0.11 0 88 0.30" "bell 0.22 0 91 0.34" \
        >"$work/right.score"
    render_score "$work/right.score" 0.62 0 "$work/right-raw.wav"
    sox_quiet "$work/right-raw.wav" "$work/right.wav" fade h 0 0.62 0.14 gain -n -1
    encode_ogg "$work/right.wav" "$out" 4
}

# Not quite: two soft, low notes stepping down, E4 then C4, about 0.5 s.
# Quieter than the chime and without any edge, so a slip never feels like
# a telling-off.
make_wrong_sound() {
    local out=$1 work=$2
    printf '%s\n' "soft 0.00 0.20 64 0.35" "soft 0.20 0.30 60 0.35" >"$work/wrong.score"
    render_score "$work/wrong.score" 0.5 0 "$work/wrong-raw.wav"
    sox_quiet "$work/wrong-raw.wav" "$work/wrong.wav" \
        lowpass 1800 fade h 0.005 0.5 0.1 gain -n -4
    encode_ogg "$work/wrong.wav" "$out" 4
}

# Breeze: pink noise, filtered soft, with two slow swells that repeat exactly
# over the 16 s loop. The loop point is a crossfade of the clip's own end into
# its start, so there is neither a click nor a gap when it wraps.
readonly AMBIENT_SECONDS=16
readonly AMBIENT_CROSSFADE=2

make_ambient_sound() {
    local out=$1 work=$2
    local length=$((AMBIENT_SECONDS + AMBIENT_CROSSFADE)) gain
    ffmpeg -hide_banner -loglevel error -nostdin -y -f lavfi \
        -i "anoisesrc=color=pink:seed=20240601:amplitude=0.5:sample_rate=44100:duration=$length" \
        -c:a pcm_f32le -fflags +bitexact -map_metadata -1 "$work/noise.wav"
    sox_quiet "$work/noise.wav" "$work/low.wav" highpass 70 lowpass 420 lowpass 420
    sox_quiet "$work/noise.wav" "$work/high.wav" sinc 600-2200 gain -8
    sox_quiet -m -v 1 "$work/low.wav" -v 1 "$work/high.wav" "$work/breeze.wav"
    # Fold the extra seconds at the end over the start (equal-power fades).
    sox_quiet "$work/breeze.wav" "$work/head-in.wav" trim 0 "$AMBIENT_CROSSFADE" \
        fade q "$AMBIENT_CROSSFADE"
    sox_quiet "$work/breeze.wav" "$work/head-out.wav" trim "$AMBIENT_SECONDS" \
        fade q 0 "$AMBIENT_CROSSFADE" "$AMBIENT_CROSSFADE"
    sox_quiet -m -v 1 "$work/head-in.wav" -v 1 "$work/head-out.wav" "$work/head.wav"
    sox_quiet "$work/breeze.wav" "$work/body.wav" trim "$AMBIENT_CROSSFADE" \
        "$((AMBIENT_SECONDS - AMBIENT_CROSSFADE))"
    # Swells of one and two cycles a loop, so they meet themselves at the seam.
    sox_quiet "$work/head.wav" "$work/body.wav" "$work/looped.wav" \
        tremolo "$(awk -v s="$AMBIENT_SECONDS" 'BEGIN { print 1 / s }')" 45 \
        tremolo "$(awk -v s="$AMBIENT_SECONDS" 'BEGIN { print 2 / s }')" 20
    gain=$(rms_gain_db "$work/looped.wav" -24)
    sox_quiet "$work/looped.wav" "$work/ambient.wav" gain "$gain"
    encode_ogg "$work/ambient.wav" "$out" 2
}
