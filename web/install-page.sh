#!/usr/bin/env bash
# Puts the page around the web build into its output folder, next to the
# game's .js, .wasm and packed assets: index.html, the style, the page script,
# the manifest and icons, and a service worker that lists every file of the
# folder under a cache name made of the game's version and a hash of all the
# files, so any change to any file is a new cache.
#
#   web/install-page.sh OUT_DIR VERSION
set -euo pipefail

WEB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
OUT=${1:?usage: install-page.sh OUT_DIR VERSION}
VERSION=${2:?usage: install-page.sh OUT_DIR VERSION}
export LC_ALL=C

mkdir -p "$OUT/icons"
install -m 644 "$WEB"/index.html "$WEB"/style.css "$WEB"/app.js "$WEB"/manifest.webmanifest "$OUT/"
install -m 644 "$WEB"/icons/*.png "$OUT/icons/"

# Every file the game may load, relative to the page, the service worker
# itself and stray files of an earlier build left out.
files=$(cd "$OUT" && find . -type f ! -name sw.js ! -name '*.tmp' ! -name '.*' | sed 's|^\./||' | sort)
hash=$(cd "$OUT" && printf '%s\n' "$files" | xargs -d '\n' sha256sum | sha256sum | cut -c1-12)
list="'./'"
while IFS= read -r file; do list+=", '$file'"; done <<<"$files"

sed -e "s|@BUILD_VERSION@|$VERSION-$hash|" -e "s|@BUILD_FILES@|$list|" "$WEB/sw.js" >"$OUT/sw.js.tmp"
mv "$OUT/sw.js.tmp" "$OUT/sw.js"
echo "install-page: $OUT ($(wc -l <<<"$files") files, build $VERSION-$hash)"
