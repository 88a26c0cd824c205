#!/usr/bin/env bash
# Makes every file the game loads from assets/, from scratch, with Debian
# tools only: sox, ffmpeg, ImageMagick, fonttools' subsetter and the Andika
# font from fonts-sil-andika. The output is committed, so building the game needs none
# of these. Numbers are fixed (no clocks, seeded noise, no time stamps or
# tags), so a rerun with the same tool versions gives the same bytes.
#
#   assets/make-assets.sh        (from any folder)
set -euo pipefail

ASSETS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
RECIPES=$ASSETS/recipes
FONT_SOURCE=/usr/share/fonts/truetype/andika/Andika-Bold.ttf
FONT_COPYRIGHT=/usr/share/doc/fonts-sil-andika/copyright
FONT=$ASSETS/fonts/SprintSans-Bold.ttf
export LC_ALL=C # awk and printf write 0.5, never 0,5

fail() {
    echo "make-assets.sh: $*" >&2
    exit 1
}

check_tools() {
    local tool encoders codec
    for tool in sox ffmpeg convert awk pyftsubset; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing; run: apt-get install -y sox ffmpeg imagemagick fonttools fonts-sil-andika"
    done
    [[ -r $FONT_SOURCE && -r $FONT_COPYRIGHT ]] ||
        fail "Andika Bold is missing; run: apt-get install -y fonts-sil-andika"
    encoders=$(ffmpeg -hide_banner -encoders 2>/dev/null)
    for codec in libvorbis libx264; do
        [[ $encoders == *" $codec "* ]] || fail "this ffmpeg has no $codec encoder"
    done
}

# The licence text is the stanza at the end of the package's copyright file,
# in Debian's copyright format: one space of indent, "." for a blank line.
write_font_licence() {
    awk '
        /^License: OFL-1.1-RFN$/ { body = ""; inside = 1; next }
        inside && /^ / { line = substr($0, 2); body = body (line == "." ? "" : line) "\n"; next }
        inside { inside = 0 }
        END { printf "%s", body }
    ' "$FONT_COPYRIGHT" >"$1"
    grep -q "SIL OPEN FONT LICENSE Version 1.1" "$1" ||
        fail "could not find the OFL text in $FONT_COPYRIGHT"
}

# The menu entry, named by the game's AppStream id so software centres match
# it to packaging/io.github.mathsprint.MathSprint.metainfo.xml.
write_desktop_entry() {
    cat >"$1" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Math Sprint
GenericName=Arithmetic Quiz
GenericName[cs]=Početní kvíz
GenericName[de]=Rechenquiz
GenericName[es]=Juego de cálculo
GenericName[fr]=Jeu de calcul
Comment=An arithmetic quiz game for children
Comment[cs]=Početní kvíz pro děti
Comment[de]=Ein Rechenquiz für Kinder
Comment[es]=Un juego de cálculo para niños
Comment[fr]=Un jeu de calcul pour les enfants
Keywords=arithmetic;maths;math;sums;quiz;children;
Keywords[cs]=počítání;matematika;příklady;kvíz;děti;
Keywords[de]=Rechnen;Mathe;Aufgaben;Quiz;Kinder;
Keywords[es]=cálculo;matemáticas;cuentas;juego;niños;
Keywords[fr]=calcul;maths;opérations;quiz;enfants;
Exec=math-sprint
Icon=math-sprint
Terminal=false
Categories=Game;KidsGame;Education;Math;
StartupWMClass=io.github.mathsprint.MathSprint
ENTRY
}

main() {
    check_tools
    local work
    work=$(mktemp -d)
    # shellcheck disable=SC2064 # expand now: work is local
    trap "rm -rf '$work'" EXIT
    mkdir -p "$ASSETS"/{fonts,sounds,video,images,licences}

    # shellcheck source=recipes/font.sh
    source "$RECIPES/font.sh"
    # shellcheck source=recipes/render.sh
    source "$RECIPES/render.sh"
    # shellcheck source=recipes/sounds.sh
    source "$RECIPES/sounds.sh"
    # shellcheck source=recipes/music.sh
    source "$RECIPES/music.sh"
    # shellcheck source=recipes/images.sh
    source "$RECIPES/images.sh"
    # shellcheck source=recipes/animals.sh
    source "$RECIPES/animals.sh"
    # shellcheck source=recipes/icons.sh
    source "$RECIPES/icons.sh"
    # shellcheck source=recipes/video.sh
    source "$RECIPES/video.sh"
    # shellcheck source=recipes/web_icons.sh
    source "$RECIPES/web_icons.sh"

    make_font_subset "$FONT_SOURCE" "$FONT"
    write_font_licence "$ASSETS/licences/OFL.txt"
    write_desktop_entry "$ASSETS/io.github.mathsprint.MathSprint.desktop"

    echo "sounds..."
    make_right_sound "$ASSETS/sounds/right.ogg" "$work"
    make_wrong_sound "$ASSETS/sounds/wrong.ogg" "$work"
    make_ambient_sound "$ASSETS/sounds/ambient.ogg" "$work"
    echo "music (about 15 s)..."
    make_music "$work/music.wav" "$work"
    encode_ogg "$work/music.wav" "$ASSETS/sounds/music.ogg" 3

    echo "images..."
    make_tick_image "$ASSETS/images/tick.png" "$work"
    make_cross_image "$ASSETS/images/cross.png" "$work"
    make_star_image "$ASSETS/images/star.png" "$work"
    make_empty_star_image "$ASSETS/images/star-empty.png" "$work"
    make_music_image "$ASSETS/images/music.png" "$work"
    make_sound_image "$ASSETS/images/sound.png" "$work"
    make_animal_images "$ASSETS/images" "$work"
    make_app_icon "$ASSETS/images/icon.png" "$work"
    make_hicolor_icons "$ASSETS/icons" "$work"
    make_web_icons "$ASSETS/../web/page/icons" "$work"
    make_banner_image "$ASSETS/images/banner.png" "$work"
    make_language_banners "$ASSETS/images" "$work"

    echo "intro video..."
    make_intro_video "$ASSETS/video/intro.mp4" "$work"
    make_title_screen "$ASSETS/../web/page/title.jpg" "$work"

    du -sh "$ASSETS"
}

main "$@"
