# The Windows zip, unpacked and played: maze.exe from the unpacked folder under Wine on a virtual display,
# driven with real X key events as the game on Linux is. Usage: windows_test.sh GAME DATA ZIP, GAME and
# DATA being the Linux game and its data folder, whose output the Windows game's is compared with.
# Run by scripts/test.sh after scripts/build-windows.sh.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/recording.sh"

ZIP=$(realpath "$3")
LINUX_MAZE=$MAZE
source "$(dirname "$0")/wine.sh"

unzip -q "$ZIP" -d "$WORK/unzipped"
folder=$(find "$WORK/unzipped" -mindepth 1 -maxdepth 1 -type d)
launcher=$WORK/maze-wine
printf '#!/usr/bin/env bash\nexec wine ./maze.exe "$@"\n' >"$launcher"
chmod +x "$launcher"

# The unpacked folder: the programs, the data beside them, the texts with Windows line ends.
expected="LICENSE.txt README.txt autoplay.exe map1.txt map2.txt map3.txt mapcheck.exe mapgen.exe maze.exe
models/cube.txt models/goal_crystal.obj models/knot.txt models/mjolnir.obj models/sphere.txt
sounds/bump.wav sounds/chime.wav sounds/clink.wav sounds/drone.wav sounds/fanfare.wav sounds/grind.wav sounds/hum.wav
sounds/jump.wav sounds/land.wav sounds/step-left.wav sounds/step-right.wav stone_floor.bmp stone_wall.bmp textured-Fragment.glsl
textured-Vertex.glsl"
listed=$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$listed" = "$(echo $expected) " ] && pass "the zip holds one folder with the programs, data and texts" ||
  fail "the zip's folder holds: $listed"
for text in README.txt LICENSE.txt; do
  lines=$(wc -l <"$folder/$text")
  crlf=$(grep -c $'\r$' "$folder/$text")
  [ "$lines" -gt 0 ] && [ "$lines" = "$crlf" ] && pass "$text has Windows line ends" ||
    fail "$text: $crlf of $lines lines end in CR LF"
done
for data in map2.txt stone_wall.bmp models/mjolnir.obj textured-Vertex.glsl sounds/chime.wav; do
  cmp -s "$DATA/$data" "$folder/$data" || fail "$data differs from the game's data"
done

# maze.exe needs no DLL but Windows' own, and carries the icon's seven pictures.
dlls=$(x86_64-w64-mingw32-objdump -p "$folder/maze.exe" | awk '/DLL Name:/ { print $3 }' | tr '\n' ' ')
foreign=$(echo "$dlls" | tr ' ' '\n' | grep -viE '^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|imm32|winmm|version|setupapi|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$' | grep . || true)
[ -z "$foreign" ] && pass "maze.exe imports only system DLLs ($dlls)" || fail "maze.exe needs $foreign"
# (grep reads lines: a PNG signature is matched up to its line feed.)
icons=$(LC_ALL=C grep -oaP '\x89PNG\r$' "$folder/maze.exe" | wc -l)
[ "$icons" = "7" ] && pass "maze.exe carries the icon in 7 sizes" || fail "maze.exe holds $icons PNG pictures"

# Every program says what it is (Explorer's Properties, Details) and carries its manifest: aware of each
# monitor's scale, UTF-8 as its code page, the Windows versions it was written for.
version=$(basename "$ZIP" | sed 's/^maze-\(.*\)-windows-x64\.zip$/\1/')
# The value of the string named $2 in the version information of program $1.
version_value() {
  wrestool -x --raw -t16 "$1" | iconv -f UTF-16LE -t UTF-8 -c | tr '\0' '\n' | grep -a . |
    awk -v key="$2" 'found { print; exit } substr($0, length($0) - length(key) + 1) == key { found = 1 }'
}
# The settings of the manifest in program $1 that matter here, one line; "malformed" when it is not XML.
manifest_settings() {
  wrestool -x --raw -t24 -n1 "$1" | python3 -c '
import sys, xml.dom.minidom
try:
    d = xml.dom.minidom.parseString(sys.stdin.buffer.read())
except Exception:
    print("malformed"); sys.exit()
text = lambda tag: ",".join(e.firstChild.data for e in d.getElementsByTagName(tag))
print("dpiAware=%s dpiAwareness=%s activeCodePage=%s supportedOS=%d" % (text("dpiAware"), text("dpiAwareness"),
      text("activeCodePage"), len(d.getElementsByTagName("supportedOS"))))'
}
programs=("maze|Maze, a first-person 3D maze game" "mapcheck|Maze map checker" "mapgen|Maze map generator"
  "autoplay|Maze map autoplayer")
for program in "${programs[@]}"; do
  IFS='|' read -r name description <<<"$program"
  exe=$folder/$name.exe
  got="$(version_value "$exe" ProductName), $(version_value "$exe" ProductVersion), $(version_value "$exe" FileVersion), $(version_value "$exe" FileDescription), $(version_value "$exe" OriginalFilename)"
  [ "$got" = "Maze, $version, $version, $description, $name.exe" ] && pass "$name.exe: version information" ||
    fail "$name.exe: version information: $got"
  settings=$(manifest_settings "$exe")
  [ "$settings" = "dpiAware=true/pm dpiAwareness=PerMonitorV2,PerMonitor activeCodePage=UTF-8 supportedOS=4" ] &&
    pass "$name.exe: manifest" || fail "$name.exe: manifest: $settings"
done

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
    fail "default maze: status $status, $(errors_line)"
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
    RESULT="no window, $(errors_line)"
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

# Sound under Wine, which has no sound card here. SDL's disk driver records the game into a file while W
# is held down a corridor with a key and its door to the crystal, and MAZE_SOUND_LOG=1 says where in that
# file the key's chime begins. A muted run records exact silence; one whose audio driver cannot open
# plays silently and says so in one line on standard error. What the game prints, and its status, are the
# same in all three.
walk=$'11 3\r\nWWWWWWWWWWW\r\nWS0a00A00GW\r\nWWWWWWWWWWW\r\n'
# Plays the walk under Wine holding W until the game ends, with the caller's environment (which Wine hands
# on to maze.exe); keeps the run's output, errors, status and recording as $WORK/$1.out, .err, .status, .raw.
walk_windows() {
  local name=$1 dir
  dir=$(make_workdir "$folder")
  printf '%s' "$walk" >"$dir/walk.txt"
  start_maze "$dir" -w 640x360 -m walk.txt
  if wait_window; then
    sleep 4 # keys cannot be taken in the game's first 3.5 seconds
    xdotool keydown w
    wait_exit 120 >"$WORK/$name.status"
    xdotool keyup w
  else
    echo "no window" >"$WORK/$name.status"
  fi
  stop_maze
  cp "$WORK/out" "$WORK/$name.out"
  cp "$WORK/err" "$WORK/$name.err"
  [ ! -f "$dir/walk.raw" ] || mv "$dir/walk.raw" "$WORK/$name.raw"
}
MAZE=$launcher
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=walk.raw MAZE_SOUND_LOG=1 walk_windows recorded
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=walk.raw MAZE_MUTE=1 walk_windows muted
SDL_AUDIODRIVER=nosuchdriver walk_windows nodevice
for run in recorded muted nodevice; do
  [ "$(cat "$WORK/$run.status")" = "0" ] && [ "$(tail -n 1 "$WORK/$run.out")" = $'Congratulations! You successfully completed the maze!\r' ] &&
    pass "sound, $run: the walk is won with status 0" || fail "sound, $run: ended with $(cat "$WORK/$run.status"), $(errors_line "$WORK/$run.err")"
done
for run in recorded nodevice; do
  cmp -s "$WORK/muted.out" "$WORK/$run.out" && pass "sound, $run: standard output is the muted run's, byte for byte" ||
    fail "sound, $run: standard output differs from the muted run's"
done

own_errors "$WORK/recorded.err" | grep -q '^Sound is off' && fail "sound, recorded: $(own_errors "$WORK/recorded.err" | grep '^Sound is off')"
: >"$WORK/recorded.levels"
[ ! -s "$WORK/recorded.raw" ] || scan "$WORK/recorded.raw" >"$WORK/recorded.levels"
heard=$(awk '$2 > 0.005' "$WORK/recorded.levels" | wc -l)
[ "$heard" -ge 25 ] && pass "sound, recorded: the walk is heard ($heard windows of 20 ms above the floor)" ||
  fail "sound, recorded: $heard windows of 20 ms heard in a recording of $(stat -c %s "$WORK/recorded.raw" 2>/dev/null || echo no) bytes"
# The chime's note rings for most of the 0.3 s from the logged start and not before the key is taken; the
# margins leave room for a start a few windows off its logged place on a slow run.
chime=$(started chime "$WORK/recorded.err")
if [ "$(echo "$chime" | grep -c .)" = "1" ]; then
  # Before it, the note is taken as heard from the level the ringing is measured at: a footstep's noise
  # alone reaches 0.02 at 1568 Hz in some windows.
  before=$(awk -v at="$chime" '$1 < at - 0.1 && $4 > 0.03' "$WORK/recorded.levels" | wc -l)
  ringing=$(awk -v at="$chime" '$1 >= at - 0.1 && $1 < at + 0.4 && $4 > 0.03' "$WORK/recorded.levels" | wc -l)
  [ "$before" = "0" ] && [ "$ringing" -ge 12 ] && pass "sound, recorded: the chime rings when the key is taken, not before" ||
    fail "sound, recorded: chime at $chime s: $before windows of it before, $ringing after"
else
  fail "sound, recorded: the key was taken $(echo "$chime" | grep -c .) times: $(head -c 300 "$WORK/recorded.err")"
fi

grind=$(started grind "$WORK/recorded.err")
if [ "$(echo "$grind" | grep -c .)" = "1" ]; then
  grinding=$(awk -v at="$grind" '$1 >= at - 0.1 && $1 < at + 0.5 && $5 > 0.02' "$WORK/recorded.levels" | wc -l)
  [ "$grinding" -ge 6 ] && pass "sound, recorded: the door grinds as it opens" ||
    fail "sound, recorded: grinding at $grind s heard in $grinding windows of its first half second"
else
  fail "sound, recorded: the door opened $(echo "$grind" | grep -c .) times"
fi

# Started muted, the game is silent from its first sample.
loud=$(scan "$WORK/muted.raw" 2>/dev/null | awk '$2 > 0 { printf " %s s", $1 }')
[ -s "$WORK/muted.raw" ] && [ -z "$loud" ] && pass "sound, muted: the recording is silent" ||
  fail "sound, muted: heard at$loud in $(stat -c %s "$WORK/muted.raw" 2>/dev/null || echo no) bytes"
[ "$(own_errors "$WORK/nodevice.err" | wc -l)" = "1" ] && own_errors "$WORK/nodevice.err" | grep -q '^Sound is off: ' &&
  pass "sound, no device: one line on standard error: $(own_errors "$WORK/nodevice.err")" ||
  fail "sound, no device: standard error: $(head -c 300 "$WORK/nodevice.err")"

# A map whose name is not ASCII opens, given on the command line as UTF-8.
dir=$(make_workdir "$folder")
printf '%s' "$corridor" >"$dir/labyrinthe-été.txt"
MAZE=$launcher
start_maze "$dir" -w 640x360 -m labyrinthe-été.txt
if wait_window; then
  xdotool key Escape
  status=$(wait_exit 30)
  [ "$status" = "0" ] && grep -q $'^Row 1: WS00000GW\r$' "$WORK/out" &&
    pass "labyrinthe-été.txt opens and plays" || fail "labyrinthe-été.txt: status $status, $(errors_line)"
else
  fail "no window for labyrinthe-été.txt: $(tail -n 2 "$WORK/out"), $(errors_line)"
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
    fail "$what: status $status, last line '$last', $(errors_line)"
  stop_maze
done
start_windows -q
status=$(wait_exit 60)
[ "$status" = "1" ] && [ "$(tr -d '\r' <"$WORK/out")" = "$usage" ] && pass "an unknown option: the usage text, status 1" ||
  fail "unknown option: status $status, output $(head -c 200 "$WORK/out"), $(errors_line)"
[ "$(grep -c $'\r$' "$WORK/out")" = "7" ] || fail "the usage text's 7 lines do not end in CR LF"
stop_maze

# The map tools in the zip, with maps named in UTF-8 as the game takes them: mapgen.exe writes a maze
# with -o exactly as standard output gets it (its lines end in CR LF), mapcheck.exe finds it solvable,
# and autoplay.exe wins map1.txt and the corridor in the game itself.
dir=$(make_workdir "$folder")
generated=labyrinthe-généré.txt
(cd "$dir" && timeout 60 wine ./mapgen.exe --size 15 --doors 2 --seed 3 -o "$generated" &&
  timeout 60 wine ./mapgen.exe --size 15 --doors 2 --seed 3 >printed.txt)
[ -s "$dir/$generated" ] && cmp -s "$dir/$generated" "$dir/printed.txt" &&
  [ "$(grep -c $'\r$' "$dir/$generated")" = "$(wc -l <"$dir/$generated")" ] &&
  pass "mapgen.exe -o $generated writes what standard output gets, lines ending in CR LF" ||
  fail "mapgen.exe -o $generated: $(ls "$dir" | grep -a labyrinthe)"
(cd "$dir" && timeout 60 wine ./mapcheck.exe "$generated" >"$WORK/check.txt")
grep -q "^$generated: solvable in [0-9]* steps"$'\r$' "$WORK/check.txt" && pass "mapcheck.exe solves $generated" ||
  fail "mapcheck.exe $generated: $(tail -n 2 "$WORK/check.txt")"
printf '%s' "$corridor" >"$dir/labyrinthe-été.txt"
(cd "$dir" && timeout 120 wine ./autoplay.exe map1.txt labyrinthe-été.txt >"$WORK/autoplay.txt")
status=$?
[ "$status" = "0" ] && grep -q '^map1.txt: won after' "$WORK/autoplay.txt" &&
  grep -q '^labyrinthe-été.txt: won after' "$WORK/autoplay.txt" &&
  pass "autoplay.exe wins map1.txt and labyrinthe-été.txt" || fail "autoplay.exe: status $status, $(head -c 300 "$WORK/autoplay.txt")"

# A map as Windows PowerShell's > saves it, in UTF-16: mapcheck.exe says so before the game's message.
{ printf '\xff\xfe'; printf '%s' "$corridor" | iconv -f UTF-8 -t UTF-16LE; } >"$dir/powershell.txt"
(cd "$dir" && timeout 60 wine ./mapcheck.exe powershell.txt >"$WORK/check.txt")
status=$?
[ "$status" = "1" ] && [ "$(head -n 1 "$WORK/check.txt")" = $'powershell.txt: problem: saved as UTF-16: save it as UTF-8\r' ] &&
  pass "mapcheck.exe names a map saved as UTF-16" || fail "UTF-16 map: status $status, $(head -n 2 "$WORK/check.txt")"
(cd "$dir" && timeout 60 wine ./mapgen.exe --help >"$WORK/help.txt")
status=$?
[ "$status" = "0" ] && grep -q '^Usage: mapgen ' "$WORK/help.txt" && pass "mapgen.exe --help: the usage, status 0" ||
  fail "mapgen.exe --help: status $status"

wineserver -w
finish
