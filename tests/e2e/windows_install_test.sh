# The Windows installer under Wine, and how the Windows game ends where no command prompt shows its
# output. The installer, run silently, puts the game into Program Files\Maze with a Start-menu entry that
# starts it there; the installed game wins map1.txt; started as a double-click starts it (a console of its
# own, through the shell), it also shows the congratulation and a map's error in a message box and ends
# with their status once the box is closed; started from a command prompt it shows no box; the uninstaller
# removes every file, the entry and its registration. Usage: windows_install_test.sh GAME DATA SETUP, GAME
# and DATA being the Linux game and its data folder (unused but for lib.sh) and SETUP the installer.
# Run by scripts/test.sh after scripts/build-windows.sh.
source "$(dirname "$0")/lib.sh"

SETUP=$(realpath "$3")
source "$(dirname "$0")/wine.sh"

DRIVE=$WINEPREFIX/drive_c
INSTALLED=$DRIVE/Program\ Files/Maze
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Maze'

# An installation left behind by an earlier run that stopped half way goes first.
if [ -e "$INSTALLED/Uninstall.exe" ]; then
  wine "$INSTALLED/Uninstall.exe" /S >/dev/null 2>&1
  wineserver -w
fi

# --- installing -----------------------------------------------------------------------------------
wine "$SETUP" /S >"$WORK/setup.log" 2>&1
status=$?
wineserver -w
[ "$status" = "0" ] && pass "the installer runs silently (/S)" || fail "installer: status $status"
mkdir -p "$WORK/unpacked"
unzip -q "$(dirname "$SETUP")/$(basename "$SETUP" -setup.exe).zip" -d "$WORK/unpacked" 2>/dev/null
zipped=$(cd "$WORK"/unpacked/*/ 2>/dev/null && find . -type f | LC_ALL=C sort)
installed=$(cd "$INSTALLED" 2>/dev/null && find . -type f | LC_ALL=C sort)
[ -n "$zipped" ] && [ "$installed" = "$(printf '%s\n./Uninstall.exe' "$zipped" | LC_ALL=C sort)" ] &&
  pass "Program Files\\Maze holds the zip's files and the uninstaller" ||
  fail "installed files: $(echo $installed)"
ENTRY=$(find "$DRIVE" -path '*/Start Menu/Programs/Maze/Maze.lnk' 2>/dev/null | head -n 1)
[ -n "$ENTRY" ] && pass "the Start menu has Maze\\Maze.lnk" || fail "no Start-menu entry Maze.lnk"
wine reg query "$UNINSTALL_KEY" /v UninstallString >/dev/null 2>&1 && pass "the game is registered for uninstalling" ||
  fail "no uninstall registration $UNINSTALL_KEY"

# Ends the Windows game however it is: a game waiting on its message box takes no notice of signals.
end_windows_game() {
  if [ ! -s "$WORK/status" ]; then
    wine taskkill /F /IM maze.exe >/dev/null 2>&1
  fi
  stop_maze
}

# Waits up to 30 seconds for the game's window to show the maze: its set-up found every file. A game
# that failed shows an empty, black window. The corner away from the console window is looked at.
wait_drawn() {
  local i WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  for ((i = 0; i < 60; i++)); do
    screenshot "$WORK/shot.png"
    case $(pixel "$WORK/shot.png" $((WIDTH - 3)) $((HEIGHT - 3))) in
      "" | "srgb(0,0,0)" | "gray(0)") sleep 0.5 ;;
      *) return 0 ;;
    esac
  done
  return 1
}

# The Start-menu entry, started as the shell starts it, plays the default maze from the installed folder.
MAZE=wine
start_maze "$WORK" start /wait "$(windows_path "$ENTRY")"
if wait_window && wait_drawn; then
  xdotool key Escape
  status=$(wait_exit 30)
  [ "$status" = "0" ] && pass "the Start-menu entry plays the default maze in the installed folder; Escape ends it" ||
    fail "the Start-menu entry's game ended with $status"
else
  fail "the Start-menu entry's game shows no maze, $(errors_line)"
fi
end_windows_game

# Wins map1.txt in the window of the game $MAZE started with the arguments from folder $1; keys cannot be
# taken in the first seconds of a game, so W is held only after them. Sets RESULT to the status, or to
# what went wrong; with $2 "box", closes the box the game shows first.
win_map1() {
  local dir=$1 box=$2
  shift 2
  start_maze "$dir" "$@"
  if wait_window; then
    sleep 4
    xdotool keydown w
    if [ "$box" = "box" ]; then
      RESULT=$(wait_box_and_close 60)
    else
      RESULT=$(wait_exit 60)
    fi
    xdotool keyup w
  else
    RESULT="no window, $(errors_line)"
  fi
  end_windows_game
}

# Waits up to $1 seconds for the message box titled "Maze" while the game runs, closes it with Return and
# prints the game's status; "no box" when none showed before the game ended or the time ran out.
wait_box_and_close() {
  local i box
  for ((i = 0; i < $1 * 10; i++)); do
    box=$(xwininfo -root -tree | awk '$2 == "\"Maze\":" { print $1; exit }')
    if [ -n "$box" ] || [ -s "$WORK/status" ]; then
      break
    fi
    sleep 0.1
  done
  if [ -z "$box" ]; then
    echo "no box"
    return
  fi
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.3
  xdotool key Return
  wait_exit 20
}

# The installed game, started from its folder with its output going to files, wins map1.txt.
MAZE=wine
win_map1 "$INSTALLED" plain ./maze.exe -w 640x360 -m map1.txt
[ "$RESULT" = "0" ] && [ "$(tail -n 1 "$WORK/out")" = $'Congratulations! You successfully completed the maze!\r' ] &&
  pass "the installed game wins map1.txt" || fail "the installed game on map1.txt: $RESULT, $(tail -n 1 "$WORK/out")"

# Started as a double-click starts it, through the shell with a console of its own: the win and a
# map's error show in a box, and the game ends with their status once it is closed.
win_map1 "$INSTALLED" box start /wait /unix "$INSTALLED/maze.exe" -w 640x360 -m map1.txt
[ "$RESULT" = "0" ] && pass "double-click: the win in a box, status 0 once it is closed" ||
  fail "double-click, map1.txt: $RESULT"
printf '7 3\r\nWWWWWWW\r\nWS0GW\r\nWWWWWWW\r\n' >"$WORK/broken.txt"
broken=$(windows_path "$WORK/broken.txt")
start_maze "$INSTALLED" start /wait /unix "$INSTALLED/maze.exe" -w 640x360 -m "$broken"
RESULT=$(wait_box_and_close 60)
end_windows_game
[ "$RESULT" = "1" ] && pass "double-click: a refused map's message in a box, status 1" ||
  fail "double-click, a refused map: $RESULT"

# From a command prompt (Wine's cmd in a terminal) the console is shared: no box, the game ends at once.
(cd "$INSTALLED" && timeout 60 script -qec "wine cmd /c maze.exe -w 640x360 -m $(printf '%q' "$broken")" /dev/null \
  </dev/null >"$WORK/out" 2>&1)
status=$?
wineserver -w
# (The console writes each character with cursor moves between them: one word of the message is looked for.)
[ "$status" = "1" ] && grep -q 'incorrect' <(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$WORK/out") &&
  pass "a command prompt: the message there, no box, status 1" || fail "a command prompt: status $status"

# --- uninstalling ---------------------------------------------------------------------------------
wine "$INSTALLED/Uninstall.exe" /S >"$WORK/uninstall.log" 2>&1
wineserver -w
left=$(find "$INSTALLED" 2>/dev/null)
[ -z "$left" ] && pass "the uninstaller removes every file and the folder" || fail "left after uninstalling: $left"
[ ! -e "$(dirname "$ENTRY")" ] && pass "the uninstaller removes the Start-menu folder" ||
  fail "the Start-menu folder stays: $(ls "$(dirname "$ENTRY")")"
! wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1 && pass "the uninstaller removes the registration" ||
  fail "the uninstall registration stays"

wineserver -w
finish
