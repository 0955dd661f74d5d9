# How the game ended, for a player who sees no terminal: the installed menu entry's command, started with
# its output going to no terminal, shows the congratulation and a map's error in a message box as well,
# and ends with the game's status once the box is closed (or at once, box and all, on SIGTERM); its
# standard output stays what it was. Started from a terminal, it shows no box.
source "$(dirname "$0")/lib.sh"

# The build folder: the nearest folder above the game that holds CMakeCache.txt.
BUILD=$(dirname "$MAZE")
while [ ! -f "$BUILD/CMakeCache.txt" ] && [ "$BUILD" != / ]; do
  BUILD=$(dirname "$BUILD")
done

# Installing rewrites the build's list of installed files, which players uninstall with: it is put back.
MANIFEST=$BUILD/install_manifest.txt
[ -f "$MANIFEST" ] && cp -p "$MANIFEST" "$WORK/manifest"
PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(tail -n 5 "$WORK/install.log")"
if [ -f "$WORK/manifest" ]; then mv "$WORK/manifest" "$MANIFEST"; else rm -f "$MANIFEST"; fi

# The command the menu runs, word by word (the prefix holds no character the entry would quote).
read -r -a MENU <<<"$(sed -n 's/^Exec=//p' "$PREFIX/share/applications/maze.desktop")"
[ "${MENU[*]}" = "env MAZE_NO_TERMINAL=1 $PREFIX/games/maze" ] || fail "the menu entry runs: ${MENU[*]}"
MAZE=${MENU[0]}

# Where the player starts the game from the menu: a folder holding only a map the game refuses.
HOMEDIR=$(mktemp -d -p "$WORK")
printf '7 3\nWWWWWWW\nWS0GW\nWWWWWWW\n' >"$HOMEDIR/broken.txt"
broken_message="Row 1 of map had incorrect width of 5"

# Waits up to 60 seconds for the game's message box, titled "Maze"; sets BOX to its window. (xdotool's
# search does not read the title SDL gives the box; xwininfo does.)
wait_box() {
  local i
  for ((i = 0; i < 600; i++)); do
    BOX=$(xwininfo -root -tree | awk '$2 == "\"Maze\":" { print $1; exit }')
    [ -n "$BOX" ] && return 0
    [ -s "$WORK/status" ] && return 1
    sleep 0.1
  done
  return 1
}

# Closes the message box with Return, as a player would.
close_box() {
  xdotool windowfocus "$BOX" 2>/dev/null
  sleep 0.3
  xdotool key Return
}

# Ends the game however it is, should a check have left it running: the game shows the box from a child
# process of its own.
end_game() {
  local game
  for game in $(pgrep -P "$MAZE_PID"); do
    pkill -KILL -P "$game"
    kill -KILL "$game"
  done
  wait "$MAZE_PID" 2>/dev/null
}

# The win: map1.txt, started as the menu starts the game. Keys cannot be taken in the first seconds of a
# game, so W is held only after them; walking the corridor then takes the key, opens the door and
# reaches the crystal.
start_maze "$HOMEDIR" "${MENU[@]:1}" -w 640x360 -m map1.txt
if wait_window; then
  sleep 4
  xdotool keydown w
  if wait_box; then
    xdotool keyup w
    [ ! -s "$WORK/status" ] && pass "the win: the box shows while the game waits" || fail "the game ended before its box closed"
    close_box
    status=$(wait_exit 20)
    [ "$status" = "0" ] && pass "the win: Return closes the box, status 0" || fail "the win: status $status"
    [ "$(tail -n 1 "$WORK/out")" = "Congratulations! You successfully completed the maze!" ] &&
      grep -q '^Row 1: WS00a00A0000GW$' "$WORK/out" && pass "the win: standard output as ever" ||
      fail "the win: output ends $(tail -n 2 "$WORK/out")"
  else
    xdotool keyup w
    fail "no box for the win: status $(wait_exit 1), output ends $(tail -n 2 "$WORK/out")"
  fi
else
  fail "no window for map1.txt: $(tail -n 3 "$WORK/out")"
fi
end_game

# A map the game refuses: its message in a box, then status 1.
start_maze "$HOMEDIR" "${MENU[@]:1}" -w 640x360 -m broken.txt
if wait_box; then
  close_box
  status=$(wait_exit 20)
  [ "$status" = "1" ] && [ "$(tail -n 1 "$WORK/out")" = "$broken_message" ] &&
    pass "a refused map: its message in a box and on standard output, status 1" ||
    fail "a refused map: status $status, output ends $(tail -n 2 "$WORK/out")"
else
  fail "no box for a refused map: status $(wait_exit 1), output ends $(tail -n 2 "$WORK/out")"
fi
end_game

# A harness stopping the game while its box waits: SIGTERM ends it at once, with the status it was ending
# with, and takes the box away with it.
start_maze "$HOMEDIR" "${MENU[@]:1}" -w 640x360 -m broken.txt
if wait_box; then
  pkill -TERM -P "$MAZE_PID"
  status=$(wait_exit 10)
  left=""
  for ((i = 0; i < 50; i++)); do
    left=$(xwininfo -root -tree | awk '$2 == "\"Maze\":" { print $1; exit }')
    [ -z "$left" ] && break
    sleep 0.1
  done
  [ "$status" = "1" ] && [ -z "$left" ] && pass "SIGTERM while the box waits: the game ends with status 1, the box with it" ||
    fail "SIGTERM while the box waits: status $status, box ${left:-gone}"
else
  fail "no box for a refused map: status $(wait_exit 1), output ends $(tail -n 2 "$WORK/out")"
fi
end_game

# From a terminal (here a pseudo-terminal), even with the menu's variable set, the game ends at once
# with its message in the terminal and no box.
(cd "$HOMEDIR" && timeout 30 script -qec "$(printf '%q ' "${MENU[@]}") -w 640x360 -m broken.txt" /dev/null \
  </dev/null >"$WORK/out" 2>&1)
status=$?
[ "$status" = "1" ] && grep -q "^$broken_message"$'\r$' "$WORK/out" &&
  pass "from a terminal: the message there, no box, status 1" ||
  fail "from a terminal: status $status, output ends $(tail -n 2 "$WORK/out")"

finish
