# Drawing only what can be seen never changes a pixel: the real game runs with MAZE_CULL_CHECK=1, which
# draws every frame twice, with everything (as MAZE_DRAW_ALL=1 does) and culled, reads both back and
# compares them byte for byte. Real key and mouse events walk and turn it through the shipped mazes and
# small maps made for the cases that are easy to get wrong.
source "$(dirname "$0")/lib.sh"

dir=$(make_workdir)
# A hole in the floor in front of a wall, with more maze behind it.
printf '11 3\nWWWWWWWWWWW\nWS0 W00aG0W\nWWWWWWWWWWW\n' >"$dir/holes.txt"
# No outer wall: the player can walk off the edge and look back.
printf '6 4\n000000\n0S00G0\n0 0000\n000000\n' >"$dir/open.txt"
# A key to carry, a door that shrinks in view, and more corridor behind it.
printf '14 3\nWWWWWWWWWWWWWW\nWSa00A000000GW\nWWWWWWWWWWWWWW\n' >"$dir/door.txt"
# A key to carry a while and drop far from any door.
printf '20 3\nWWWWWWWWWWWWWWWWWWWW\nWSa000000000000000GW\nWWWWWWWWWWWWWWWWWWWW\n' >"$dir/drop.txt"
# A long corridor with side rooms, two spawns and two goals.
printf '40 5\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\nW0W0000W000000W0000000W000W00000W0000W0W\nWS00S0000000000000000000000000000000GG0W\nW0W00W0000W00W000000W0000W000W000W00W00W\nWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n' >"$dir/long.txt"

# Waits until the game has compared $1 more frames (a minute at most).
wait_frames() {
  local target i
  target=$(($(grep -c '^cull check: ' "$WORK/err") + $1))
  for ((i = 0; i < 600; i++)); do
    if [ "$(grep -c '^cull check: ' "$WORK/err")" -ge "$target" ]; then
      return
    fi
    sleep 0.1
  done
}

# Runs the game on map $1 with the check on, plays the input given as the remaining arguments (each one
# an xdotool command line, "sleep N" pauses, "frames N" waits for N frames), then quits and checks every
# compared frame. The game runs
# in $RUN_DIR (default: the folder above) in a $RUN_SIZE window (default 320x240); $RUN_LABEL names the
# data files changed.
checked_run() {
  local map=$1
  local label="${RUN_LABEL:-}$1"
  shift
  start_maze "${RUN_DIR:-$dir}" -w "${RUN_SIZE:-320x240}" -m "$map"
  if ! wait_window; then
    fail "$label: no window"
    stop_maze
    return
  fi
  local step
  for step in "$@"; do
    if [[ $step == sleep* ]]; then
      $step
    elif [[ $step == frames* ]]; then
      wait_frames "${step#frames }"
    else
      xdotool $step 2>/dev/null
    fi
  done
  xdotool key Escape
  wait_exit 20 >/dev/null
  stop_maze
  local frames differing
  frames=$(grep -c '^cull check: ' "$WORK/err")
  differing=$(grep '^cull check: ' "$WORK/err" | grep -vc ', 0 bytes differ$')
  if [ "$frames" -ge 20 ] && [ "$differing" -eq 0 ]; then
    pass "$label: $frames frames drawn culled are identical to drawing everything"
  else
    fail "$label: $frames frames compared, $differing differ"
    grep '^cull check: ' "$WORK/err" | grep -v ', 0 bytes differ$' | head -5
  fi
}

export MAZE_CULL_CHECK=1

# Turning fast on the spot, walking on and turning back, in the two shipped mazes.
for map in map2.txt map3.txt; do
  checked_run "$map" "keydown Left" "sleep 3" "keyup Left" "keydown w" "sleep 2" "keydown Right" "sleep 2" \
    "keyup Right" "keyup w" "mousemove_relative -- 300 0" "sleep 0.5" "mousemove_relative -- -700 0" "sleep 0.5"
done
# Looking across the hole, walking over it, turning round above it.
checked_run holes.txt "sleep 1" "keydown w" "sleep 1.5" "keyup w" "keydown Left" "sleep 3" "keyup Left"
# Walking off the open edge and looking back at the level from outside.
checked_run open.txt "keydown Left" "sleep 1.2" "keyup Left" "keydown w" "sleep 4" "keyup w" \
  "keydown Right" "sleep 4" "keyup Right"
# Carrying the key (taken after the first 3.5 seconds), the door shrinking in view and gone; a jump and a
# crouch on the way.
checked_run door.txt "sleep 3.6" "keydown w" "sleep 2.5" "keyup w" "sleep 1" "key space" "sleep 0.5" \
  "keydown Control_L" "sleep 0.5" "keyup Control_L"
# Carrying the key a few cells, dropping it, backing off to see it lie and turning round.
checked_run drop.txt "sleep 3.6" "keydown w" "sleep 1" "keyup w" "key g" "keydown s" "sleep 1" "keyup s" \
  "keydown Left" "sleep 1.5" "keyup Left"
# Along the long corridor, into a corner diagonally until the walls stop the eye near the cell's corner,
# then turning there; fullscreen on the way.
checked_run long.txt "sleep 1" "keydown w" "keydown d" "sleep 3" "keyup d" "keyup w" "key F11" "sleep 1" \
  "keydown Left" "sleep 2" "keyup Left" "key F11" "sleep 0.5"

# The shaders are data: a fragment shader that tints textured pieces by "inColor", which only untextured
# pieces upload, so that each textured piece shows the colour the last untextured one before it left.
tinted=$(make_workdir)
sed -i 's/^\( *\)\(vec3 base = .*;\)$/\1\2\n\1if (texID >= 0) {\n\1    base = mix(base, inColor, 0.5);\n\1}/' \
  "$tinted/textured-Fragment.glsl"
if [ "$(grep -c 'base = mix(base, inColor, 0.5);' "$tinted/textured-Fragment.glsl")" != 1 ]; then
  fail "the fragment shader no longer has the line the tinted copy changes"
fi
turns=("keydown Left" "sleep 3" "keyup Left" "keydown w" "sleep 2" "keydown Right" "sleep 2" "keyup Right" "keyup w"
  "mousemove_relative -- 300 0" "sleep 0.5" "mousemove_relative -- -700 0" "sleep 0.5")
RUN_DIR=$tinted RUN_LABEL="shader tinting by inColor, " checked_run map2.txt "${turns[@]}"
cp "$WORK/out" "$WORK/tinted-out"

# The models are data too: with a cube narrowed to 0.6 of a cell, walls and tiles no longer close their
# cells, and the game draws every object in every frame, saying nothing about it: its standard output is
# the one with the shipped cube.
narrowed=$(make_workdir)
cp "$tinted/textured-Fragment.glsl" "$narrowed/"
awk 'NF == 8 { $1 = $1 * 0.6; $2 = $2 * 0.6 } { print }' "$DATA/models/cube.txt" >"$narrowed/models/cube.txt"
RUN_DIR=$narrowed RUN_LABEL="cube narrowed to 0.6 and tinting shader, " checked_run map2.txt "${turns[@]}"
culled=$(sed -n 's/^cull check: frame [0-9]* drew \([0-9]*\) of \([0-9]*\),.*/\1 \2/p' "$WORK/err" | awk '$1 != $2' | wc -l)
if [ "$culled" -eq 0 ] && cmp -s "$WORK/out" "$WORK/tinted-out"; then
  pass "cube narrowed to 0.6: every object drawn in every frame, nothing said about it"
else
  fail "cube narrowed to 0.6: $culled frames left objects out; standard output: $(diff "$WORK/tinted-out" "$WORK/out" | head -5)"
fi

# Hairline seams: each piece is carried through its own matrices, so where a wall block meets the floor
# tile beside it a pixel could let through what lies beyond (drawn with everything, sky when culled).
# On a full HD window the player walks along the shipped mazes' first long corridor, pressed to one
# wall and then the other, standing and crouched, turning a little either way, so that the wall bases
# run towards the eye at shallow angles. The input counts frames, which are slow here. $1 is the map, $2
# the mouse move that turns from the start's heading (towards the goal) to facing down the corridor.
# GRAZING_ROUNDS=N walks the corridor's walls N times (once unless given) for a longer search.
grazing_run() {
  local map=$1 turn=$2 steps side round
  # Out of the start cell first, which is open to the side.
  steps=("frames 3" "mousemove_relative -- $turn 0" "frames 2" "keydown w" "frames 12" "keyup w")
  for ((round = 0; round < ${GRAZING_ROUNDS:-1}; round++)); do
    for side in a d; do
      steps+=("keydown $side" "frames 20" "keyup $side" "keydown w" "mousemove_relative -- 4 0" "frames 8"
        "mousemove_relative -- -9 0" "frames 8" "keydown Control_L" "mousemove_relative -- 6 0" "frames 12"
        "mousemove_relative -- -3 0" "frames 8" "keyup Control_L" "keyup w" "mousemove_relative -- 2 0" "frames 4")
    done
  done
  RUN_SIZE=1920x1080 RUN_LABEL="full HD, grazing the wall bases, " checked_run "$map" "${steps[@]}"
}
# Mouse moves of 0.002 radians per pixel to the left, from the heading towards the goal to +y.
turn_to_corridor() {
  awk 'NR > 1 && !/^#/ && length($0) > 0 { for (i = 1; i <= length($0); i++) { c = substr($0, i, 1);
         if (c == "S") { sx = i; sy = row } if (c == "G") { gx = i; gy = row } } row++ }
       END { printf "%d", (atan2(gy - sy, gx - sx) - atan2(1, 0)) / 0.002 }' "$DATA/$1"
}
for map in map2.txt map3.txt; do
  grazing_run "$map" "$(turn_to_corridor "$map")"
done

finish
