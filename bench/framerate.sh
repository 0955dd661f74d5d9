#!/usr/bin/env bash
# Frame rate of the real game on a virtual display: for each window size and map it runs the game for a
# few seconds with MAZE_FRAME_LOG=1, once drawing only what can be seen and once with MAZE_DRAW_ALL=1,
# and reports frames per second (after the first frame) and the time from start to the first frame.
# The two modes run back to back per map, and the whole table is played ROUNDS times (default 3) with the
# best figure of each kept, so other work on the machine disturbs the ratios as little as it can.
#
# Usage: bench/framerate.sh <maze binary> <data folder> [seconds per run, default 4] [mapgen binary]
# Sizes and maps can be narrowed with SIZES="320x240" and MAPS="corridor map2.txt".
set -u

MAZE=$(realpath "$1")
DATA=$(realpath "$2")
SECONDS_PER_RUN=${3:-4}
ROUNDS=${ROUNDS:-3}
MAPGEN=${4:-$(dirname "$MAZE")/tools/mapgen/mapgen}
SIZES=${SIZES:-"1536x864 320x240"}
MAPS=${MAPS:-"corridor map2.txt map3.txt maze257"}

if [ -z "${MAZE_BENCH_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env MAZE_BENCH_DISPLAY=1 bash "$0" "$@"
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -r "$DATA"/. "$WORK"/
printf '5 3\nWWWWW\nWS0GW\nWWWWW\n' >"$WORK/corridor"
if [[ " $MAPS " == *" maze257 "* ]]; then
  "$MAPGEN" --size 257 --seed 3 >"$WORK/maze257" || { echo "mapgen failed: $MAPGEN"; exit 1; }
fi

# Runs the game once; prints "fps first-frame-ms frames".
run_once() {
  local size=$1 map=$2 drawAll=$3 start
  start=$EPOCHREALTIME
  (cd "$WORK" && MAZE_FRAME_LOG=1 MAZE_DRAW_ALL=$drawAll exec "$MAZE" -w "$size" -m "$map" >/dev/null 2>"$WORK/log") &
  local pid=$!
  sleep "$SECONDS_PER_RUN"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  # The game stamps its frames with the wall clock in milliseconds, as $EPOCHREALTIME gives it here.
  awk -v start="$start" '
    $1 == "frame" { n = $2; t = $3; if (n == 1) first = t; last = t }
    END {
      if (n < 2) { print "0 - " n + 0; exit }
      printf "%.2f %.0f %d\n", (n - 1) * 1000 / (last - first), first - start * 1000, n
    }' "$WORK/log"
}

# Best of the rounds: the highest frame rate, the earliest first frame.
declare -A best
keep() {
  local key=$1 fps=$2 first=$3
  best[$key]=$(awk -v old="${best[$key]:-0 999999}" -v fps="$fps" -v first="$first" 'BEGIN {
    split(old, o, " "); if (fps + 0 > o[1] + 0) o[1] = fps; if (first != "-" && first + 0 < o[2] + 0) o[2] = first
    print o[1], o[2] }')
}
for ((round = 1; round <= ROUNDS; round++)); do
  for size in $SIZES; do
    for map in $MAPS; do
      read -r fps first _ < <(run_once "$size" "$map" 0)
      keep "$size $map 0" "$fps" "$first"
      read -r fps first _ < <(run_once "$size" "$map" 1)
      keep "$size $map 1" "$fps" "$first"
    done
  done
done

printf '%-10s %-10s %12s %12s %8s %14s %14s\n' size map "fps culled" "fps all" ratio "first ms cull" "first ms all"
for size in $SIZES; do
  for map in $MAPS; do
    read -r fpsCull firstCull <<<"${best[$size $map 0]}"
    read -r fpsAll firstAll <<<"${best[$size $map 1]}"
    ratio=$(awk -v a="$fpsCull" -v b="$fpsAll" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    printf '%-10s %-10s %12s %12s %8s %14s %14s\n' "$size" "$map" "$fpsCull" "$fpsAll" "$ratio" "$firstCull" "$firstAll"
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
