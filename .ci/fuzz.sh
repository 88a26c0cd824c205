#!/usr/bin/env bash
# Fuzzes the game's readers of outside files with libFuzzer (clang, ASan,
# UBSan): the settings file parser and the translation catalogue reader, each
# from its seed corpus in tests/robustness/fuzz, and the progress book's
# open-and-read path from seed books its target writes, sharing FUZZ_SECONDS
# (default 60) among them. New inputs go to a scratch folder; a crashing input is
# kept in build/fuzz/ (add it to the corpus once the reader is fixed, so every
# build replays it).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
out=build/fuzz
fuzz=tests/robustness/fuzz
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The book's target writes its seeds (the game's own book at each version) here.
export MS_BOOK_FUZZ_SEEDS="$scratch/book-seeds"
mkdir -p "$MS_BOOK_FUZZ_SEEDS"
book=src/platform/progress/sqlite

# name, what it reads, seed corpus, extra libFuzzer flags, then its sources.
targets=(
  "settings|settings parser|$fuzz/corpus|-max_len=4096|$fuzz/settings_fuzz.cpp src/platform/settings/settings_format.cpp"
  # Every allocation is capped: a reader that turns a few kilobytes into
  # hundreds of megabytes fails here, not on a child's computer.
  "catalogue|catalogue reader|$fuzz/catalogue-corpus|-max_len=65536 -malloc_limit_mb=64|$fuzz/catalogue_fuzz.cpp src/platform/engine/mo_catalogue.cpp src/platform/engine/plural_rule.cpp"
  # The book on the game's defensive connection, with part of the input as a
  # write-ahead log beside it.
  "book|progress book|$MS_BOOK_FUZZ_SEEDS|-max_len=65536|$fuzz/book_fuzz.cpp $book/sqlite_db.cpp $book/schema.cpp $book/schema_objects.cpp $book/fact_table.cpp $book/bad_journal.cpp $book/sqlite_journal.cpp $book/journal_writer.cpp $book/journal_queries.cpp $book/queued_figures.cpp $book/children_table.cpp $book/journal_children.cpp src/platform/progress/facts.cpp src/platform/progress/journal.cpp src/platform/settings/printable.cpp -pthread -lsqlite3"
)
share=$(( seconds / ${#targets[@]} ))
[ "$share" -ge 1 ] || share=1

for target in "${targets[@]}"; do
  IFS='|' read -r name what corpus flags sources <<<"$target"
  # shellcheck disable=SC2086  # the sources and flags are lists
  clang++ -std=c++20 -g -O1 -Wall -Wextra -Werror \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Isrc -I"$fuzz" $sources -o "$out/$name-fuzz"
  mkdir -p "$scratch/$name"
  echo "fuzz: $what for $share s"
  # shellcheck disable=SC2086
  "$out/$name-fuzz" -max_total_time="$share" $flags -timeout=10 \
    -artifact_prefix="$out/$name-" -print_final_stats=1 "$scratch/$name" "$corpus"
done
echo "fuzz: no crash, no sanitizer report"
