#!/usr/bin/env bash
# make bench: measures the game next to its floor in one run, under a private
# Xvfb, and writes the table to bench/results.md (and prints it).
#
#   bench/run.sh            uses build/release (make bench builds it first)
#   MS_BENCH_BUILD=DIR bench/run.sh
#
# Every whole-program figure runs the real binary and the bare SDL2 floor
# (bench/floor) the same way, alternating, so the machine's mood hits both.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${MS_BENCH_BUILD:-build/release}
startup_runs=${MS_BENCH_STARTUP_RUNS:-20}
quizzes=${MS_BENCH_QUIZZES:-30}
idle_seconds=10
frame_seconds=8
autoplay_quizzes=300

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
cmake --build "$build" --target math-sprint ms-bench-logic ms-bench-progress ms-bench-floor ms-bench-probe \
  ms-frame-clock >/dev/null

game=${MS_BENCH_GAME:-$build/src/app/math-sprint}
floor=$build/bench/floor/ms-bench-floor
probe=$build/bench/ms-bench-probe
logic=$build/bench/ms-bench-logic
clock=$(realpath "$build/bench/libms-frame-clock.so")

work=$(mktemp -d /tmp/ms-bench.XXXXXX)
xvfb_pids=()
quiz_pids=()
cleanup() {
  for pid in "${quiz_pids[@]}" "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server: Xvfb picks a free display and names it on fd 3. The
# screen is tall enough for a 1080 x 1920 window. -noreset: without it the
# server resets whenever its last client goes, between every two start-up
# runs, and each program's start would include the reset.
# start_xvfb NAME: starts one; its DISPLAY is then in $xvfb_display.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp -noreset 3>"$work/display-$1" \
    >/dev/null 2>"$work/xvfb-$1.log" &
  xvfb_pids+=("$!")
  for _ in $(seq 100); do
    [ -s "$work/display-$1" ] && break
    sleep 0.1
  done
  if ! [ -s "$work/display-$1" ]; then
    echo "bench: Xvfb did not start" >&2
    cat "$work/xvfb-$1.log" >&2
    exit 1
  fi
  xvfb_display=":$(head -n1 "$work/display-$1")"
}
start_xvfb main
export DISPLAY=$xvfb_display
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

failures=0
# measure NAME ARGS...: runs the probe with ARGS, keeps its key=value lines in $work/NAME.
measure() {
  local name=$1
  shift
  if ! "$probe" "$@" >"$work/$name" 2>>"$work/$name.err"; then
    echo "bench: measurement '$name' failed:" >&2
    cat "$work/$name.err" >&2
    failures=$((failures + 1))
    return 1
  fi
}
# get NAME KEY: a figure the probe printed, or "" when it failed.
get() { sed -n "s/^$2=//p" "$work/$1" 2>/dev/null | tail -n1; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
calc() { awk "BEGIN { printf \"$1\", $2 }"; }

# The long sessions first, in the background, each on an X server of its
# own (they wait on the game most of the time, so they barely load the
# machine): many quizzes at the default window and at the phone's canvas,
# and once more at the phone's canvas with the frame clock preloaded (so the
# memory rows do not carry its record of every frame).
# quizzes_session NAME WINDOW RENDERER [PROBE OPTIONS...]
quizzes_session() {
  local name=$1 size=$2 renderer=$3
  shift 3
  start_xvfb "quizzes-$name"
  mkdir -p "$work/data-quizzes-$name"
  DISPLAY=$xvfb_display "$probe" quizzes --quizzes "$quizzes" --window "$size" "$@" \
    --log "$work/game-quizzes-$name.log" -- "$game" --renderer "$renderer" --window "$size" \
    --data-dir "$work/data-quizzes-$name" --trace /dev/stdout \
    >"$work/quizzes-$name" 2>"$work/quizzes-$name.err" &
  quiz_pids+=("$!")
}
# wait_quizzes: waits for every session started so far.
wait_quizzes() {
  for i in "${!quiz_pids[@]}"; do
    if ! wait "${quiz_pids[$i]}"; then
      echo "bench: a quizzes session failed:" >&2
      cat "$work"/quizzes-*.err >&2
      failures=$((failures + 1))
    fi
  done
  quiz_pids=()
}
echo "bench: $quizzes quizzes at 540 x 960 and at 1080 x 1920, side by side, in the background"
quizzes_session 540x960 540x960 software
quizzes_session 1080x1920 1080x1920 software
quizzes_session frames-1080x1920 1080x1920 software --frame-clock "$clock"

echo "bench: start-up, $startup_runs runs of each"
# startup NAME RENDERER WINDOW: game and floor alternated, one file of times each.
startup() {
  local name=$1 renderer=$2 window=$3
  : >"$work/startup-$name-game.ms"
  : >"$work/startup-$name-floor.ms"
  for _ in $(seq "$startup_runs"); do
    measure floor-once first-frame -- "$floor" --renderer "$renderer" --window "$window" &&
      get floor-once first_frame_ms >>"$work/startup-$name-floor.ms"
    measure game-once first-frame --log "$work/game-startup.log" -- "$game" --renderer "$renderer" \
      --window "$window" --data-dir "$work/data-startup" --trace /dev/stdout --exit-after-frames 1 &&
      get game-once first_frame_ms >>"$work/startup-$name-game.ms"
  done
}
startup software software 540x960
startup software-big software 1080x1920
startup default default 540x960

echo "bench: a whole quiz (menu idle, feedback pauses, disk writes, peak memory)"
mkdir -p "$work/data-play"
measure play play --log "$work/game-play.log" --seconds "$idle_seconds" --window 540x960 \
  --data-dir "$work/data-play" -- "$game" --renderer software --window 540x960 \
  --data-dir "$work/data-play" --trace /dev/stdout || true
measure floor-peak peak -- "$floor" --renderer software || true
measure floor-idle idle --seconds "$idle_seconds" -- "$floor" --renderer software --mode idle || true

echo "bench: frame time and CPU of a running countdown"
frames() {  # NAME RENDERER WINDOW ENV... : the game's quiz and the floor's cleared frames
  local name=$1 renderer=$2 window=$3
  shift 3
  env "$@" "$probe" frames --quiz --window "$window" --seconds "$frame_seconds" \
    --frame-clock "$clock" --log "$work/game-frames.log" -- "$game" --renderer "$renderer" \
    --window "$window" --data-dir "$work/data-frames-$name" --trace /dev/stdout \
    >"$work/frames-$name-game" 2>>"$work/frames.err" || failures=$((failures + 1))
  env "$@" "$probe" frames --seconds "$frame_seconds" --frame-clock "$clock" -- "$floor" \
    --renderer "$renderer" --window "$window" --mode animate \
    >"$work/frames-$name-floor" 2>>"$work/frames.err" || failures=$((failures + 1))
}
frames plain software 1080x1920
frames small software 540x960
# A diagnosis: the default renderer (OpenGL; llvmpipe under Xvfb).
frames default default 1080x1920

echo "bench: logic cost (Google Benchmark) and headless autoplay"
"$logic" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.3 >"$work/logic" 2>"$work/logic.err" || failures=$((failures + 1))
bench_ns() { awk -v n="$1_median" '$1 == n { v = $2; u = $3 } END { if (u == "us") v *= 1000; if (u == "ms") v *= 1e6; print v }' "$work/logic"; }
t0=$(date +%s.%N)
"$game" --headless --autoplay "$autoplay_quizzes" --seed 7 >"$work/autoplay" 2>>"$work/autoplay.err" ||
  failures=$((failures + 1))
t1=$(date +%s.%N)
autoplay_frames=$(sed -n 's/.* frames=\([0-9]*\).*/\1/p' "$work/autoplay")

echo "bench: waiting for the quizzes; the floor's memory and close at both sizes"
for size in 540x960 1080x1920; do
  measure "floor-close-$size" close -- "$floor" --renderer software --mode idle --window "$size" ||
    true
done
wait_quizzes

# SDL's default renderer (OpenGL: Mesa's llvmpipe under Xvfb, as on a desktop
# without a driver of its own): memory only, after the timed figures, as its
# rendering threads would load the machine under them.
echo "bench: $quizzes quizzes with the default renderer at both sizes"
quizzes_session gl-540x960 540x960 default
quizzes_session gl-1080x1920 1080x1920 default
for size in 540x960 1080x1920; do
  measure "floor-close-gl-$size" close -- "$floor" --renderer default --mode idle --window "$size" ||
    true
done
wait_quizzes

echo "bench: the disk's floor, one fsync'd transaction"
mkdir -p "$work/data-write-floor"
measure write-floor write-floor --data-dir "$work/data-write-floor" || true

# ---------------------------------------------------------------- the table
peak_game=$(get play quiz_peak_kb)
peak_floor=$(get floor-peak peak_kb)
menu_cpu=$(get play menu_cpu_share)
pause_cpu=$(get play pause_cpu_share)
pause_s=$(get play pause_seconds)
pauses=$(get play pauses)
floor_cpu=$(get floor-idle cpu_share)
first_saves=$(get play menu_first_saves)
idle_writes=$(get play menu_idle_writes)
idle_saves=$(get play menu_idle_saves)
empty_ns=$(bench_ns EmptySceneFrame)
menu_ns=$(bench_ns MainMenuFrame)
quiz_ns=$(for l in 1 2 3; do bench_ns "QuizFrame/$l"; done | sort -n | tail -n1)
autoplay_s=$(calc "%.3f" "$t1 - $t0")

verdict() { awk "BEGIN { print ($1) ? \"yes\" : \"**no**\" }"; }
ms() { calc "%.1f ms" "$1"; }
ms2() { calc "%.2f ms" "$1"; }
pct() { calc "%.2f %%" "$1 * 100"; }
mb() { calc "%.1f MB" "$1 / 1024"; }
fget() { sed -n "s/^$2=//p" "$work/frames-$1" 2>/dev/null; }

qget() { sed -n "s/^$2=//p" "$work/quizzes-$1" 2>/dev/null | tail -n1; }
cget() { get "floor-close-$1" "$2"; }
row() { echo "| $* |"; }
size_label() { case $1 in *540x960) echo "540 x 960" ;; *) echo "1080 x 1920" ;; esac; }
# memory_rows SESSION FLOOR-SESSION WHAT: VmRSS after 10 and after the last quiz, game against floor.
memory_rows() {
  local session=$1 floor_session=$2 what=$3 f g
  f=$(cget "$floor_session" rss_kb)
  for n in 10 "$quizzes"; do
    g=$(qget "$session" "rss_after_${n}_kb")
    row "2 | Memory (VmRSS) in the main menu after $n quizzes, $what (after the first: $(mb "$(qget "$session" rss_after_1_kb)"))" \
      "| $(mb "$g") | $(mb "$f") | $(calc "+%.1f MB" "($g - $f) / 1024") | <= floor + 20 MB" \
      "| $(verdict "$g - $f <= 20 * 1024")"
  done
}
table=$work/table.md
{
  echo "| # | Figure | Game | Floor | Game vs floor | Goal | Met |"
  echo "|---|---|---|---|---|---|---|"
  for name in software software-big; do
    g=$(median <"$work/startup-$name-game.ms") f=$(median <"$work/startup-$name-floor.ms")
    label=$([ $name = software ] && echo "540 x 960" || echo "1080 x 1920")
    row "1 | Start-up, exec to first presented frame, software renderer, $label (median of $startup_runs)" \
      "| $(ms "$g") | $(ms "$f") | $(calc "%.2f x" "$g / $f") | <= 1.3 x | $(verdict "$g <= 1.3 * $f")"
  done
  g=$(median <"$work/startup-default-game.ms") f=$(median <"$work/startup-default-floor.ms")
  row "1 | ... the same, default renderer, 540 x 960 (diagnosis)" \
    "| $(ms "$g") | $(ms "$f") | $(calc "%.2f x" "$g / $f") | - | -"
  g=$(qget 540x960 launch_to_menu_ms)
  row "1 | Launch to a usable main menu, no tap (intro clip included)" \
    "| $(calc "%.2f s" "$g / 1000") | - | - | <= 2.6 s | $(verdict "$g <= 2600")"
  for size in 540x960 1080x1920; do
    memory_rows "$size" "$size" "software renderer, $(size_label $size)"
  done
  for size in 540x960 1080x1920; do
    g=$(qget $size hwm_kb) f=$(cget $size hwm_kb)
    row "2 | Peak memory (VmHWM) over a launch and $quizzes quizzes, software renderer, $(size_label $size)" \
      "| $(mb "$g") | $(mb "$f") | $(calc "+%.1f MB" "($g - $f) / 1024") | <= floor + 40 MB" \
      "| $(verdict "$g - $f <= 40 * 1024")"
  done
  for size in 540x960 1080x1920; do
    memory_rows "gl-$size" "gl-$size" "default renderer (OpenGL), $(size_label $size)"
  done
  for size in 540x960 1080x1920; do
    g=$(qget gl-$size hwm_kb) f=$(cget gl-$size hwm_kb)
    row "2 | ... peak (VmHWM) over a launch and $quizzes quizzes, default renderer, $(size_label $size) (diagnosis)" \
      "| $(mb "$g") | $(mb "$f") | $(calc "+%.1f MB" "($g - $f) / 1024") | - | -"
  done
  row "2 | Peak memory (VmHWM) after one whole quiz, 540 x 960" \
    "| $(mb "$peak_game") | $(mb "$peak_floor") | $(calc "+%.1f MB" "($peak_game - $peak_floor) / 1024") | - | -"
  row "3 | Idle CPU, 10 s in the main menu (share of one core)" \
    "| $(pct "$menu_cpu") | $(pct "$floor_cpu") | $(calc "%+.2f points" "($menu_cpu - $floor_cpu) * 100")" \
    "| <= floor + 0.1 points | $(verdict "$menu_cpu - $floor_cpu <= 0.001")"
  row "3 | CPU in a quiz's feedback pauses ($pauses pauses, $(calc "%.1f" "$pause_s") s)" \
    "| $(pct "$pause_cpu") | $(pct "$floor_cpu") | $(calc "%+.2f points" "($pause_cpu - $floor_cpu) * 100") | - | -"
  for v in small plain; do
    label=$([ $v = small ] && echo "540 x 960" || echo "1080 x 1920")
    g=$(fget "$v-game" cpu_share) f=$(fget "$v-floor" cpu_share)
    row "3 | CPU while a question's countdown runs, software renderer, $label (floor: a cleared frame each tick)" \
      "| $(pct "$g") | $(pct "$f") | $(calc "%.2f x" "$g / $f") | <= 0.6 x" \
      "| $(verdict "$g <= 0.6 * $f")"
  done
  row "4 | Settings-file writes over 10 s idle in the main menu (after the $first_saves saves on entering it)" \
    "| $idle_writes writes, $idle_saves saves | 0 | - | 0 | $(verdict "$idle_writes + $idle_saves == 0")"
  f=$(get write-floor transaction_bytes)
  for size in 540x960 1080x1920; do
    g=$(qget $size written_bytes_per_quiz)
    row "4 | Bytes written to disk per finished quiz (settings and book, /proc/PID/io write_bytes), $(size_label $size)" \
      "| $(calc "%.0f" "$g") B | $f B (one fsync'd SQLite transaction of one row) | $(calc "%.1f x" "$g / $f") | reported | -"
  done
  row "5 | One headless quiz frame, engine + game, slowest level (Google Benchmark median)" \
    "| $(calc "%.2f us" "$quiz_ns / 1000") | $(calc "%.3f us" "$empty_ns / 1000") (empty scene)" \
    "| $(calc "%.0f x" "$quiz_ns / $empty_ns") | < 5 us | $(verdict "$quiz_ns < 5000")"
  row "5 | One headless main-menu frame | $(calc "%.2f us" "$menu_ns / 1000")" \
    "| $(calc "%.3f us" "$empty_ns / 1000") (empty scene) | $(calc "%.0f x" "$menu_ns / $empty_ns") | - | -"
  row "5 | Whole headless quizzes through --autoplay $autoplay_quizzes (bot included)" \
    "| $(calc "%.0f quizzes/s" "$autoplay_quizzes / $autoplay_s"), $(calc "%.2f us" "$autoplay_s * 1e6 / $autoplay_frames")/frame" \
    "| $(calc "%.3f us" "$empty_ns / 1000")/frame (empty scene) | $(calc "%.0f x" "$autoplay_s * 1e9 / $autoplay_frames / $empty_ns") | - | -"
  for v in plain small default; do
    case $v in
      plain) label="Frame time in a quiz, software renderer, 1080 x 1920" ;;
      small) label="... the same at 540 x 960" ;;
      default) label="... the same with the default renderer, 1080 x 1920 (diagnosis)" ;;
    esac
    gp50=$(fget "$v-game" frame_p50_ms) gp99=$(fget "$v-game" frame_p99_ms)
    fp50=$(fget "$v-floor" frame_p50_ms) fp99=$(fget "$v-floor" frame_p99_ms)
    goal="-" met="-"
    [ $v = plain ] && goal="p99 < 1 ms" && met=$(verdict "$gp99 < 1")
    row "6 | $label ($(fget "$v-game" frames) frames)" \
      "| p50 $(ms2 "$gp50"), p99 $(ms2 "$gp99") | p50 $(ms2 "$fp50"), p99 $(ms2 "$fp99")" \
      "| $(calc "%.1f x" "$gp99 / $fp99") (p99) | $goal | $met"
  done
  s=frames-1080x1920
  g=$(qget $s score_frame_p99_ms)
  row "6 | The frame the score screen opens in (the quiz is recorded), software renderer, 1080 x 1920, $(qget $s score_frames) quizzes ($(qget $s score_frames_2ms_or_more) at 2 ms or more)" \
    "| p50 $(ms2 "$(qget $s score_frame_p50_ms)"), p99 $(ms2 "$g") | - | - | p99 < 2 ms | $(verdict "$g < 2")"
  g=$(qget $s worst_frame_ms)
  row "6 | Slowest frame from the menu's first frame to the ${quizzes}th score screen, 1080 x 1920: $(qget $s worst_frame_what) ($(qget $s session_frames) frames, $(qget $s session_frames_over_8ms) over 8 ms: $(qget $s long_frames_by_kind))" \
    "| $(ms2 "$g") | - | - | <= 8 ms | $(verdict "$g <= 8")"
  g=$(qget 540x960 menu_stall_launch_ms)
  row "7 | Stall entering the main menu (scene loaded to its first frame), at launch" \
    "| $(ms "$g") | - | - | < 20 ms | $(verdict "$g < 20")"
  g=$(qget 540x960 menu_stall_max_ms) m=$(qget 540x960 menu_stall_median_ms)
  row "7 | ... coming back from the score screen, worst of $quizzes (median $(ms "$m"))" \
    "| $(ms "$g") | - | - | < 20 ms | $(verdict "$g < 20")"
  for size in 540x960 1080x1920; do
    g=$(qget $size close_window_ms) f=$(cget $size close_window_ms)
    gp=$(qget $size close_process_ms) fp=$(cget $size close_process_ms)
    row "8 | Window closed (WM_DELETE_WINDOW) to the window gone, $(size_label $size) (process gone: game $(ms "$gp"), floor $(ms "$fp"))" \
      "| $(ms "$g") | $(ms "$f") | $(calc "%+.1f ms" "$g - $f") | <= 20 ms | $(verdict "$g <= 20")"
  done
} >"$table"

machine() {
  echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "- CPU: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1), $(nproc --all) cores, the bench on $(nproc) of them"
  echo "- Memory: $(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)"
  echo "- System: $(uname -sr), SDL $(pkg-config --modversion sdl2 2>/dev/null || echo '?')," \
    "Xvfb 1200x2000x24 -noreset, SDL_AUDIODRIVER=dummy, build $(basename "$build")"
  echo "- Load: $load_before (before) / $(cut -d' ' -f1-3 /proc/loadavg) (after), 1-, 5- and 15-minute averages"
}

echo "bench: progress book (recording, its frame, size, progress screen with 10,000 quizzes)"
"$build/bench/ms-bench-progress" >"$work/progress" 2>&1 || failures=$((failures + 1))

# What other benchmarks wrote below ours (make bench-web's section and those
# after it) stays as it was.
others=$work/other-sections.md
sed -n '/^## Web$/,$p' bench/results.md >"$others" 2>/dev/null || : >"$others"
{
  echo "# Benchmark results"
  echo
  echo "Written by \`make bench\` (bench/run.sh); the notes below the table are"
  echo "bench/notes.md. Each figure was measured next to its floor in the same run."
  echo
  machine
  echo
  cat "$table"
  echo
  cat "$work/progress"
  echo
  cat bench/notes.md
  if [ -s "$others" ]; then
    echo
    cat "$others"
  fi
} >bench/results.md

cat bench/results.md
if [ "$failures" -gt 0 ]; then
  echo "bench: $failures measurements failed (see above)" >&2
  exit 1
fi
