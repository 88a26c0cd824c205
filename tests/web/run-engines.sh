#!/usr/bin/env bash
# The browser tests (tests/web/*.test.mjs) in every engine at once: Chromium,
# Firefox ESR and WebKitGTK, each with its own browsers, servers and X
# displays, its output in build/web-e2e/<engine>.log; the log of a failing
# engine is printed whole. MS_WEB_ENGINES picks fewer.
#
#   tests/web/run-engines.sh        (after make web; as make test-web runs it)
set -uo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
out=${MS_WEB_E2E_OUT:-build/web-e2e}
mkdir -p "$out"
engines=(${MS_WEB_ENGINES:-chromium firefox webkit})
pids=()
for engine in "${engines[@]}"; do
  MS_WEB_ENGINE=$engine node --test tests/web/ >"$out/$engine.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!engines[@]}"; do
  wait "${pids[$i]}" || failed+=("${engines[$i]}")
done
# WebKitGTK under Xvfb now and then fails a test that holds in every other
# run: its page process crashing or hanging under load, or (once in about a
# hundred runs of the reload tests, not yet explained) a reloaded page whose
# book is not the one IndexedDB keeps. Its failed run is printed and
# the test files that failed run once more (the whole suite when no failing
# file is named); a fault that holds fails both runs. The other engines get
# no second run.
if [[ " ${failed[*]} " == *" webkit "* ]]; then
  echo "=== webkit failed its first run; its failures, then a second run of their files:"
  grep -E '^ *not ok' "$out/webkit.log"
  mv "$out/webkit.log" "$out/webkit-first-run.log"
  mapfile -t again < <(grep -oE "^ *location: '[^':]+\.test\.mjs" "$out/webkit-first-run.log" |
    sed -E "s/^ *location: '//" | sort -u)
  [[ ${#again[@]} -gt 0 ]] || again=(tests/web/)
  echo "${again[@]}"
  if MS_WEB_ENGINE=webkit node --test "${again[@]}" >"$out/webkit.log" 2>&1; then
    failed=("${failed[@]/webkit/}")
    failed=(${failed[@]})
  fi
fi
for engine in "${engines[@]}"; do
  summary=$(grep -E '^# (pass|fail|todo) ' "$out/$engine.log" | tr '\n' ' ')
  echo "browser tests in $engine: $summary($out/$engine.log)"
done
for engine in "${failed[@]}"; do
  echo "=== $engine failed:"
  cat "$out/$engine.log"
done
[[ ${#failed[@]} -eq 0 ]]
