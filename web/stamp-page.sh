#!/usr/bin/env bash
# Writes on the page what it cannot know otherwise: on its loading bar how
# many bytes it waits for (the game's code and packed assets as they are on
# disk: the page counts them unpacked, whatever encoding the server sends
# them in), and the languages whose banners sit beside it.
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
stamped=$(sed -E -e "s/data-bytes=\"[0-9]*\"/data-bytes=\"$bytes\"/" \
  -e "s/data-banners=\"[^\"]*\"/data-banners=\"$banners\"/" "$page")
if [[ $stamped != "$(cat "$page")" ]]; then
  printf '%s\n' "$stamped" >"$page.tmp"
  mv "$page.tmp" "$page"
fi
echo "stamp-page: the loading bar waits for $bytes bytes; banners beside the page: ${banners:-none}"
