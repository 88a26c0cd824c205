#!/usr/bin/env bash
# clang-tidy over every source file of src/ with the repository's .clang-tidy
# (warnings are errors there), as many files at a time as the machine has
# cores (MS_TIDY_JOBS to choose).
#   scripts/tidy.sh [BUILD_DIR]    default build/dev (configured by `make test`)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json: configure first (cmake --preset dev)" >&2
  exit 2
fi
jobs=${MS_TIDY_JOBS:-$(nproc)}
# Each file once (the soak's optimised copy compiles the same sources again).
mapfile -t files < <(python3 - "$build/compile_commands.json" "$PWD/src/" <<'PY'
import json, sys
seen = []
for entry in json.load(open(sys.argv[1])):
    path = entry["file"]
    if path.startswith(sys.argv[2]) and path not in seen:
        seen.append(path)
print("\n".join(sorted(seen)))
PY
)
echo "tidy: ${#files[@]} files, $jobs at a time"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1 || status=$?
# clang-tidy prints "N warnings generated" for headers it filtered out; show the findings.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "tidy: findings above (fix them, or see docs/architecture.md for the checks)" >&2
  exit 1
fi
echo "tidy: clean"
