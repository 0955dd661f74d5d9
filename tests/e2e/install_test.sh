# Installing: `cmake --install` into a temporary folder and the Debian package, unpacked; each one's
# maze launcher starts the game from a folder holding none of its files, finds a map there or in the
# game's own data, passes the other arguments on and ends with the game's status.
source "$(dirname "$0")/lib.sh"

# The build folder: the nearest folder above the game that holds CMakeCache.txt.
BUILD=$(dirname "$MAZE")
while [ ! -f "$BUILD/CMakeCache.txt" ] && [ "$BUILD" != / ]; do
  BUILD=$(dirname "$BUILD")
done

# Where the player starts: an empty folder but for a map of the player's own under mine/.
PLAY=$(mktemp -d -p "$WORK")
mkdir "$PLAY/mine"
printf '7 3\n# the player'"'"'s own maze\nWWWWWWW\nWS000GW\nWWWWWWW\n' >"$PLAY/mine/own.txt"

# True when the game's output echoes every grid row of map file $1 in order.
echoes_map() {
  local expected
  expected=$(awk 'NR > 1 && !/^#/ && NF { sub(/\r$/, ""); print "Row " n++ ": " $0 }' "$1")
  [ "$(grep '^Row ' "$WORK/out")" = "$expected" ]
}

# Runs the launcher in $MAZE from the player's folder with the given arguments, waits for the window,
# sets SIZE to its size and quits with Escape; sets STATUS to the game's status, or "nowindow".
play_and_quit() {
  start_maze "$PLAY" "$@"
  SIZE=""
  if wait_window; then
    SIZE=$(xwininfo -id "$WID" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
    xdotool key Escape
    STATUS=$(wait_exit 20)
  else
    STATUS=nowindow
  fi
  stop_maze
}

# The four ways of starting the game through launcher $1; $2 names the installation in the messages.
check_launcher() {
  local label=$2 status
  MAZE=$1
  play_and_quit
  status=$STATUS
  if [ "$status" = "0" ] && echoes_map "$DATA/map2.txt"; then
    pass "$label: no arguments plays map2.txt, Escape ends it with 0"
  else
    fail "$label: no arguments: status $status, output: $(tail -n 3 "$WORK/out")"
  fi

  play_and_quit -m map1.txt
  status=$STATUS
  if [ "$status" = "0" ] && echoes_map "$DATA/map1.txt"; then
    pass "$label: -m map1.txt plays the shipped map"
  else
    fail "$label: -m map1.txt: status $status, output: $(tail -n 3 "$WORK/out")"
  fi

  play_and_quit -w 320x240 -m mine/own.txt
  if [ "$STATUS" = "0" ] && [ "$SIZE" = "320x240" ] && echoes_map "$PLAY/mine/own.txt"; then
    pass "$label: -w 320x240 -m mine/own.txt plays the player's map in a 320x240 window"
  else
    fail "$label: -m mine/own.txt: status $STATUS, size ${SIZE:-none}, output: $(tail -n 3 "$WORK/out")"
  fi

  start_maze "$PLAY" -m missing.txt
  status=$(wait_exit 20)
  stop_maze
  if [ "$status" = "1" ] && grep -qxF 'Failed to open file "missing.txt". Exiting.' "$WORK/out"; then
    pass "$label: -m missing.txt gives the game's message and status 1"
  else
    fail "$label: -m missing.txt: status $status, output: $(tail -n 2 "$WORK/out")"
  fi

  (cd "$PLAY" && DISPLAY= timeout 10 "$MAZE" -q) >"$WORK/out" 2>&1
  status=$?
  if [ "$status" = "1" ] && [ "$(head -n 1 "$WORK/out")" = "Usage:" ]; then
    pass "$label: -q gives the usage and status 1"
  else
    fail "$label: -q: status $status, output: $(head -n 2 "$WORK/out")"
  fi
}

# Checks that every path given after folder $1 exists there.
check_files() {
  local root=$1 path missing=""
  shift
  for path in "$@"; do
    [ -e "$root/$path" ] || missing="$missing $path"
  done
  [ -z "$missing" ] && pass "installed files are in place under $root" || fail "missing under $root:$missing"
}

# The icons under share folder $1 have the sizes their folders name.
check_icons() {
  local share=$1 folder size wrong="" found=0
  for folder in "$share"/icons/hicolor/*x*; do
    size=$(identify -format '%wx%h' "$folder/apps/maze.png" 2>/dev/null)
    found=$((found + 1))
    [ "$size" = "$(basename "$folder")" ] || wrong="$wrong $(basename "$folder"):$size"
  done
  [ "$found" -ge 4 ] && [ -z "$wrong" ] && pass "$found icon sizes" || fail "icons: $found sizes, wrong:$wrong"
}

# The build's list of installed files is what a player uninstalls with; installing and packaging here
# rewrite it, so it is put back as it was at the end.
MANIFEST=$BUILD/install_manifest.txt
[ -f "$MANIFEST" ] && cp -p "$MANIFEST" "$WORK/manifest"

# --- cmake --install into a temporary folder, with a prefix holding a blank -------------------------
ROOT=$WORK/root
PREFIX="/opt/maze game"
if DESTDIR=$ROOT cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1; then
  pass "cmake --install"
else
  fail "cmake --install: $(tail -n 5 "$WORK/install.log")"
fi
TOP=$ROOT$PREFIX
check_files "$TOP" games/maze lib/games/maze/maze bin/mapcheck bin/mapgen bin/autoplay share/games/maze/map2.txt \
  share/games/maze/models/cube.txt share/games/maze/stone_wall.bmp share/games/maze/textured-Vertex.glsl \
  share/games/maze/sounds/chime.wav \
  share/applications/maze.desktop share/man/man6/maze.6.gz share/man/man1/mapcheck.1.gz \
  share/man/man1/mapgen.1.gz share/man/man1/autoplay.1.gz share/doc/maze/README.md share/doc/maze/copyright
check_icons "$TOP/share"
if desktop-file-validate "$TOP/share/applications/maze.desktop" >"$WORK/validate" 2>&1 &&
  grep -qxF 'Exec=env MAZE_NO_TERMINAL=1 "/opt/maze game/games/maze"' "$TOP/share/applications/maze.desktop"; then
  pass "the desktop entry is valid and starts the installed launcher"
else
  fail "desktop entry: $(cat "$WORK/validate") $(grep Exec "$TOP/share/applications/maze.desktop")"
fi
if (cd "$PLAY" && "$TOP/bin/mapcheck" mine/own.txt >"$WORK/out" 2>&1); then
  pass "the installed mapcheck runs"
else
  fail "installed mapcheck: $(tail -n 2 "$WORK/out")"
fi
if (cd "$TOP/share/games/maze" && "$TOP/bin/autoplay" map1.txt >"$WORK/out" 2>&1); then
  pass "the installed autoplay wins map1.txt in the installed data folder"
else
  fail "installed autoplay: $(tail -n 2 "$WORK/out")"
fi
check_launcher "$TOP/games/maze" "installed"

# --- the Debian package ---------------------------------------------------------------------------
PKG=$WORK/package
mkdir -p "$PKG"
if (cd "$PKG" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$PKG") >"$WORK/cpack.log" 2>&1; then
  pass "cpack -G DEB"
else
  fail "cpack: $(tail -n 5 "$WORK/cpack.log")"
fi
DEB=$(ls "$PKG"/maze_*.deb 2>/dev/null | head -n 1)
if [ -n "$DEB" ]; then
  dpkg-deb --contents "$DEB" >"$WORK/contents"
  missing=""
  for path in ./usr/games/maze ./usr/lib/games/maze/maze ./usr/bin/mapcheck ./usr/bin/mapgen ./usr/bin/autoplay \
    ./usr/share/games/maze/map1.txt ./usr/share/games/maze/models/knot.txt ./usr/share/games/maze/sounds/hum.wav \
    ./usr/share/applications/maze.desktop ./usr/share/icons/hicolor/48x48/apps/maze.png \
    ./usr/share/man/man6/maze.6.gz ./usr/share/doc/maze/copyright; do
    grep -q " $path\$" "$WORK/contents" || missing="$missing $path"
  done
  [ -z "$missing" ] && pass "the package holds the game, tools, data, entry, icon, pages" ||
    fail "missing from the package:$missing"

  depends=$(dpkg-deb -f "$DEB" Depends)
  if [[ "$depends" == *libsdl2-2.0-0* && "$depends" == *libgl1* && "$depends" != *-dev* ]] &&
    [ "$(dpkg-deb -f "$DEB" Section)" = "games" ]; then
    pass "section games, runtime dependencies only: $depends"
  else
    fail "section $(dpkg-deb -f "$DEB" Section), depends: $depends"
  fi

  if command -v lintian >/dev/null; then
    if lintian --fail-on error "$DEB" >"$WORK/lintian" 2>&1; then
      pass "lintian reports no errors"
    else
      fail "lintian: $(grep -v '^N:' "$WORK/lintian" | head -n 10)"
    fi
  else
    fail "lintian is not installed (bash scripts/setup.sh installs it)"
  fi

  EXTRACT=$WORK/extract
  dpkg-deb -x "$DEB" "$EXTRACT"
  if desktop-file-validate "$EXTRACT/usr/share/applications/maze.desktop" >"$WORK/validate" 2>&1 &&
    grep -qxF 'Exec=env MAZE_NO_TERMINAL=1 /usr/games/maze' "$EXTRACT/usr/share/applications/maze.desktop"; then
    pass "the package's desktop entry is valid and starts /usr/games/maze"
  else
    fail "package desktop entry: $(cat "$WORK/validate")"
  fi
  check_launcher "$EXTRACT/usr/games/maze" "unpacked package"
else
  fail "no package made"
fi

if [ -f "$WORK/manifest" ]; then mv "$WORK/manifest" "$MANIFEST"; else rm -f "$MANIFEST"; fi
finish
