# Wine for the Windows tests: its prefix kept in ~/.cache/maze/wine (MAZE_WINEPREFIX moves it), quiet, and
# made ready. Source this after lib.sh.
export WINEPREFIX=${MAZE_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/maze/wine}
export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines, which the game does not use; and no menu entries
# of the user's desktop made from the Start menu the installer writes into.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine hands the program its command line, converted from the locale's character set: UTF-8.
export LC_ALL=C.UTF-8
# A Windows program's first window can take Wine much longer on a busy machine than a Linux one takes:
# half a minute when Wine's server starts again on a two-core machine loaded twenty-fold.
WINDOW_WAIT=120

mkdir -p "$WINEPREFIX"
# Runs sharing a prefix take turns: one wineserver serves every program of a prefix, so another run's
# `wineserver -w` or -k would reach this one's games.
exec 8>"$WINEPREFIX.lock"
flock 8
wine wineboot --init >/dev/null 2>&1
wineserver -w

# The Windows path of Unix path $1.
windows_path() {
  winepath -w "$1" 2>/dev/null
}
