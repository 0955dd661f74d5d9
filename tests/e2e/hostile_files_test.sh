# Files and machines no one here prepared: a missing or hostile image names the file, maps with a negative
# size meet the ordinary checks, running out of memory ends with one line, and no display ends at once.
source "$(dirname "$0")/lib.sh"

# Runs the game in folder $1 with the remaining arguments; output in $WORK/out, status in $STATUS.
run_in() {
  local dir=$1
  shift
  (cd "$dir" && timeout 60 "$MAZE" -w 64x48 "$@") >"$WORK/out" 2>"$WORK/err"
  STATUS=$?
}

# Checks that the last run ended with status $1 and printed $2 as its last line.
expect_end() {
  local status=$1 line=$2 what=$3
  local last
  last=$(tail -n 1 "$WORK/out")
  if [ "$STATUS" = "$status" ] && [ "$last" = "$line" ]; then
    pass "$what: '$line', status $status"
  else
    fail "$what: status $STATUS, last line '$last'"
  fi
}

dir=$(make_workdir)
rm "$dir/stone_wall.bmp"
run_in "$dir"
expect_end 1 'Error: "Couldn'"'"'t open stone_wall.bmp"' "a missing image"

# A 54-byte image declaring 60000 by 60000 pixels is refused from its header alone.
dir=$(make_workdir)
printf 'BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x60\xea\x00\x00\x60\xea\x00\x00\x01\x00\x18\x00' >"$dir/stone_floor.bmp"
head -c 24 /dev/zero >>"$dir/stone_floor.bmp"
run_in "$dir"
last=$(tail -n 1 "$WORK/out")
if [ "$STATUS" = "1" ] && [[ "$last" == 'Error: "stone_floor.bmp declares 60000x60000 pixels, more than the largest texture of '* ]]; then
  pass "a huge declared image size: '$last', status 1"
else
  fail "a huge declared image size: status $STATUS, last line '$last'"
fi

# Maps with a negative size: no row is -3 wide and no count of rows is -2.
dir=$(make_workdir)
printf -- '-3 2\nW0W\nWSW\n' >"$dir/negative-width.txt"
printf -- '3 -2\nW0W\nWSW\n' >"$dir/negative-height.txt"
printf -- '-3 0\n' >"$dir/negative-empty.txt"
run_in "$dir" -m negative-width.txt
expect_end 1 "Row 0 of map had incorrect width of 3" "a map of width -3"
[ "$(head -n -1 "$WORK/out" | grep -c '^Row ')" = "1" ] && pass "its one row is echoed first" ||
  fail "rows echoed: $(grep '^Row ' "$WORK/out")"
run_in "$dir" -m negative-height.txt
expect_end 1 "Map had incorrect height of 2" "a map of height -2"
run_in "$dir" -m negative-empty.txt
expect_end 1 "Can't get spawn position when we don't have a spawn..." "a map of width -3 without rows"

# A 2000 by 2000 map needs far more memory than the game may have here.
dir=$(make_workdir)
awk 'BEGIN { print "2000 2000"; row = sprintf("%2000s", ""); gsub(/ /, "0", row);
             for (j = 0; j < 2000; j++) print (j == 0 ? "S" substr(row, 2, 1998) "G" : row) }' >"$dir/huge.txt"
(cd "$dir" && ulimit -v 3000000 && timeout 120 "$MAZE" -w 64x48 -m huge.txt) >"$WORK/out" 2>"$WORK/err"
STATUS=$?
expect_end 1 "Ran out of memory. Exiting..." "running out of memory"

# No display: DISPLAY names no server, no Wayland, no driver asked for.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
dir=$(make_workdir)
start=$(date +%s)
(cd "$dir" && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$display" timeout 30 "$MAZE" -w 64x48) \
  >"$WORK/out" 2>"$WORK/err"
STATUS=$?
seconds=$(($(date +%s) - start))
expect_end 255 "ERROR: No display found to open the game's window on." "no display"
[ "$seconds" -le 5 ] && pass "no display ends within $seconds s" || fail "no display took $seconds s"
grep -q "This is a game made by" "$WORK/out" && fail "the banner was printed without a display"

finish
