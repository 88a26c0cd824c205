#!/usr/bin/env bash
# Writes the web build's service worker into its site folder, once every
# other file is there: web/sw.js with the list of every file of the site and a
# cache name made of the game's version and a hash of all the files, so any
# change to any file is a new cache and replaces the old one.
#
#   web/stamp-service-worker.sh SITE_DIR VERSION
set -euo pipefail

WEB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SITE=${1:?usage: stamp-service-worker.sh SITE_DIR VERSION}
VERSION=${2:?usage: stamp-service-worker.sh SITE_DIR VERSION}
export LC_ALL=C

# Every file the page may load, relative to it; the worker itself,
# half-written files and the compressed copies (the same files, as the server
# sends them) left out.
files=$(cd "$SITE" && find . -type f ! -name sw.js ! -name '*.tmp' ! -name '.*' ! -name '*.br' ! -name '*.gz' |
  sed 's|^\./||' | sort)
[[ -n $files ]] || { echo "stamp-service-worker: $SITE is empty" >&2; exit 1; }
hash=$(cd "$SITE" && printf '%s\n' "$files" | xargs -d '\n' sha256sum | sha256sum | cut -c1-12)
list="'./'"
while IFS= read -r file; do list+=", '$file'"; done <<<"$files"

sed -e "s|@BUILD_VERSION@|$VERSION-$hash|" -e "s|/\* @BUILD_FILES@ \*/|$list|" "$WEB/sw.js" >"$SITE/sw.js.tmp"
mv "$SITE/sw.js.tmp" "$SITE/sw.js"
echo "stamp-service-worker: $(wc -l <<<"$files") files, cache math-sprint-$VERSION-$hash"
