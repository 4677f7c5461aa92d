#!/usr/bin/env bash
# The before/after table of the smoothness figures, measured in one run with the two builds turn
# about (before, after, before, after ...), medians of each side's runs:
#   - the worst update frame of every scene in the headless tour, its entries included;
#   - heap allocations a frame in steady play, as each build's scene benchmarks count them, and in
#     the tour's quiet frames (no input, no scene change) counted on the engine thread;
#   - CPU a frame of make-up, spa and frog with every frame drawn offscreen, as in a window;
#   - start-up: the game's first frame saved, as a multiple of the bare floor program's;
#   - the peak memory of the headless tour and of the tour with every frame drawn;
#   - where valgrind is installed, the instructions of each scene's costliest entry frame and
#     costliest frame after input, counted by callgrind: the same every run, so they can be read
#     where the timings are too noisy to.
#
#   scripts/frame-report.sh [--rounds N] [--draw-rounds N] [--quick] [--no-callgrind] BEFORE AFTER
#
# Each build is a built Ninja tree (scripts/test.sh makes one). The measuring program,
# bench/tour_probe.cpp of this checkout, is compiled against each build's own libraries with that
# build's own flags, so both sides are measured by the same code; the game binaries are started by
# the after side's probe. The tour is this checkout's tests/game/scripts/tour.txt. --rounds (default
# 5) is how many runs each side gets of the tour, the start-up and the memory; --draw-rounds
# (default 2) of the drawn tour, which takes minutes. --quick is one round of each and a drawn tour
# cut to 900 frames and no callgrind: a check that the report still runs, not figures to quote.
# Timings move with the machine's load: read them as medians beside each other, not alone.
set -euo pipefail

rounds=5
draw_rounds=2
draw_frames=0
callgrind=1
sides=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --draw-rounds) draw_rounds=$2; shift 2 ;;
    --quick) rounds=1; draw_rounds=1; draw_frames=900; callgrind=0; shift ;;
    --no-callgrind) callgrind=0; shift ;;
    -h | --help) sed -n '2,23p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "frame-report: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) sides+=("$1"); shift ;;
  esac
done
if [ "${#sides[@]}" -ne 2 ]; then
  echo "usage: scripts/frame-report.sh [--rounds N] [--draw-rounds N] [--quick] [--no-callgrind] BEFORE AFTER" >&2
  exit 2
fi
for n in "$rounds" "$draw_rounds"; do
  case "$n" in '' | *[!0-9]* | 0) echo "frame-report: a round count is a whole number from 1" >&2; exit 2 ;; esac
done

repo=$(cd "$(dirname "$0")/.." && pwd)
tour="$repo/tests/game/scripts/tour.txt"
probe_source="$repo/bench/tour_probe.cpp"
for build in "${sides[@]}"; do
  [ -d "$build" ] || { echo "frame-report: $build is not a folder: give two built trees" >&2; exit 2; }
done
before=$(cd "${sides[0]}" && pwd)
after=$(cd "${sides[1]}" && pwd)
for build in "$before" "$after"; do
  for need in build.ninja lumisalon Resources bench/bench_spa; do
    if [ ! -e "$build/$need" ]; then
      echo "frame-report: $build has no $need: give a built Ninja tree (scripts/test.sh makes one)" >&2
      exit 2
    fi
  done
done
floor="$after/bench/startup_floor"
[ -x "$floor" ] || floor="$before/bench/startup_floor"
[ -x "$floor" ] || { echo "frame-report: neither build has bench/startup_floor" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/frame-report.XXXXXX")
trap 'rm -f "$work"/*/tour_probe "$work"/*/tour_probe.o' EXIT
# Nothing opens a window or a sound device.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

say() { echo "frame-report: $*" >&2; }

# Compiles and links the probe the way the build makes bench/bench_spa, with this checkout's source.
build_probe() {
  local build=$1 out=$2 line
  mkdir -p "$out"
  line=$(cd "$build" && ninja -t commands bench/CMakeFiles/bench_spa.dir/bench_spa.cpp.o | tail -n 1)
  eval "set -- $line"
  local args=()
  while [ $# -gt 0 ]; do
    case "$1" in
      -MD) shift ;;
      -MT | -MF | -o | -c) shift 2 ;;
      *) args+=("$1"); shift ;;
    esac
  done
  (cd "$build" && "${args[@]}" -o "$out/tour_probe.o" -c "$probe_source")
  line=$(cd "$build" && ninja -t commands bench/bench_spa | tail -n 1)
  line=${line#': && '}
  line=${line%' && :'}
  eval "set -- $line"
  args=()
  while [ $# -gt 0 ]; do
    case "$1" in
      -o) shift 2 ;;
      *bench_spa.cpp.o) args+=("$out/tour_probe.o"); shift ;;
      *) args+=("$1"); shift ;;
    esac
  done
  (cd "$build" && "${args[@]}" -o "$out/tour_probe")
}

say "raw figures in $work"
say "building the probe against $before"
build_probe "$before" "$work/before" || { say "the probe does not build against $before"; exit 1; }
say "building the probe against $after"
build_probe "$after" "$work/after" || { say "the probe does not build against $after"; exit 1; }
probe="$work/after/tour_probe"

side_build() { if [ "$1" = before ]; then echo "$before"; else echo "$after"; fi; }

# One run, its output kept as $work/SIDE/KIND.N; a failed run stops the report.
run() {
  local side=$1 kind=$2 n=$3
  shift 3
  if ! "$@" >"$work/$side/$kind.$n" 2>"$work/$side/err.$kind.$n"; then
    say "$side: $kind run $n failed:"
    tail -n 5 "$work/$side/err.$kind.$n" >&2
    exit 1
  fi
}

# The first run of each side is not counted: it pays for the disk cache and the first page faults.
for side in before after; do
  run "$side" warm 0 "$work/$side/tour_probe" update "$tour"
  run "$side" warmstart 0 "$probe" startup "$floor" "$(side_build "$side")/lumisalon"
done

for ((r = 1; r <= rounds; r++)); do
  say "round $r of $rounds: tour, start-up, memory, frog"
  for side in before after; do run "$side" update "$r" "$work/$side/tour_probe" update "$tour"; done
  for side in before after; do run "$side" startup "$r" "$probe" startup "$floor" "$(side_build "$side")/lumisalon"; done
  for side in before after; do run "$side" peak "$r" "$probe" peak "$(side_build "$side")/lumisalon" "$tour"; done
  for side in before after; do
    run "$side" frog "$r" "$(side_build "$side")/bench/bench_frog" --benchmark_format=json
  done
done
for ((r = 1; r <= draw_rounds; r++)); do
  say "drawn tour $r of $draw_rounds (minutes each)"
  for side in before after; do
    if [ "$draw_frames" -gt 0 ]; then
      run "$side" draw "$r" "$work/$side/tour_probe" draw "$tour" "$draw_frames"
    else
      run "$side" draw "$r" "$work/$side/tour_probe" draw "$tour"
    fi
  done
done
if [ "$callgrind" = 1 ] && ! command -v valgrind >/dev/null; then
  say "no valgrind here: the instruction counts are left out"
  callgrind=0
fi
if [ "$callgrind" = 1 ]; then
  for side in before after; do
    say "$side: the tour's entry frames and frames after input under callgrind"
    awk '$1 == "watch" {print $2}' "$work/$side/update.1" >"$work/$side/watched"
    mkdir -p "$work/$side/callgrind"
    run "$side" callgrind 1 valgrind --tool=callgrind --separate-threads=yes --dump-instr=no --dump-line=no \
      --callgrind-out-file="$work/$side/callgrind/out.%p" "$work/$side/tour_probe" update "$tour" 0 "$work/$side/watched"
    # "FRAME INSTRUCTIONS" of each frame dumped on its own, the engine thread's (thread 1).
    for f in "$work/$side"/callgrind/out.*.*-01; do
      awk '/^desc: Trigger: Client Request: frame / {frame = $NF} $1 == "summary:" {print frame, $2}' "$f"
    done >"$work/$side/instructions"
    rm -rf "$work/$side/callgrind"
  done
fi
# Allocation counts are the same every run: one run of each benchmark a side. Find the jelly's
# benchmark plays whole levels untimed around each timed frame, so Google Benchmark's default
# measuring time would take it minutes: a short one gives tens of thousands of frames.
say "scene benchmarks (allocations)"
for side in before after; do
  for b in makeup spa boo_mini flappy ball_match football; do
    exe="$(side_build "$side")/bench/bench_$b"
    flags=(--benchmark_format=json)
    [ "$b" = boo_mini ] && flags+=(--benchmark_min_time=0.02)
    if [ -x "$exe" ]; then
      "$exe" "${flags[@]}" >"$work/$side/bench_$b.json" 2>/dev/null || say "$side: bench_$b failed"
    fi
  done
  cp "$work/$side/frog.1" "$work/$side/bench_frog.json"
done

# --- gathering

# The median of the numbers on standard input ("—" when there are none).
median() { sort -g | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]; else print "—"}'; }

# The value after KEY on the "scene NAME" line of each run of KIND on SIDE.
scene_values() {
  local side=$1 kind=$2 scene=$3 key=$4
  cat "$work/$side/$kind".[1-9]* 2>/dev/null | grep -v '^$' |
    awk -v s="$scene" -v k="$key" '$1 == "scene" && $2 == s {for (i = 3; i < NF; i += 2) if ($i == k) print $(i + 1)}'
}
# The worst of the entry and the other frames, run by run.
scene_worst() {
  cat "$work/$1/update".[1-9]* |
    awk -v s="$2" '$1 == "scene" && $2 == s {
      for (i = 3; i < NF; i += 2) { if ($i == "entry_ms") e = $(i + 1); if ($i == "play_ms") p = $(i + 1) }
      print (e > p ? e : p) }'
}
# Quiet-frame allocations a frame, run by run.
scene_quiet() {
  cat "$work/$1/update".[1-9]* |
    awk -v s="$2" '$1 == "scene" && $2 == s {
      for (i = 3; i < NF; i += 2) { if ($i == "quiet_frames") f = $(i + 1); if ($i == "quiet_allocations") a = $(i + 1) }
      if (f > 0) printf "%.4f\n", a / f }'
}
# The value of KEY in each "KEY VALUE" line of KIND's runs on SIDE.
line_values() { cat "$work/$1/$2".[1-9]* 2>/dev/null | awk -v k="$3" '$1 == k {print $2}'; }
# The largest value of COUNTER over the benchmarks named like PATTERN in a Google Benchmark JSON file.
bench_counter() {
  local file=$1 pattern=$2 counter=$3
  [ -s "$file" ] || { echo "—"; return; }
  awk -v p="$pattern" -v c="\"$counter\":" '
    $1 == "\"name\":" {name = $2}
    $1 == c && name ~ p {v = $2; sub(",", "", v); v += 0; if (!seen || v > best) best = v; seen = 1}
    END {if (seen) printf "%.4g\n", best; else print "—"}' "$file"
}
fmt() { awk -v v="$1" -v f="$2" 'BEGIN {if (v == "—" || v == "") print "—"; else printf f, v}'; }

scenes_in_order="Start_Screen Level_Screen Phase1 MakeUp Boo_Mini BasketBall BasketBallHittingViewLevel football
  FlappyFruit BaseBall BaseBallHittingViewLevel FrogFun"
# Any scene the tour reaches that the list above does not name comes after it.
extra=$(cat "$work/after/update".[1-9]* "$work/before/update".[1-9]* | awk '$1 == "scene" {print $2}' | sort -u |
  grep -vxF -f <(echo $scenes_in_order | tr ' ' '\n') || true)
label() {
  case "$1" in
    Start_Screen) echo "title" ;;
    Level_Screen) echo "salon chooser" ;;
    Phase1) echo "spa" ;;
    MakeUp) echo "make-up" ;;
    Boo_Mini) echo "find the jelly" ;;
    BasketBall) echo "basketball" ;;
    BasketBallHittingViewLevel) echo "basketball result" ;;
    football) echo "football" ;;
    FlappyFruit) echo "flying fruit" ;;
    BaseBall) echo "baseball" ;;
    BaseBallHittingViewLevel) echo "baseball result" ;;
    FrogFun) echo "frog" ;;
    *) echo "$1" ;;
  esac
}
# The scene benchmark's counter of steady play for SIDE and SCENE.
bench_alloc() {
  local d="$work/$1"
  case "$2" in
    MakeUp) bench_counter "$d/bench_makeup.json" . allocations_per_rub_frame ;;
    Phase1) bench_counter "$d/bench_spa.json" . allocations_per_frame ;;
    Boo_Mini) bench_counter "$d/bench_boo_mini.json" . allocations_per_frame ;;
    FlappyFruit) bench_counter "$d/bench_flappy.json" . allocations_per_frame ;;
    BaseBall) bench_counter "$d/bench_ball_match.json" '<BaseBall>' steady_allocs_per_frame ;;
    BasketBall) bench_counter "$d/bench_ball_match.json" '<BasketBall>' steady_allocs_per_frame ;;
    football) bench_counter "$d/bench_football.json" . steady_allocs_per_frame ;;
    FrogFun) bench_counter "$d/bench_frog.json" . steady_allocations_per_frame ;;
    *) echo "—" ;;
  esac
}
bench_of() {
  case "$1" in
    MakeUp) echo "bench_makeup, a rubbing frame" ;;
    Phase1) echo "bench_spa" ;;
    Boo_Mini) echo "bench_boo_mini" ;;
    FlappyFruit) echo "bench_flappy (worst of 3)" ;;
    BaseBall | BasketBall) echo "bench_ball_match, steady" ;;
    football) echo "bench_football, steady" ;;
    FrogFun) echo "bench_frog, steady" ;;
    *) echo "—" ;;
  esac
}

ms() { fmt "$1" "%.1f"; }
commit_of() {
  local source
  source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt")
  git -C "$source" rev-parse --short HEAD 2>/dev/null || echo "?"
}
echo "Before: \`$before\` ($(commit_of "$before")); after: \`$after\` ($(commit_of "$after"))."
echo "Turn about, before then after: $rounds runs a side of the tour, the start-up, the memory and bench_frog;"
echo "$draw_rounds a side of the drawn tour$([ "$draw_frames" -gt 0 ] && echo " (cut to $draw_frames frames)" || true)."
echo "Medians of each side's runs; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg) at the end."
echo
echo "Worst update frame of each scene in the headless tour, ms (its entry frames / its other frames):"
echo
echo "| scene | before | after |"
echo "|---|---|---|"
for s in $scenes_in_order $extra; do
  wb=$(scene_worst before "$s" | median) wa=$(scene_worst after "$s" | median)
  eb=$(scene_values before update "$s" entry_ms | median) ea=$(scene_values after update "$s" entry_ms | median)
  pb=$(scene_values before update "$s" play_ms | median) pa=$(scene_values after update "$s" play_ms | median)
  echo "| $(label "$s") | $(ms "$wb") ($(ms "$eb") / $(ms "$pb")) | $(ms "$wa") ($(ms "$ea") / $(ms "$pa")) |"
done
# Worst frames that spent most of their time waiting (on a worker, a lock, a CPU), not working: a median
# engine-thread CPU less than half the frame and over 4 ms short of it.
waits=""
for side in before after; do
  for s in $scenes_in_order $extra; do
    for kind in entry play; do
      wall=$(scene_values "$side" update "$s" "${kind}_ms" | median)
      cpu=$(scene_values "$side" update "$s" "${kind}_cpu_ms" | median)
      at=$(scene_values "$side" update "$s" "${kind}_at" | median)
      line=$(awk -v w="$wall" -v c="$cpu" -v side="$side" -v s="$(label "$s")" -v k="$kind" -v at="$at" 'BEGIN {
        if (w == "—" || c == "—" || c == "") exit
        if (w - c > 4 && c < w / 2)
          printf "%s, %s: its worst %s frame (frame %d) %.1f ms, of which the engine thread worked %.1f ms", side, s,
            (k == "entry" ? "entry" : "other"), at, w, c }')
      [ -z "$line" ] || waits="$waits- $line"$'\n'
    done
  done
done
if [ -n "$waits" ]; then
  echo
  echo "Worst frames that mostly waited rather than worked (the clock against the engine thread's CPU;"
  echo "waiting on another thread, or for a CPU on a busy machine):"
  echo
  printf "%s" "$waits"
fi
echo
echo "Heap allocations a frame in steady play: the scene benchmark's count, and the tour's quiet frames"
echo "(no input, no scene change; the engine thread's allocations):"
echo
echo "| scene | benchmark | before | after | tour, before | tour, after |"
echo "|---|---|---|---|---|---|"
for s in $scenes_in_order $extra; do
  qb=$(scene_quiet before "$s" | median) qa=$(scene_quiet after "$s" | median)
  echo "| $(label "$s") | $(bench_of "$s") | $(bench_alloc before "$s") | $(bench_alloc after "$s") | $(fmt "$qb" %.3f) | $(fmt "$qa" %.3f) |"
done
if [ "$callgrind" = 1 ]; then
  # The costliest frame of KIND (entry or input) of each scene, in millions of instructions.
  instructions() {
    awk -v s="$2" -v k="$3" 'NR == FNR {ir[$1] = $2; next}
      $1 == "watch" && $3 == s && $4 == k && ($2 in ir) && ir[$2] > best {best = ir[$2]}
      END {if (best) printf "%.1f\n", best / 1e6; else print "—"}' "$work/$1/instructions" "$work/$1/update.1"
  }
  echo
  echo "Instructions of each scene's costliest frame in the tour (callgrind, the engine thread, millions):"
  echo "its entry frames, and the frames right after input."
  echo
  echo "| scene | entry, before | entry, after | after input, before | after input, after |"
  echo "|---|---|---|---|---|"
  for s in $scenes_in_order $extra; do
    echo "| $(label "$s") | $(instructions before "$s" entry) | $(instructions after "$s" entry) | $(instructions before "$s" input) | $(instructions after "$s" input) |"
  done
fi
echo
echo "| figure | before | after |"
echo "|---|---|---|"
for s in MakeUp Phase1 FrogFun; do
  echo "| CPU a frame drawn, $(label "$s") (ms, every thread; median of its frames) | $(ms "$(scene_values before draw "$s" cpu_ms | median)") | $(ms "$(scene_values after draw "$s" cpu_ms | median)") |"
done
frog_max() { cat "$work/$1/frog".[1-9]* | awk '$1 == "\"max_us\":" {v = $2; sub(",", "", v); print v / 1000}' | median; }
echo "| frog, worst frame of busy play (bench_frog's max, ms) | $(fmt "$(frog_max before)" %.2f) | $(fmt "$(frog_max after)" %.2f) |"
startup_cell() {
  echo "$(fmt "$(line_values "$1" startup ratio | median)" %.3f) ($(ms "$(line_values "$1" startup game_ms | median)") / $(ms "$(line_values "$1" startup floor_ms | median)") ms)"
}
echo "| start-up: first frame saved, game / floor | $(startup_cell before) | $(startup_cell after) |"
echo "| peak memory, headless tour (MB) | $(ms "$(line_values before peak peak_rss_mb | median)") | $(ms "$(line_values after peak peak_rss_mb | median)") |"
echo "| peak memory, tour with every frame drawn (MB) | $(ms "$(line_values before draw peak_rss_mb | median)") | $(ms "$(line_values after draw peak_rss_mb | median)") |"
