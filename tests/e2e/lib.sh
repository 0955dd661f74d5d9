# Shared helpers for the end-to-end tests: each test runs the real game on its own virtual display and
# drives it with real X input events. Source this file with the game's path and the data folder as $1, $2.
set -u

MAZE=$(realpath "$1")
DATA=$(realpath "$2")

# Each test script gets a fresh virtual display of its own.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-display.sh"
virtual_display_start 1920x1080x24 || exit 1

WORK=$(mktemp -d)
trap 'pkill -P $$ 2>/dev/null; rm -rf "$WORK"; virtual_display_stop' EXIT
failures=0
MAZE_PID=""
WID=""

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# A working folder holding every file of folder $1 (the data folder when none is given), where a test may
# change what it likes.
make_workdir() {
  local dir
  dir=$(mktemp -d -p "$WORK")
  cp -r "${1:-$DATA}"/. "$dir"/
  echo "$dir"
}

# Starts the game in folder $1 with the remaining arguments; its output goes to $WORK/out and $WORK/err,
# its exit status to $WORK/status when it ends.
start_maze() {
  local dir=$1
  shift
  rm -f "$WORK/status"
  (
    cd "$dir" && "$MAZE" "$@" >"$WORK/out" 2>"$WORK/err"
    echo $? >"$WORK/status"
  ) &
  MAZE_PID=$!
}

# Waits for the game's window (WINDOW_WAIT seconds at most, 20 by default) and gives it the keyboard;
# sets WID. Debian's xdotool dies on an X error (BadWindow) when a window vanishes while its search walks
# the display's windows, as Wine's short-lived GL probe windows do around a game's start and a window
# being torn down does: a failed search is not an answer, so searches go on, at xdotool's own pace for
# --sync, until the time is up. The last one's complaint stays in $WORK/search.err.
wait_window() {
  local deadline=$(($(now_us) + ${WINDOW_WAIT:-20} * 1000000))
  WID=""
  while :; do
    WID=$(xdotool search --onlyvisible --name "My OpenGL Program" 2>"$WORK/search.err" | head -1)
    [ -n "$WID" ] && break
    [ "$(now_us)" -lt "$deadline" ] || return 1
    sleep 0.5
  done
  xdotool windowfocus --sync "$WID" 2>/dev/null
  sleep 0.3
}

# The wall clock in microseconds (whatever the locale's decimal mark).
now_us() {
  echo "${EPOCHREALTIME//[!0-9]/}"
}

# Waits up to $1 seconds for the game to end; prints its exit status, or "running".
wait_exit() {
  local seconds=$1 i
  for ((i = 0; i < seconds * 10; i++)); do
    if [ -s "$WORK/status" ]; then
      cat "$WORK/status"
      return
    fi
    sleep 0.1
  done
  echo running
}

# What the last run wrote on standard error (file $1 instead), on one line and cut short, for a failure's
# message: a game or a Wine that ends early says why there.
errors_line() {
  echo "standard error: '$(tr -d '\r' <"${1:-$WORK/err}" 2>/dev/null | tr '\n' '|' | head -c 400)'"
}

# Ends the game if it still runs.
stop_maze() {
  pkill -P "$MAZE_PID" 2>/dev/null
  wait "$MAZE_PID" 2>/dev/null
}

# Saves a screenshot of the game's window to $1.
screenshot() {
  import -window "$WID" "$1" 2>/dev/null
}

# Prints the colour of pixel ($2, $3) of image $1 as srgb(r,g,b).
pixel() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info: 2>/dev/null
}

# Ends the test script with a summary line and the status.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
