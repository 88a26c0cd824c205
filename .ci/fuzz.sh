#!/usr/bin/env bash
# Fuzzes with libFuzzer (clang, ASan, UBSan), FUZZ_SECONDS (default 60) in
# all, shared among the targets:
#  - the settings file parser, from the seed corpus in tests/robustness/fuzz/corpus;
#  - the progress book's open-and-read path, from seed books the target writes.
# New inputs go to a scratch folder; a crashing input is kept in build/fuzz/
# (add it to the corpus once the code is fixed, so every build replays it).
set -euo pipefail
cd "$(dirname "$0")/.."

targets=2
seconds=$(( ${FUZZ_SECONDS:-60} / targets ))
out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -Wall -Wextra -Werror
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
  -Isrc -Itests/robustness/fuzz)

clang++ "${flags[@]}" \
  tests/robustness/fuzz/settings_fuzz.cpp src/platform/settings/settings_format.cpp \
  -o "$out/settings-fuzz"
book_sources=(src/platform/progress/sqlite/{sqlite_db,schema,schema_objects,bad_journal,sqlite_journal,journal_writer,journal_queries,queued_figures}.cpp
  src/platform/settings/printable.cpp)
clang++ "${flags[@]}" -pthread \
  tests/robustness/fuzz/book_fuzz.cpp "${book_sources[@]}" -lsqlite3 \
  -o "$out/book-fuzz"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/settings" "$scratch/book" "$scratch/book-seeds"
echo "fuzz: settings parser for $seconds s"
"$out/settings-fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$out/settings-" -print_final_stats=1 "$scratch/settings" \
  tests/robustness/fuzz/corpus
echo "fuzz: progress book for $seconds s"
MS_BOOK_FUZZ_SEEDS="$scratch/book-seeds" "$out/book-fuzz" -max_total_time="$seconds" \
  -max_len=65536 -timeout=10 -artifact_prefix="$out/book-" -print_final_stats=1 \
  "$scratch/book" "$scratch/book-seeds"
echo "fuzz: no crash, no sanitizer report"
