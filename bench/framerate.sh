#!/usr/bin/env bash
# Frame rate of the real game on a virtual display: for each window size and map it runs the game for a
# few seconds with MAZE_FRAME_LOG=1, once drawing only what can be seen and once with MAZE_DRAW_ALL=1,
# and reports frames per second (after the first frame) and the time from start to the first frame.
# The two modes run back to back per map, and the whole table is played ROUNDS times (default 3) with the
# best figure of each kept, so other work on the machine disturbs the ratios as little as it can.
#
# After the table come four figures, each a comparison within this run:
# - frames per second at 320x240 of map2.txt and of the 257x257 maze, as ratios to the corridor's;
# - time from start to the first frame, 257x257 maze to corridor, at 320x240;
# - the corridor at 1536x864 with the shipped shaders, as a ratio to the same with a fragment shader that
#   only reads the wall texture (run right after it in every round, from a copy of the data);
# - memory per level object: resident memory (VmRSS at the end of a 320x240 run, the lowest of the rounds)
#   of the 257x257 maze minus the corridor's, over the difference of their object counts, which a short
#   MAZE_CULL_CHECK=1 run of each prints.
# A figure whose runs the narrowed table leaves out prints as "-".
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

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/virtual-display.sh"
virtual_display_start 1920x1080x24 || exit 1

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"; virtual_display_stop' EXIT
mkdir "$WORK/shipped"
cp -r "$DATA"/. "$WORK/shipped"/
printf '5 3\nWWWWW\nWS0GW\nWWWWW\n' >"$WORK/shipped/corridor"
if [[ " $MAPS " == *" maze257 "* ]]; then
  "$MAPGEN" --size 257 --seed 3 >"$WORK/shipped/maze257" || { echo "mapgen failed: $MAPGEN"; exit 1; }
fi

# The same data with a fragment shader that only reads the wall texture, through the vertex stage's
# "texcoord"; the shipped vertex shader stays.
FETCH=""
if grep -q '^out vec2 texcoord;' "$WORK/shipped/textured-Vertex.glsl"; then
  FETCH="$WORK/fetch"
  cp -r "$WORK/shipped" "$FETCH"
  cat >"$FETCH/textured-Fragment.glsl" <<'GLSL'
#version 150 core

in vec2 texcoord;

uniform vec3 inColor;
uniform int texID;
uniform sampler2D tex0;
uniform sampler2D tex1;

out vec4 outColor;

void main()
{
    outColor = vec4(texture(tex0, texcoord).rgb, 1.0);
}
GLSL
else
  echo "the vertex shader has no \"out vec2 texcoord;\": no fetch-only comparison"
fi

# Runs the game once in folder $4 (the shipped data when not given); prints "fps first-frame-ms frames
# resident-kB", the last read just before the game is stopped, "-" if no frame had been shown by then.
run_once() {
  local size=$1 map=$2 drawAll=$3 dir=${4:-$WORK/shipped} start rss
  start=$EPOCHREALTIME
  (cd "$dir" && MAZE_FRAME_LOG=1 MAZE_DRAW_ALL=$drawAll exec "$MAZE" -w "$size" -m "$map" >/dev/null 2>"$WORK/log") &
  local pid=$!
  sleep "$SECONDS_PER_RUN"
  rss=-
  if grep -q '^frame ' "$WORK/log"; then
    rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status" 2>/dev/null)
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  # The game stamps its frames with the wall clock in milliseconds, as $EPOCHREALTIME gives it here.
  awk -v start="$start" -v rss="${rss:--}" '
    $1 == "frame" { n = $2; t = $3; if (n == 1) first = t; last = t }
    END {
      if (n < 2) { print "0 - " n + 0, rss; exit }
      printf "%.2f %.0f %d %s\n", (n - 1) * 1000 / (last - first), first - start * 1000, n, rss
    }' "$WORK/log"
}

# Number of objects the level of map $1 offers to the frame, from the first line of a MAZE_CULL_CHECK=1
# run ("cull check: frame N drew D of A, ..."); "-" if none comes within a minute.
object_count() {
  local map=$1 count="" i
  # A file of its own, made before the game starts: the previous map's lines must not be read as this one's.
  local lines="$WORK/cullcheck-$map"
  : >"$lines"
  (cd "$WORK/shipped" && MAZE_CULL_CHECK=1 exec "$MAZE" -w 320x240 -m "$map" >/dev/null 2>"$lines") &
  local pid=$!
  for ((i = 0; i < 600; i++)); do
    count=$(sed -n 's/^cull check: frame [0-9]* drew [0-9]* of \([0-9]*\),.*/\1/p' "$lines" | head -1)
    if [ -n "$count" ] || ! kill -0 "$pid" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "${count:--}"
}

# Best of the rounds: the highest frame rate, the earliest first frame, the lowest resident memory.
declare -A best
keep() {
  local key=$1 fps=$2 first=$3 rss=$4
  best[$key]=$(awk -v old="${best[$key]:-0 999999 999999999}" -v fps="$fps" -v first="$first" -v rss="$rss" 'BEGIN {
    split(old, o, " "); if (fps + 0 > o[1] + 0) o[1] = fps; if (first != "-" && first + 0 < o[2] + 0) o[2] = first
    if (rss != "-" && rss + 0 < o[3] + 0) o[3] = rss
    print o[1], o[2], o[3] }')
}
for ((round = 1; round <= ROUNDS; round++)); do
  for size in $SIZES; do
    for map in $MAPS; do
      read -r fps first _ rss < <(run_once "$size" "$map" 0)
      keep "$size $map 0" "$fps" "$first" "$rss"
      read -r fps first _ rss < <(run_once "$size" "$map" 1)
      keep "$size $map 1" "$fps" "$first" "$rss"
      if [ -n "$FETCH" ] && [ "$size $map" = "1536x864 corridor" ]; then
        read -r fps first _ rss < <(run_once "$size" "$map" 0 "$FETCH")
        keep "$size $map fetch" "$fps" "$first" "$rss"
      fi
    done
  done
done

printf '%-10s %-10s %12s %12s %8s %14s %14s\n' size map "fps culled" "fps all" ratio "first ms cull" "first ms all"
for size in $SIZES; do
  for map in $MAPS; do
    read -r fpsCull firstCull _ <<<"${best[$size $map 0]}"
    read -r fpsAll firstAll _ <<<"${best[$size $map 1]}"
    ratio=$(awk -v a="$fpsCull" -v b="$fpsAll" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    printf '%-10s %-10s %12s %12s %8s %14s %14s\n' "$size" "$map" "$fpsCull" "$fpsAll" "$ratio" "$firstCull" "$firstAll"
  done
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

# Field $2 (1 frames per second, 2 first-frame ms, 3 resident kB) of the best figures for key $1; "-"
# when the table left it out or no run gave one.
figure() {
  awk -v f="$2" -v sentinel="0 999999 999999999" 'BEGIN { split(sentinel, s, " ") }
    { v = $f } END { print (v == "" || v == s[f]) ? "-" : v }' <<<"${best[$1]:-}"
}
# $1 / $2 as "N.NNx", or "-" when either is missing.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (a != "-" && b != "-" && a + 0 > 0 && b + 0 > 0) printf "%.2fx", a / b; else print "-" }'
}

corridorFps=$(figure "320x240 corridor 0" 1)
map2Fps=$(figure "320x240 map2.txt 0" 1)
mazeFps=$(figure "320x240 maze257 0" 1)
echo
echo "320x240, culled, frame rate vs the corridor: map2.txt $(ratio "$map2Fps" "$corridorFps"), 257x257 maze" \
  "$(ratio "$mazeFps" "$corridorFps") ($map2Fps, $mazeFps vs $corridorFps fps)"
corridorFirst=$(figure "320x240 corridor 0" 2)
mazeFirst=$(figure "320x240 maze257 0" 2)
echo "time to the first frame, 257x257 maze vs the corridor (320x240, culled): $(ratio "$mazeFirst" "$corridorFirst")" \
  "($mazeFirst vs $corridorFirst ms)"
shippedFps=$(figure "1536x864 corridor 0" 1)
fetchFps=$(figure "1536x864 corridor fetch" 1)
echo "corridor at 1536x864, shipped shaders vs a fragment shader that only reads the wall texture:" \
  "$(ratio "$shippedFps" "$fetchFps") ($shippedFps vs $fetchFps fps)"
corridorRss=$(figure "320x240 corridor 0" 3)
mazeRss=$(figure "320x240 maze257 0" 3)
if [ "$corridorRss" != "-" ] && [ "$mazeRss" != "-" ]; then
  corridorObjects=$(object_count corridor)
  mazeObjects=$(object_count maze257)
  perObject=$(awk -v a="$mazeRss" -v b="$corridorRss" -v n="$mazeObjects" -v m="$corridorObjects" 'BEGIN {
    if (n != "-" && m != "-" && n + 0 > m + 0) printf "%.2f", (a - b) / (n - m); else print "-" }')
  echo "memory per level object: $perObject KB (VmRSS $mazeRss vs $corridorRss kB," \
    "$mazeObjects vs $corridorObjects objects, 257x257 maze vs the corridor)"
else
  echo "memory per level object: - (no resident memory of the corridor and the 257x257 maze at 320x240)"
fi
