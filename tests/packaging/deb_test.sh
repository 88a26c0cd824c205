#!/usr/bin/env bash
# deb_test.sh CPACK BUILD_DIR: packs BUILD_DIR into a .deb, checks it with
# lintian (no errors), unpacks it with dpkg -x into a scratch root and plays
# the installed game there, headless, from another folder.
set -euo pipefail
cpack=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "deb_test: $*" >&2
    exit 1
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" \
    -D CPACK_OUTPUT_FILE_PREFIX="$scratch/out" >"$scratch/cpack.log" ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/math-sprint_*_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "no single math-sprint_<version>_<arch>.deb"
deb=${debs[0]}
[[ $(basename "$deb") == "math-sprint_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb" ]] ||
    fail "$(basename "$deb") is not named after its version and architecture"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libavformat libavcodec libavutil libswscale libsdl2-2.0-0 libsdl2-ttf-2.0-0; do
    [[ $depends =~ (^|, )${lib}[0-9]*( |,|$) ]] || fail "Depends lacks $lib: $depends"
done

lintian --fail-on error "$deb" || fail "lintian reports errors"

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/games/math-sprint \
    usr/share/math-sprint/assets/fonts/SprintSans-Bold.ttf \
    usr/share/math-sprint/assets/video/intro.mp4 \
    usr/share/applications/io.github.mathsprint.MathSprint.desktop \
    usr/share/metainfo/io.github.mathsprint.MathSprint.metainfo.xml \
    usr/share/icons/hicolor/16x16/apps/math-sprint.png \
    usr/share/icons/hicolor/512x512/apps/math-sprint.png \
    usr/share/icons/hicolor/scalable/apps/math-sprint.svg \
    usr/share/man/man6/math-sprint.6.gz \
    usr/share/doc/math-sprint/copyright \
    usr/share/doc/math-sprint/changelog.gz; do
    [[ -f $root/$file ]] || fail "the package has no $file"
done
for lang in cs de es fr; do
    [[ -f $root/usr/share/math-sprint/locale/$lang/LC_MESSAGES/math-sprint.mo ]] ||
        fail "the package has no $lang catalogue"
done

# Played from / with a clean environment, in English and in German: the
# game must find everything in the scratch root.
cd /
play() {
    env -i HOME="$scratch" LANGUAGE="$1" "$root/usr/games/math-sprint" --headless --autoplay 3 \
        --seed 5 --trace "$scratch/trace-$1.jsonl"
}
for lang in en de; do
    summary=$(play $lang)
    echo "installed game, $lang: $summary"
    [[ $summary == *"quizzes=3 "* ]] || fail "the installed game did not play 3 quizzes: $summary"
done
grep -q '"Well done!"' "$scratch/trace-en.jsonl" || fail "no English score screen"
grep -q '"Gut gemacht!"' "$scratch/trace-de.jsonl" || fail "no German score screen"
echo "deb_test: $(basename "$deb") is good"
