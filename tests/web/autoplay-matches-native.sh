#!/usr/bin/env bash
# The autoplay bot of the web build (the headless game compiled to wasm, under
# node) plays the very quizzes of the native game: for each seed, the same
# summary line and the same settings file, byte for byte.
#
#   autoplay-matches-native.sh NATIVE_GAME ASSETS_DIR WEB_GAME_COMMAND...
set -euo pipefail
native=${1:?usage: autoplay-matches-native.sh NATIVE_GAME ASSETS_DIR WEB_GAME_COMMAND...}
assets=${2:?usage: autoplay-matches-native.sh NATIVE_GAME ASSETS_DIR WEB_GAME_COMMAND...}
shift 2
(($#)) || { echo "autoplay-matches-native: no web game command" >&2; exit 2; }
if [[ ! -x $native ]]; then
  echo "autoplay-matches-native: no native game at $native; build the dev preset first (make test-web does)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for seed in 7 2026; do
  args=(--headless --autoplay 100 --seed "$seed" --assets "$assets")
  mkdir "$work/native-$seed" "$work/web-$seed"
  # The bot's language is the same on both sides: the web game under node sees no LANG.
  LANG=C LC_ALL=C LANGUAGE='' "$native" "${args[@]}" --data-dir "$work/native-$seed" \
    >"$work/native-$seed.out"
  "$@" "${args[@]}" --data-dir "$work/web-$seed" >"$work/web-$seed.out"
  if ! grep -q '^autoplay: quizzes=100 ' "$work/native-$seed.out"; then
    echo "seed $seed: the native game printed no summary of 100 quizzes:" >&2
    cat "$work/native-$seed.out" >&2
    status=1
    continue
  fi
  for file in "$seed.out" "$seed/settings.txt"; do
    what=$([[ $file == *.out ]] && echo "the summary line" || echo "the settings file")
    if ! cmp -s "$work/native-$file" "$work/web-$file"; then
      echo "seed $seed: $what differs between the native game (<) and the web build (>):" >&2
      diff "$work/native-$file" "$work/web-$file" >&2 || true
      status=1
    fi
  done
  echo "seed $seed: $(cat "$work/web-$seed.out")"
done
exit $status
