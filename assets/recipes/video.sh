# The intro clip: 2.2 s at 30 fps, 540x960. A soft sky-to-cream page, the title
# rising and fading in over the first 1.5 s, and four coloured number-sign
# bubbles rolling in from the sides; it ends as the last bubble settles, so
# the child is never kept waiting on a still picture. The pieces
# are drawn with ImageMagick and moved by ffmpeg. Sourced by make-assets.sh.

readonly INTRO_W=540
readonly INTRO_H=960
# 2.2 s: the last bubble starts at 1.15 s and eases in over 1.2 s; at 2.2 s it
# is within a pixel of rest, so nothing is left to watch.
readonly INTRO_FRAMES=66
readonly INTRO_FPS=30

# Where each bubble comes to rest (centre), its colours, the side it comes
# from (-1 left, 1 right) and when it starts moving.
readonly INTRO_BUBBLES=(
    "+ 118 186 #FF7A6B #C94A3C -1 0.40"
    "− 420 214 #FFB020 #C07A00 1 0.65"
    "× 128 776 #3CC38A #1F8A5A -1 0.90"
    "÷ 412 752 #8C7BFF #5A48C8 1 1.15"
)
readonly INTRO_BUBBLE_SIZE=150
readonly INTRO_ENTRY_SECONDS=1.2

intro_background() {
    convert -size "${INTRO_W}x${INTRO_H}" gradient:'#CFEBFF-#FFF4D8' \
        -fill '#FFFFFF66' -stroke none \
        -draw "circle 460,90 560,90" -draw "circle 60,560 150,560" \
        -draw "circle 480,880 600,880" \
        +set date:create +set date:modify -strip "PNG24:$1"
}

# "Math" over "Sprint", navy with a white rim and a soft shadow.
intro_title() {
    local work=$1
    convert -background none -font "$FONT" -pointsize 124 -gravity center \
        -interline-spacing -24 -fill '#1F4E8C' -stroke white -strokewidth 16 \
        label:$'Math\nSprint' "$work/title-rim.png"
    convert -background none -font "$FONT" -pointsize 124 -gravity center \
        -interline-spacing -24 -fill '#1F4E8C' -stroke none \
        label:$'Math\nSprint' "$work/title-ink.png"
    convert "$work/title-rim.png" -bordercolor none -border 24 \
        \( +clone -background '#1F4E8C' -shadow 35x8+0+8 \) +swap \
        -background none -layers merge +repage \
        "$work/title-ink.png" -gravity center -compose over -composite \
        +set date:create +set date:modify -strip "PNG32:$work/title.png"
}

# intro_bubble SYMBOL FILL EDGE OUT: a round bubble with a white sign.
intro_bubble() {
    local size=$((INTRO_BUBBLE_SIZE * 4)) half=$((INTRO_BUBBLE_SIZE * 2))
    convert -size "${size}x${size}" xc:none \
        -fill "$2" -stroke "$3" -strokewidth 22 \
        -draw "circle $half,$half $half,16" \
        -font "$FONT" -pointsize 640 -gravity center \
        -fill white -stroke "$3" -strokewidth 24 -annotate +0-12 "$1" \
        -stroke none -annotate +0-12 "$1" \
        -resize "${INTRO_BUBBLE_SIZE}x${INTRO_BUBBLE_SIZE}" \
        +set date:create +set date:modify -strip "PNG32:$4"
}

# The filter graph: title overlay, then one overlay per bubble. A bubble's
# eased progress E goes 0 to 1 (ease-out cubic); it slides in from its side,
# turns a quarter turn upright and bobs, all settling as E reaches 1.
# Expressions sit in single quotes so their commas stay inside them.
intro_graph() {
    local index=2 last=v1 entry symbol x y fill edge side start ease
    printf '[1:v]format=rgba,fade=t=in:st=0.2:d=1.3:alpha=1[title];\n'
    printf '[0:v]format=rgba[bg];\n'
    printf "[bg][title]overlay=eval=frame:x='(W-w)/2':"
    printf "y='(H-h)/2-10+110*pow(1-clip((t-0.2)/1.3,0,1),3)'[v1];\n"
    for entry in "${INTRO_BUBBLES[@]}"; do
        read -r symbol x y fill edge side start <<<"$entry"
        ease="(1-pow(1-clip((t-$start)/$INTRO_ENTRY_SECONDS,0,1),3))"
        printf "[%d:v]format=rgba,fade=t=in:st=%s:d=0.5:alpha=1," "$index" "$start"
        printf "rotate=a='%s*(1-%s)*PI/2':c=none[b%d];\n" "$side" "$ease" "$index"
        printf "[%s][b%d]overlay=eval=frame:" "$last" "$index"
        printf "x='%s-w/2+%s*360*(1-%s)':" "$x" "$side" "$ease"
        printf "y='%s-h/2+26*sin(2*PI*1.3*t)*(1-%s)'[v%d];\n" "$y" "$ease" "$index"
        last="v$index"
        index=$((index + 1))
    done
    printf '[%s]format=yuv420p[out]\n' "$last"
}

make_intro_video() {
    local out=$1 work=$2 inputs=() entry symbol x y fill edge side start n=0
    intro_background "$work/intro-bg.png"
    intro_title "$work"
    inputs+=(-loop 1 -framerate "$INTRO_FPS" -i "$work/intro-bg.png")
    inputs+=(-loop 1 -framerate "$INTRO_FPS" -i "$work/title.png")
    for entry in "${INTRO_BUBBLES[@]}"; do
        read -r symbol x y fill edge side start <<<"$entry"
        intro_bubble "$symbol" "$fill" "$edge" "$work/bubble-$n.png"
        inputs+=(-loop 1 -framerate "$INTRO_FPS" -i "$work/bubble-$n.png")
        n=$((n + 1))
    done
    intro_graph >"$work/intro.graph"
    ffmpeg -hide_banner -loglevel error -nostdin -y "${inputs[@]}" \
        -filter_complex_script "$work/intro.graph" -map '[out]' \
        -frames:v "$INTRO_FRAMES" -r "$INTRO_FPS" -fps_mode cfr \
        -c:v libx264 -preset slow -crf 20 -pix_fmt yuv420p -threads 1 \
        -movflags +faststart -map_metadata -1 -fflags +bitexact \
        -flags:v +bitexact -an "$out"
}

# make_title_screen OUT WORK: the clip's last picture without its title (the
# page sets the title over it as text), as the web page's first paint:
# the background and the four bubbles at rest, a small JPEG.
make_title_screen() {
    local out=$1 work=$2 entry symbol x y fill edge side start n=0 layers=()
    intro_background "$work/title-bg.png"
    for entry in "${INTRO_BUBBLES[@]}"; do
        read -r symbol x y fill edge side start <<<"$entry"
        intro_bubble "$symbol" "$fill" "$edge" "$work/title-bubble-$n.png"
        layers+=("$work/title-bubble-$n.png" -geometry "+$((x - INTRO_BUBBLE_SIZE / 2))+$((y - INTRO_BUBBLE_SIZE / 2))" -composite)
        n=$((n + 1))
    done
    convert "$work/title-bg.png" "${layers[@]}" -strip -sampling-factor 4:2:0 \
        -interlace none -quality 82 "JPEG:$out"
}
