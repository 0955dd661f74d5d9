# The Windows zip, unpacked and played: maze.exe from the unpacked folder under Wine on a virtual display,
# driven with real X key events as the game on Linux is. Usage: windows_test.sh GAME DATA ZIP, GAME and
# DATA being the Linux game and its data folder, whose output the Windows game's is compared with.
# Run by scripts/test.sh after scripts/build-windows.sh; Wine's prefix is kept in ~/.cache/maze/wine.
source "$(dirname "$0")/lib.sh"

ZIP=$(realpath "$3")
LINUX_MAZE=$MAZE
export WINEPREFIX=${MAZE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/maze/wine}
export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines, which the game does not use.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands the program its command line, converted from the locale's character set: UTF-8.
export LC_ALL=C.UTF-8

mkdir -p "$WINEPREFIX"
# Runs sharing a prefix take turns: one wineserver serves every program of a prefix, so another run's
# `wineserver -w` or -k would reach this one's games.
exec 8>"$WINEPREFIX.lock"
flock 8
wine wineboot --init >/dev/null 2>&1
wineserver -w

unzip -q "$ZIP" -d "$WORK/unzipped"
folder=$(find "$WORK/unzipped" -mindepth 1 -maxdepth 1 -type d)
launcher=$WORK/maze-wine
printf '#!/usr/bin/env bash\nexec wine ./maze.exe "$@"\n' >"$launcher"
chmod +x "$launcher"

# The unpacked folder: the programs, the data beside them, the texts with Windows line ends.
expected="LICENSE.txt README.txt autoplay.exe map1.txt map2.txt map3.txt mapcheck.exe mapgen.exe maze.exe
models/cube.txt models/goal_crystal.obj models/knot.txt models/mjolnir.obj models/sphere.txt stone_floor.bmp
stone_wall.bmp textured-Fragment.glsl textured-Vertex.glsl"
listed=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$(echo $expected) " ] && pass "the zip holds one folder with the programs, data and texts" ||
  fail "the zip's folder holds: $listed"
for text in README.txt LICENSE.txt; do
  lines=$(wc -l <"$folder/$text")
  crlf=$(grep -c $'\r$' "$folder/$text")
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] && pass "$text has Windows line ends" ||
    fail "$text: $crlf of $lines lines end in CR LF"
done
for data in map2.txt stone_wall.bmp models/mjolnir.obj textured-Vertex.glsl; do
  cmp -s "$DATA/$data" "$folder/$data" || fail "$data differs from the game's data"
done

# maze.exe needs no DLL but Windows' own, and carries the icon's seven pictures.
dlls=$(x86_64-w64-mingw32-objdump -p "$folder/maze.exe" | awk '/DLL Name:/ { print $3 }' | tr '\n' ' ')
foreign=$(echo "$dlls" | tr ' ' '\n' | grep -viE '^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|imm32|winmm|version|setupapi|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$' | grep . || true)
[ -z "$foreign" ] && pass "maze.exe imports only system DLLs ($dlls)" || fail "maze.exe needs $foreign"
# (grep reads lines: a PNG signature is matched up to its line feed.)
icons=$(LC_ALL=C grep -oaP '\x89PNG\r$' "$folder/maze.exe" | wc -l)
[ "$icons" = "7" ] && pass "maze.exe carries the icon in 7 sizes" || fail "maze.exe holds $icons PNG pictures"

# The pixels of PNG file $1 as ARGB numbers, one a line, as a window's icon property lists them.
argb_of_png() {
  convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 | awk '{ printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}

# The 32 by 32 picture of the icon inside maze.exe, as ARGB numbers.
exe_icon_32() {
  local start length
  for start in $(LC_ALL=C grep -obaP '\x89PNG\r$' "$folder/maze.exe" | cut -d: -f1); do
    length=$(tail -c +$((start + 1)) "$folder/maze.exe" | LC_ALL=C grep -obaP 'IEND' | head -n 1 | cut -d: -f1)
    tail -c +$((start + 1)) "$folder/maze.exe" | head -c $((length + 8)) >"$WORK/picture.png"
    if [ "$(identify -format '%wx%h' "$WORK/picture.png" 2>/dev/null)" = "32x32" ]; then
      argb_of_png "$WORK/picture.png"
      return
    fi
  done
}

# The 32 by 32 picture of window $1's icon, as ARGB numbers.
window_icon_32() {
  xprop -id "$1" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON | tr -d ' ' | tr ',=' '\n\n' | sed 1d |
    awk 'left == 0 { if (width == "") { width = $1; next } height = $1; left = width * height; keep = width == 32 && height == 32; width = ""; next }
         { left--; if (keep) print }'
}

# Runs the Windows game in a fresh copy of the unpacked folder with the arguments.
start_windows() {
  MAZE=$launcher
  start_maze "$(make_workdir "$folder")" "$@"
}

# Standard output without the driver's description (which names the system's OpenGL) and line ends.
portable_output() {
  tr -d '\r' <"$1" | grep -vE '^(Vendor|Renderer|Version|GLSL version): '
}

# Every line of the last run's output ends in CR LF, as the Windows C runtime writes a line break.
expect_windows_line_ends() {
  local lines crlf
  lines=$(wc -l <"$WORK/out")
  crlf=$(grep -c $'[^\r]\r$\|^\r$' "$WORK/out")
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] && pass "$1: every line ends in CR LF" ||
    fail "$1: $crlf of $lines lines end in a single CR LF"
}

# The default maze in a maximized window; Escape ends it.
start_windows
if wait_window; then
  sleep 1
  window_icon_32 "$WID" >"$WORK/window-icon"
  exe_icon_32 >"$WORK/exe-icon"
  [ -s "$WORK/exe-icon" ] && cmp -s "$WORK/window-icon" "$WORK/exe-icon" &&
    pass "the window shows the icon inside maze.exe" || fail "the window's icon is not the game's"
  xdotool key Escape
  status=$(wait_exit 30)
  [ "$status" = "0" ] && pass "the default maze starts and Escape ends it with status 0" ||
    fail "default maze: status $status"
  grep -q $'^Row 20: WWWWWWWWWWWWWWWWWWWWW\r$' "$WORK/out" && pass "the default maze's rows are echoed" ||
    fail "no echo of map2.txt"
  grep -q $'^This is a game made by Varnick for Quellan at the University of Tessmoor.\r$' "$WORK/out" &&
    grep -q $'^F11 - Fullscreen\r$' "$WORK/out" && pass "the banner is printed" || fail "no banner"
  expect_windows_line_ends "default maze"
else
  fail "no window for the default maze: $(head -c 300 "$WORK/out" "$WORK/err")"
fi
stop_maze

# A corridor whose lines end in CR LF and whose comment holds a Ctrl-Z byte: read in binary mode, it
# loads as on Linux (text mode would stop reading at that byte). Holding W wins it.
corridor=$'9 3\r\n# the corridor \x1a\r\nWWWWWWWWW\r\nWS00000GW\r\nWWWWWWWWW\r\n'
win_corridor() {
  local dir
  dir=$(make_workdir "$folder")
  printf '%s' "$corridor" >"$dir/corridor.txt"
  start_maze "$dir" -w 640x360 -m corridor.txt
  if wait_window; then
    xdotool keydown w
    RESULT=$(wait_exit 120)
    xdotool keyup w
  else
    RESULT="no window"
  fi
  stop_maze
}
MAZE=$launcher
win_corridor
[ "$RESULT" = "0" ] && pass "holding W wins the corridor with status 0" || fail "corridor run: $RESULT"
[ "$(tail -n 1 "$WORK/out")" = $'Congratulations! You successfully completed the maze!\r' ] &&
  pass "the congratulation is printed last" || fail "last line: $(tail -n 1 "$WORK/out")"
expect_windows_line_ends "the corridor"
cp "$WORK/out" "$WORK/windows-out"

MAZE=$LINUX_MAZE
win_corridor
[ "$RESULT" = "0" ] || fail "the Linux game did not win the corridor: $RESULT"
if diff <(portable_output "$WORK/windows-out") <(portable_output "$WORK/out") >"$WORK/diff"; then
  pass "Windows and Linux print the same lines for the corridor"
else
  fail "the Windows output differs from the Linux output:"
  head -n 20 "$WORK/diff"
fi

# A map whose name is not ASCII opens, given on the command line as UTF-8.
dir=$(make_workdir "$folder")
printf '%s' "$corridor" >"$dir/labyrinthe-été.txt"
MAZE=$launcher
start_maze "$dir" -w 640x360 -m labyrinthe-été.txt
if wait_window; then
  xdotool key Escape
  status=$(wait_exit 30)
  [ "$status" = "0" ] && grep -q $'^Row 1: WS00000GW\r$' "$WORK/out" &&
    pass "labyrinthe-été.txt opens and plays" || fail "labyrinthe-été.txt: status $status"
else
  fail "no window for labyrinthe-été.txt: $(tail -n 2 "$WORK/out")"
fi
stop_maze

# Errors stop the game with their message and status 1: missing maps (the name printed as given) and
# an unknown option (the usage text, then an empty line).
usage=$'Usage:\n-w \'width\'x\'height\'\n   Example: -w 800x600\n-m map\n   This map must be in the root of the directory the game\'s being run from.\n   Example: -m map1.txt'
missing=("a missing map|missing.txt|Failed to open file \"missing.txt\". Exiting."
  "a missing map with a UTF-8 name|absent-été.txt|Failed to open file \"absent-été.txt\". Exiting.")
for case in "${missing[@]}"; do
  IFS='|' read -r what map expected <<<"$case"
  start_windows -w 320x240 -m "$map"
  status=$(wait_exit 60)
  last=$(tail -n 1 "$WORK/out" | tr -d '\r')
  [ "$status" = "1" ] && [ "$last" = "$expected" ] && pass "$what: '$last', status 1" ||
    fail "$what: status $status, last line '$last'"
  stop_maze
done
start_windows -q
status=$(wait_exit 60)
[ "$status" = "1" ] && [ "$(tr -d '\r' <"$WORK/out")" = "$usage" ] && pass "an unknown option: the usage text, status 1" ||
  fail "unknown option: status $status, output $(head -c 200 "$WORK/out")"
[ "$(grep -c $'\r$' "$WORK/out")" = "7" ] || fail "the usage text's 7 lines do not end in CR LF"
stop_maze

# The map tools in the zip: a maze written by mapgen.exe (its lines end in CR LF) is solvable for
# mapcheck.exe, and autoplay.exe wins the first maze in the game itself.
dir=$(make_workdir "$folder")
(cd "$dir" && timeout 60 wine ./mapgen.exe --size 15 --doors 2 --seed 3 >generated.txt) &&
  (cd "$dir" && timeout 60 wine ./mapcheck.exe generated.txt >"$WORK/check.txt") &&
  grep -q $'^generated.txt: solvable in [0-9]* steps\r$' "$WORK/check.txt" &&
  pass "mapcheck.exe solves a maze from mapgen.exe" ||
  fail "mapgen.exe and mapcheck.exe: $(tail -n 2 "$WORK/check.txt" 2>/dev/null)"
(cd "$dir" && timeout 120 wine ./autoplay.exe map1.txt >"$WORK/autoplay.txt") &&
  grep -q '^map1.txt: won after' "$WORK/autoplay.txt" && pass "autoplay.exe wins map1.txt" ||
  fail "autoplay.exe: $(head -n 1 "$WORK/autoplay.txt")"

wineserver -w
finish
