# A virtual X display for the end-to-end tests, the frame-rate benchmark and scripts/play.sh. Source this
# file, then `virtual_display_start [WIDTHxHEIGHTxDEPTH]` (default 1920x1080x24) starts Xvfb on a free
# display number, waits until the display answers and exports DISPLAY (with `set -euo pipefail` or
# without). The server is stopped when the shell that started it ends:
# - by the EXIT trap virtual_display_start sets; a script that sets its own EXIT trap afterwards calls
#   virtual_display_stop in it;
# - and, whatever ends the shell (a kill from a test runner's time limit included), by a watcher that
#   stops the server and removes its files within a second or two of the shell's end.
# The server runs with -noreset: without it, it resets when its last client leaves, and a game started
# during the reset finds no display and exits with -1.

VIRTUAL_DISPLAY_PID=""
VIRTUAL_DISPLAY_DIR=""

# True while process $1 runs (a process that ended but was not reaped yet counts as ended).
virtual_display_alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}

virtual_display_start() {
  local screen=${1:-1920x1080x24} owner=$$ number="" i
  VIRTUAL_DISPLAY_DIR=$(mktemp -d "${TMPDIR:-/tmp}/maze-display.XXXXXX")
  # Started from a subshell, the server and its watcher are no children of this shell, so a plain `wait`
  # or `pkill -P $$` in the script leaves them alone. Xvfb writes its display number to fd 3 once it
  # accepts connections; it chooses a number no other server holds.
  (
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" \
      3>"$VIRTUAL_DISPLAY_DIR/number" </dev/null >"$VIRTUAL_DISPLAY_DIR/log" 2>&1 &
    server=$!
    echo "$server" >"$VIRTUAL_DISPLAY_DIR/pid"
    (
      while kill -0 "$owner" 2>/dev/null && kill -0 "$server" 2>/dev/null; do sleep 1; done
      kill "$server" 2>/dev/null
      sleep 1
      rm -rf "$VIRTUAL_DISPLAY_DIR"
    ) </dev/null >/dev/null 2>&1 &
  )
  VIRTUAL_DISPLAY_PID=$(cat "$VIRTUAL_DISPLAY_DIR/pid")
  trap virtual_display_stop EXIT

  for ((i = 0; i < 300; i++)); do
    number=$(head -n 1 "$VIRTUAL_DISPLAY_DIR/number" 2>/dev/null || true)
    if [ -n "$number" ] && xdpyinfo -display ":$number" >/dev/null 2>&1; then
      export DISPLAY=":$number"
      # The game and the tools must reach this display, not a desktop's Wayland one.
      unset WAYLAND_DISPLAY
      return 0
    fi
    virtual_display_alive "$VIRTUAL_DISPLAY_PID" || break
    sleep 0.1
  done
  echo "virtual display: Xvfb did not start: $(tail -n 5 "$VIRTUAL_DISPLAY_DIR/log")" >&2
  virtual_display_stop
  return 1
}

virtual_display_stop() {
  local i
  if [ -n "$VIRTUAL_DISPLAY_PID" ]; then
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    for ((i = 0; i < 50; i++)); do
      virtual_display_alive "$VIRTUAL_DISPLAY_PID" || break
      sleep 0.1
    done
    VIRTUAL_DISPLAY_PID=""
  fi
  if [ -n "$VIRTUAL_DISPLAY_DIR" ]; then
    rm -rf "$VIRTUAL_DISPLAY_DIR"
    VIRTUAL_DISPLAY_DIR=""
  fi
}
