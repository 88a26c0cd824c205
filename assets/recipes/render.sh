# Shared helpers for the sound recipes. Sourced by make-assets.sh.

# sox, quiet unless something fails, with its random numbers seeded the same
# on every run.
sox_quiet() { sox -V1 -R "$@"; }

# render_score SCORE SECONDS LOOP OUT.wav: plays a score (see voices.awk)
# into a mono 44.1 kHz float WAV. LOOP 0 means the sound does not loop.
render_score() {
    local score=$1 seconds=$2 loop=$3 out=$4
    local graph="$out.graph" parts=0 expr i
    : >"$graph"
    while IFS= read -r expr; do
        printf "aevalsrc=s=44100:d=%s:exprs='%s'[p%d];\n" \
            "$seconds" "$expr" "$parts" >>"$graph"
        parts=$((parts + 1))
    done < <(awk -v loop="$loop" -f "$RECIPES/voices.awk" "$score")
    for ((i = 0; i < parts; i++)); do printf "[p%d]" "$i" >>"$graph"; done
    printf "amix=inputs=%d:normalize=0[out]\n" "$parts" >>"$graph"
    ffmpeg -hide_banner -loglevel error -nostdin -y -filter_complex_script "$graph" \
        -map '[out]' -c:a pcm_f32le -fflags +bitexact -map_metadata -1 "$out"
}

# encode_ogg IN.wav OUT.ogg QUALITY: Ogg Vorbis, mono 44.1 kHz, no tags, and
# a fixed stream serial number so the bytes do not change between runs.
encode_ogg() {
    ffmpeg -hide_banner -loglevel error -nostdin -y -i "$1" -map_metadata -1 \
        -fflags +bitexact -flags:a +bitexact -ac 1 -ar 44100 \
        -c:a libvorbis -q:a "$3" "$2"
}

# rms_gain_db FILE TARGET_DB: the gain that brings FILE's RMS level to TARGET.
rms_gain_db() {
    sox_quiet "$1" -n stat 2>&1 |
        awk -v target="$2" '/^RMS +amplitude/ { printf "%.3f\n", target - 20 * log($3) / log(10) }'
}
