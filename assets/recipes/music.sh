# Background tune: twelve bars of broken chords, a slow tune on top and a
# soft pad, in C major at 96 beats a minute (30 s). Sourced by make-assets.sh.

readonly MUSIC_BAR_SECONDS=2.5
readonly MUSIC_EIGHTH_SECONDS=0.3125

# One bar each: chord root (MIDI note), its third (4 major, 3 minor), and the
# tune's two half notes. The last bar's G leads back into the first bar's C.
readonly MUSIC_BARS=(
    "48 4 76 79" # C   E G
    "45 3 81 76" # Am  A E
    "41 4 77 72" # F   F C
    "43 4 74 71" # G   D B
    "48 4 72 76" # C   C E
    "45 3 72 69" # Am  C A
    "50 3 74 77" # Dm  D F
    "43 4 79 74" # G   G D
    "41 4 77 81" # F   F A
    "48 4 79 76" # C   G E
    "50 3 77 74" # Dm  F D
    "43 4 71 74" # G   B D
)

# Broken chord over root, fifth, octave, tenth, twelfth and back down.
music_broken_chord() {
    local bar_start=$1 root=$2 third=$3
    local steps=(0 7 12 $((12 + third)) 19 $((12 + third)) 12 7)
    local i level
    for i in "${!steps[@]}"; do
        level=0.20
        [[ $i -eq 0 ]] && level=0.24 # a light accent on the downbeat
        awk -v b="$bar_start" -v i="$i" -v e="$MUSIC_EIGHTH_SECONDS" \
            -v m="$((root + steps[i]))" -v l="$level" \
            'BEGIN { printf "keys %.4f 0 %d %s\n", b + i * e, m, l }'
    done
}

music_score() {
    local bar=0 entry root third first second start
    for entry in "${MUSIC_BARS[@]}"; do
        read -r root third first second <<<"$entry"
        start=$(awk -v n="$bar" -v s="$MUSIC_BAR_SECONDS" 'BEGIN { print n * s }')
        music_broken_chord "$start" "$root" "$third"
        awk -v b="$start" -v s="$MUSIC_BAR_SECONDS" -v r="$root" -v t="$third" \
            -v m1="$first" -v m2="$second" 'BEGIN {
                half = s / 2
                printf "lead %.4f %.4f %d 0.26\n", b, half, m1
                printf "lead %.4f %.4f %d 0.26\n", b + half, half, m2
                for (k = 0; k < 3; k++) {
                    tone = r + 12 + (k == 1 ? t : (k == 2 ? 7 : 0))
                    printf "pad %.4f %.4f %d 0.045\n", b, s, tone
                }
            }'
        bar=$((bar + 1))
    done
}

# make_music OUT.wav WORK_DIR: renders the loop, peak at -6 dBFS.
make_music() {
    local out=$1 work=$2
    local loop
    loop=$(awk -v n="${#MUSIC_BARS[@]}" -v s="$MUSIC_BAR_SECONDS" 'BEGIN { print n * s }')
    music_score >"$work/music.score"
    render_score "$work/music.score" "$loop" "$loop" "$work/music-raw.wav"
    sox_quiet "$work/music-raw.wav" -e floating-point -b 32 "$out" gain -n -6
}
