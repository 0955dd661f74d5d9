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

# Runs the game on map $1 with the check on, plays the input given as the remaining arguments (each one
# an xdotool command line, "sleep N" pauses), then quits and checks every compared frame.
checked_run() {
  local map=$1
  shift
  start_maze "$dir" -w 320x240 -m "$map"
  if ! wait_window; then
    fail "$map: no window"
    stop_maze
    return
  fi
  local step
  for step in "$@"; do
    if [[ $step == sleep* ]]; then
      $step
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
    pass "$map: $frames frames drawn culled are identical to drawing everything"
  else
    fail "$map: $frames frames compared, $differing differ"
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

finish
