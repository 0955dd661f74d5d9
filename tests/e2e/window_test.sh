# The window, the clear colour, quitting on Escape's release, the window size option and usage errors.
source "$(dirname "$0")/lib.sh"

dir=$(make_workdir)

# A two-cell map whose corners of view look past every tile: the top corners show the clear colour.
printf '1 2\nS\nG\n' >"$dir/clear.txt"

start_maze "$dir" -w 320x240 -m clear.txt
if wait_window; then
  size=$(xwininfo -id "$WID" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
  [ "$size" = "320x240" ] && pass "window is 320x240" || fail "window size $size, expected 320x240"
  sleep 0.5
  screenshot "$WORK/clear.png"
  colour=$(pixel "$WORK/clear.png" 2 2)
  [ "$colour" = "srgb(51,102,204)" ] && pass "clear colour shows" || fail "pixel (2,2) is $colour"
  xdotool keydown Escape
  sleep 0.5
  [ "$(wait_exit 1)" = "running" ] && pass "pressing Escape alone does not quit" || fail "quit on Escape press"
  xdotool keyup Escape
  status=$(wait_exit 10)
  [ "$status" = "0" ] && pass "releasing Escape quits with status 0" || fail "status after Escape release: $status"
  grep -q "^Renderer: " "$WORK/out" && pass "driver lines printed" || fail "no driver lines"
  grep -q "^F11 - Fullscreen$" "$WORK/out" && pass "banner printed" || fail "no banner"
else
  fail "no window for -w 320x240"
fi
stop_maze

start_maze "$dir" -w 010x010 -m clear.txt
if wait_window; then
  size=$(xwininfo -id "$WID" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
  [ "$size" = "8x8" ] && pass "-w 010x010 gives an 8x8 window" || fail "window size $size, expected 8x8"
else
  fail "no window for -w 010x010"
fi
stop_maze

usage=$'Usage:\n-w \'width\'x\'height\'\n   Example: -w 800x600\n-m map\n   This map must be in the root of the directory the game\'s being run from.\n   Example: -m map1.txt\n'
for args in "-w 800" "-w 800x" "-w x600" "-q" "-" "-w"; do
  # shellcheck disable=SC2086
  (cd "$dir" && DISPLAY= timeout 10 "$MAZE" $args) >"$WORK/usage" 2>&1
  status=$?
  expected=$(printf '%s\n' "$usage")
  if [ "$status" = "1" ] && [ "$(cat "$WORK/usage")" = "$expected" ]; then
    pass "'$args' prints the usage text and exits 1"
  else
    fail "'$args': status $status, output: $(head -c 300 "$WORK/usage")"
  fi
done
if xdotool search --onlyvisible --name "My OpenGL Program" >/dev/null 2>&1; then
  fail "a usage error opened a window"
fi

finish
