#!/usr/bin/env bash
# Practice against the quiz on the model child: prints the table of 20 seeds
# and draws bench/results/learning-times.png and learning-plus.png.
#   bench/learning/run.sh   (uses build/release)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${MS_BENCH_BUILD:-build/release}
cmake --build "$build" --target ms-bench-learning >/dev/null
mkdir -p bench/results
work=$(mktemp -d /tmp/ms-learning.XXXXXX)
trap 'rm -rf "$work"' EXIT
"$build/bench/ms-bench-learning" "$work"
gnuplot -e "data='$work/learning-times.dat'; out='bench/results/learning-times.png'; facts=121; name='x tables 0..10'" bench/learning/plot.gp
gnuplot -e "data='$work/learning-plus.dat'; out='bench/results/learning-plus.png'; facts=231; name='+ within 20'" bench/learning/plot.gp
