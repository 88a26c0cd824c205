#!/usr/bin/env bash
# The whole headless game, played by the bot, under valgrind memcheck: it must
# end with no memory error and nothing definitely lost.
#
#   tests/robustness/valgrind-autoplay.sh GAME_BINARY [QUIZZES]   (default 2000)
#
# Exit 77 (ctest: skipped) when valgrind is not installed.
set -uo pipefail
game=${1:?usage: valgrind-autoplay.sh GAME_BINARY [QUIZZES]}
quizzes=${2:-2000}
if ! command -v valgrind >/dev/null 2>&1; then
  echo "valgrind is not installed (apt-get install valgrind); skipping"
  exit 77
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s)
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --error-exitcode=99 --log-file="$log" \
  "$game" --headless --autoplay "$quizzes" --seed 2026
status=$?
grep -E "ERROR SUMMARY|definitely lost|in use at exit" "$log"
echo "valgrind-autoplay: $quizzes quizzes, status $status, $(($(date +%s) - start)) s"
if [ "$status" -ne 0 ]; then
  cat "$log"
  exit 1
fi
