# Answer marks, toggle icons, the app icon and the house banner. Each picture
# is drawn at four times its size and scaled down, for smooth edges. Sourced
# by make-assets.sh; FONT is the bundled Andika Bold.

readonly INK='#3E4C63' # dark blue-grey of the small icons

# save_png IN OUT SIZE: scale down and write an RGBA PNG without the time
# stamps ImageMagick would otherwise put in, so reruns give the same bytes.
save_png() {
    convert "$1" -resize "$3" +set date:create +set date:modify -strip \
        -define png:exclude-chunk=date,time -define png:color-type=6 \
        -depth 8 "PNG32:$2"
}

# arc_points CX CY R HALF_ANGLE: a polyline along a circle, for sound waves.
# (An open polyline, because this ImageMagick closes stroked arc paths.)
arc_points() {
    awk -v cx="$1" -v cy="$2" -v r="$3" -v a="$4" 'BEGIN {
        pi = atan2(0, -1); printf "polyline"
        for (i = 0; i <= 24; i++) {
            t = (-a + 2 * a * i / 24) * pi / 180
            printf " %.1f,%.1f", cx + r * cos(t), cy + r * sin(t)
        }
    }'
}

# star_points CX CY R: a five-pointed star, point up.
star_points() {
    awk -v cx="$1" -v cy="$2" -v r="$3" 'BEGIN {
        pi = atan2(0, -1); printf "polygon"
        for (i = 0; i < 10; i++) {
            rr = (i % 2 == 0) ? r : r * 0.48
            t = -pi / 2 + i * pi / 5
            printf " %.1f,%.1f", cx + rr * cos(t), cy + rr * sin(t)
        }
    }'
}

# A thick stroke drawn twice, dark and wide under light and narrow, gives the
# mark an outline that holds up on a cream page and on a coloured button.
outlined_strokes() {
    local out=$1 fill=$2 edge=$3
    shift 3
    local shape draws=()
    for shape in "$@"; do draws+=(-draw "$shape"); done
    convert -size 640x640 xc:none -fill none \
        -stroke "$edge" -strokewidth 168 "${draws[@]}" \
        -stroke "$fill" -strokewidth 112 "${draws[@]}" "$out"
}

make_tick_image() {
    local round="stroke-linecap round stroke-linejoin round"
    outlined_strokes "$2/tick.png" '#43C15A' '#1D7A33' \
        "$round polyline 148,344 268,468 496,184"
    save_png "$2/tick.png" "$1" 160x160
}

# A gold star, point up, for each fact a practice round made fluent.
make_star_image() {
    outlined_strokes "$2/star.png" '#FFC83D' '#A36A00' \
        "stroke-linejoin round $(star_points 320 340 190)"
    convert "$2/star.png" -fill '#FFC83D' -stroke none \
        -draw "$(star_points 320 340 190)" "$2/star.png"
    save_png "$2/star.png" "$1" 160x160
}

# The cross is two straight bars, so it differs from the tick by shape alone.
make_cross_image() {
    local round="stroke-linecap round"
    outlined_strokes "$2/cross.png" '#FF5A3C' '#A3260F' \
        "$round line 172,172 468,468" "$round line 468,172 172,468"
    save_png "$2/cross.png" "$1" 160x160
}

# Two beamed eighth notes.
make_music_image() {
    convert -size 512x512 xc:none -fill "$INK" -stroke none \
        -draw "translate 150,396 rotate -22 ellipse 0,0 66,48 0,360" \
        -draw "translate 372,356 rotate -22 ellipse 0,0 66,48 0,360" \
        -draw "rectangle 182,110 214,392" -draw "rectangle 404,70 436,352" \
        -draw "polygon 182,104 436,56 436,136 182,184" "$2/music.png"
    save_png "$2/music.png" "$1" 128x128
}

# A speaker with two sound waves.
make_sound_image() {
    local round="stroke-linecap round stroke-linejoin round"
    convert -size 512x512 xc:none -fill "$INK" -stroke "$INK" -strokewidth 28 \
        -draw "stroke-linejoin round polygon 64,196 144,196 250,104 250,408 144,316 64,316" \
        -fill none -strokewidth 40 \
        -draw "$round $(arc_points 262 256 96 42)" \
        -draw "$round $(arc_points 262 256 180 45)" "$2/sound.png"
    save_png "$2/sound.png" "$1" 128x128
}

# Rounded square in a bright sky blue with "1+2" in white.
make_app_icon() {
    local work=$2
    convert -size 1024x1024 gradient:'#3A93EE-#1E62CC' "$work/icon-fill.png"
    convert -size 1024x1024 xc:none -fill white \
        -draw "roundrectangle 0,0 1023,1023 224,224" "$work/icon-mask.png"
    convert "$work/icon-fill.png" "$work/icon-mask.png" -compose CopyOpacity \
        -composite "$work/icon-square.png"
    convert "$work/icon-square.png" \
        \( -size 1024x1024 xc:none -font "$FONT" -pointsize 470 -gravity center \
        -fill '#123F86' -annotate +0+30 '1+2' -blur 0x16 \) -compose Over -composite \
        -font "$FONT" -pointsize 470 -gravity center -fill white \
        -annotate +0+10 '1+2' "$work/icon.png"
    save_png "$work/icon.png" "$1" 256x256
}

# The house advert: a star and one line of dark navy text on pale cream, in
# each of the game's languages (banner.png is English; the game picks
# banner.<code>.png for the player's language).
readonly BANNER_TEXT='Practise every day with Math Sprint!'
readonly -A BANNER_TEXTS=(
    [cs]='Počítej každý den s Math Sprint!'
    [de]='Übe jeden Tag mit Math Sprint!'
    [es]='¡Practica cada día con Math Sprint!'
    [fr]='Joue chaque jour à Math Sprint !'
)
readonly BANNER_PAPER='#FFF8E6'
readonly BANNER_TEXT_COLOUR='#1F3A60'

# make_banner_image OUT WORK [TEXT]
make_banner_image() {
    local work=$2 text=${3:-$BANNER_TEXT} width
    # The text starts at 488 px of 4320 and must end before the right border.
    width=$(convert -font "$FONT" -pointsize 208 label:"$text" -format %w info:)
    ((width <= 4320 - 488 - 80)) || fail "the banner text is too long ($width px): $text"
    convert -size 4320x680 xc:none \
        -fill "$BANNER_PAPER" -stroke '#8CC8F2' -strokewidth 20 \
        -draw "roundrectangle 10,10 4309,669 90,90" \
        -fill '#FFC933' -stroke '#D98A12' -strokewidth 22 \
        -draw "stroke-linejoin round $(star_points 256 350 168)" \
        -stroke none -fill "$BANNER_TEXT_COLOUR" -font "$FONT" -pointsize 208 \
        -gravity west -annotate +488+0 "$text" "$work/banner.png"
    save_png "$work/banner.png" "$1" 1080x170
}

# make_language_banners IMAGES WORK: IMAGES/banner.<code>.png for each language.
make_language_banners() {
    local code
    for code in "${!BANNER_TEXTS[@]}"; do
        make_banner_image "$1/banner.$code.png" "$2" "${BANNER_TEXTS[$code]}"
    done
}
