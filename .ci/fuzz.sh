#!/usr/bin/env bash
# Fuzzes the settings file parser with libFuzzer (clang, ASan, UBSan) for
# FUZZ_SECONDS (default 60) from the seed corpus in tests/robustness/fuzz/corpus.
# New inputs go to a scratch folder; a crashing input is kept in build/fuzz/
# (add it to the corpus once the parser is fixed, so every build replays it).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
out=build/fuzz
mkdir -p "$out"
clang++ -std=c++20 -g -O1 -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc -Itests/robustness/fuzz \
  tests/robustness/fuzz/settings_fuzz.cpp src/platform/settings/settings_format.cpp \
  -o "$out/settings-fuzz"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "fuzz: settings parser for $seconds s"
"$out/settings-fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$out/" -print_final_stats=1 "$scratch" tests/robustness/fuzz/corpus
echo "fuzz: no crash, no sanitizer report"
