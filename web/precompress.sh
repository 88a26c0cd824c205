#!/usr/bin/env bash
# Writes FILE.br and FILE.gz beside every file of the site worth compressing
# (text, the code and the packed assets; pictures, sounds and the clip are
# compressed already), as a static host serves them to a browser that takes
# them (web/serve.mjs does). A copy no smaller than its file is not kept;
# copies of files that are gone are removed. Reruns touch only what changed.
#
#   web/precompress.sh SITE_DIR
set -euo pipefail

SITE=${1:?usage: precompress.sh SITE_DIR}
export LC_ALL=C
for tool in brotli gzip; do
  command -v "$tool" >/dev/null || { echo "precompress: $tool is missing (apt-get install $tool)" >&2; exit 1; }
done

worth() {
  case $1 in
    *.html | *.js | *.mjs | *.css | *.wasm | *.data | *.webmanifest | *.json | *.svg | *.txt | *.ttf) return 0 ;;
    *) return 1 ;;
  esac
}

# Writes $2 from $1 through the command after them, keeps it only if smaller.
compress() {
  local file=$1 copy=$2
  shift 2
  [[ -f $copy && ! $file -nt $copy ]] && return 0
  "$@" <"$file" >"$copy.tmp"
  if (($(stat -c %s "$copy.tmp") < $(stat -c %s "$file"))); then
    touch -r "$file" "$copy.tmp"
    mv "$copy.tmp" "$copy"
  else
    rm -f "$copy.tmp" "$copy"
  fi
}

count=0
while IFS= read -r -d '' file; do
  case $file in
    *.br | *.gz) [[ -f ${file%.*} ]] || rm -f "$file"; continue ;;
  esac
  worth "$file" || continue
  compress "$file" "$file.br" brotli --best --stdout
  compress "$file" "$file.gz" gzip -9 --no-name --stdout
  count=$((count + 1))
done < <(find "$SITE" -type f ! -name '.*' ! -name '*.tmp' -print0)
echo "precompress: $count files in $SITE have brotli and gzip copies"
