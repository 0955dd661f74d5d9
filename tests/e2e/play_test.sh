# Playing the real game with real key and mouse events: picking up a key, opening its door, winning;
# a key of another letter; turning with the mouse; crouching and jumping.
source "$(dirname "$0")/lib.sh"

dir=$(make_workdir)
printf '11 3\nWWWWWWWWWWW\nWS0a00A00GW\nWWWWWWWWWWW\n' >"$dir/win.txt"
printf '11 3\nWWWWWWWWWWW\nWS0b00A00GW\nWWWWWWWWWWW\n' >"$dir/wrong.txt"
printf '9 3\nWWWWWWWWW\nWS00000GW\nWWWWWWWWW\n' >"$dir/plain.txt"

same_image() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]
}

# Keys cannot be taken in the game's first 3.5 seconds, so the walk starts after them. A lying key bobs by
# a step per frame, so its swing grows with the frame rate: a large window keeps software rendering at a
# frame rate where keys stay near the floor, as on a screen with a steady refresh.
start_maze "$dir" -w 1280x720 -m win.txt
if wait_window; then
  sleep 4
  xdotool keydown w
  status=$(wait_exit 120)
  xdotool keyup w
  [ "$status" = "0" ] && pass "holding W takes the key, opens the door and wins with status 0" ||
    fail "win run ended with: $status"
  [ "$(tail -n 1 "$WORK/out")" = "Congratulations! You successfully completed the maze!" ] &&
    pass "the congratulation line is printed last" || fail "last line: $(tail -n 1 "$WORK/out")"
else
  fail "no window for the win run"
fi
stop_maze

start_maze "$dir" -w 1280x720 -m wrong.txt
if wait_window; then
  sleep 4
  xdotool keydown w
  sleep 5
  xdotool keyup w
  [ "$(wait_exit 1)" = "running" ] && pass "a key of another letter opens nothing" ||
    fail "the game ended with a key of another letter"
  xdotool key Escape
  [ "$(wait_exit 10)" = "0" ] && pass "Escape ends it with status 0" || fail "no clean exit after Escape"
  grep -q Congratulations "$WORK/out" && fail "won with the wrong key"
else
  fail "no window for the wrong-key run"
fi
stop_maze

# A large window keeps software rendering slow enough to catch a jump in a screenshot.
start_maze "$dir" -w 1600x900 -m plain.txt
if wait_window; then
  sleep 1
  screenshot "$WORK/standing.png"
  xdotool keydown Control_L
  sleep 0.5
  screenshot "$WORK/crouching.png"
  xdotool keyup Control_L
  sleep 0.5
  screenshot "$WORK/standing-again.png"
  ! same_image "$WORK/standing.png" "$WORK/crouching.png" && pass "left Ctrl lowers the view" ||
    fail "crouching did not change the view"
  same_image "$WORK/standing.png" "$WORK/standing-again.png" && pass "releasing left Ctrl stands up again" ||
    fail "the view after standing up differs"

  # A jump is over in a moment whose length follows the frame rate, and whether held Space repeats depends
  # on the display's key repeat: look several times during the first jump instead of once after a second.
  xdotool keydown space
  jumped=no
  for attempt in $(seq 15); do
    sleep 0.1
    screenshot "$WORK/jump.png"
    if ! same_image "$WORK/standing.png" "$WORK/jump.png"; then jumped=yes; break; fi
  done
  xdotool keyup space
  [ "$jumped" = yes ] && pass "Space jumps" || fail "no jump seen while Space is held"
  landed=no
  for attempt in $(seq 20); do
    sleep 0.5
    screenshot "$WORK/landed.png"
    if same_image "$WORK/standing.png" "$WORK/landed.png"; then landed=yes; break; fi
  done
  [ "$landed" = yes ] && pass "the jump lands where it started" || fail "the view after landing differs"

  xdotool mousemove_relative -- 120 0
  sleep 0.5
  screenshot "$WORK/turned.png"
  ! same_image "$WORK/standing.png" "$WORK/turned.png" && pass "moving the mouse right turns the view" ||
    fail "the mouse did not turn the view"
else
  fail "no window for the controls run"
fi
stop_maze

finish
