# Playing the real game with a game controller alone: a virtual pad plugged in while the game runs walks
# the first corridor to the win, and its Back button quits as Escape does. The pad adds nothing to
# standard output and one line at most to standard error. $3 is the game built with the scripted pad.
source "$(dirname "$0")/lib.sh"
PAD_GAME=$(realpath "$3")

dir=$(make_workdir)

# Starts the pad game as start_maze starts the game, with the pad script $2 and the arguments after it.
start_pad_game() {
  local script=$2
  MAZE_SAVED=$MAZE
  MAZE=$PAD_GAME
  export MAZE_PAD_SCRIPT=$script
  start_maze "$1" "${@:3}"
  MAZE=$MAZE_SAVED
  unset MAZE_PAD_SCRIPT
}

# Keys cannot be taken in the game's first 3.5 seconds: the stick is pushed ahead after them.
start_pad_game "$dir" "4:lefty=-32768" -w 1280x720 -m map1.txt
if wait_window; then
  status=$(wait_exit 120)
  [ "$status" = "0" ] && pass "the left stick alone takes the key, opens the door and wins" ||
    fail "the pad run ended with: $status"
  [ "$(tail -n 1 "$WORK/out")" = "Congratulations! You successfully completed the maze!" ] &&
    pass "the congratulation line is printed last" || fail "last line: $(tail -n 1 "$WORK/out")"
  [ "$(grep -c -i 'pad' "$WORK/err")" -le 1 ] && pass "at most one line on standard error for the pad" ||
    fail "standard error: $(cat "$WORK/err")"
else
  fail "no window for the pad run"
fi
stop_maze

# The same start, quit by the keyboard and by the pad: the same standard output.
start_maze "$dir" -w 800x600 -m map1.txt
if wait_window; then
  sleep 1
  xdotool key Escape
  [ "$(wait_exit 20)" = "0" ] || fail "no clean exit after Escape"
  cp "$WORK/out" "$WORK/keyboard-out"
else
  fail "no window for the keyboard run"
fi
stop_maze

start_pad_game "$dir" "1:back=1 1.2:back=0" -w 800x600 -m map1.txt
if wait_window; then
  [ "$(wait_exit 20)" = "0" ] && pass "Back quits with status 0" || fail "Back did not quit"
  cmp -s "$WORK/out" "$WORK/keyboard-out" && pass "the pad adds nothing to standard output" ||
    fail "standard output differs: $(diff "$WORK/keyboard-out" "$WORK/out" | head -5)"
else
  fail "no window for the Back run"
fi
stop_maze

finish
