#!/usr/bin/env bash
# Writes on the page what it cannot know otherwise: on its loading bar how
# many bytes it waits for (the game's code and packed assets as they are on
# disk: the page counts them unpacked, whatever encoding the server sends
# them in), the languages whose banners sit beside it, and in its policy the
# hash of the game's start-up script, which the page fetches and runs as its
# own text (so the offline copy takes it from that one download).
#
#   web/stamp-page.sh SITE_DIR
set -euo pipefail

SITE=${1:?usage: stamp-page.sh SITE_DIR}
bytes=$(($(stat -c %s "$SITE/math-sprint.wasm") + $(stat -c %s "$SITE/math-sprint.data")))
page="$SITE/index.html"
grep -q 'data-bytes="[0-9]*"' "$page" || { echo "stamp-page: $page has no loading bar" >&2; exit 1; }
banners=$(cd "$SITE/assets/images" 2>/dev/null && find . -maxdepth 1 -name 'banner.*.png' |
  sed -E 's|^\./banner\.(.*)\.png$|\1|' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')
grep -q 'data-banners="[^"]*"' "$page" || { echo "stamp-page: $page has no banner list" >&2; exit 1; }
scripts="script-src 'self' 'wasm-unsafe-eval'"
grep -q "$scripts" "$page" || { echo "stamp-page: $page's policy has no \"$scripts\"" >&2; exit 1; }
hash=$(node -e "const c = require('node:crypto'), f = require('node:fs');
  process.stdout.write(c.createHash('sha256').update(f.readFileSync(process.argv[1])).digest('base64'))" \
  "$SITE/math-sprint.js")
stamped=$(sed -E -e "s/data-bytes=\"[0-9]*\"/data-bytes=\"$bytes\"/" \
  -e "s/data-banners=\"[^\"]*\"/data-banners=\"$banners\"/" \
  -e "s|$scripts( 'sha256-[A-Za-z0-9+/=]*')?|$scripts 'sha256-$hash'|" "$page")
if [[ $stamped != "$(cat "$page")" ]]; then
  printf '%s\n' "$stamped" >"$page.tmp"
  mv "$page.tmp" "$page"
fi
echo "stamp-page: the loading bar waits for $bytes bytes; banners beside the page: ${banners:-none}; start-up script sha256-$hash"
