# What the game sounds like, recorded: SDL's disk audio driver writes the game's output (float stereo at
# 44100 Hz) to a file while real key events walk a corridor with a key and its door to the crystal.
# MAZE_SOUND_LOG=1 notes each sound the game starts and where it begins in that file; the recording must
# hold each of them there (steps, the chime, the grinding door), the steps a stride apart, and nothing
# may change what the game prints: a run whose audio cannot open, or whose sound file is missing, plays and
# ends the same, silently, with one line on standard error. M and MAZE_MUTE silence the output.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/recording.sh"

dir=$(make_workdir)
printf '11 3\nWWWWWWWWWWW\nWS0a00A00GW\nWWWWWWWWWWW\n' >"$dir/walk.txt"
# Each stride of 0.9 at 0.05 a frame (two updates of 0.025) is a footstep every 18 frames of walking.
stride_frames=18

# Plays walk.txt holding W until the game ends; the run's stdout, stderr and status are kept as $1.*.
walk_run() {
  local name=$1
  start_maze "$dir" -w 1280x720 -m walk.txt
  if ! wait_window; then
    fail "$name: no window"
    stop_maze
    return
  fi
  sleep 4 # keys cannot be taken in the game's first 3.5 seconds
  xdotool keydown w
  wait_exit 300 >"$WORK/$name.status"
  xdotool keyup w
  stop_maze
  cp "$WORK/out" "$WORK/$name.out"
  cp "$WORK/err" "$WORK/$name.err"
}

# --- The recorded walk.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/walk.raw" MAZE_SOUND_LOG=1 MAZE_FRAME_LOG=1 walk_run recorded
[ "$(cat "$WORK/recorded.status")" = "0" ] && pass "recorded: the walk wins with status 0" ||
  fail "recorded: ended with $(cat "$WORK/recorded.status")"
own_errors "$WORK/recorded.err" | grep -q '^Sound is off' && fail "recorded: $(grep '^Sound is off' "$WORK/recorded.err")"
scan "$WORK/walk.raw" >"$WORK/walk.levels"

# Each logged start must show in the recording where it was logged: a rise of column $2 above $3 within
# a few windows of the logged place (the device's buffers and a busy machine move a start by a window or
# two). Prints how many of the starts of sound $1 are not heard.
unheard() {
  local sound=$1 column=$2 level=$3
  started "$sound" | while read -r at; do
    awk -v at="$at" -v c="$column" -v level="$level" '
      $1 >= at - 0.041 && $1 <= at + 0.061 && $c > level { heard = 1 }
      END { if (!heard) print at }' "$WORK/walk.levels"
  done | wc -l
}

steps=$( (started step-left; started step-right) | wc -l)
missing=$(unheard step-left 3 0.01)
missing=$((missing + $(unheard step-right 3 0.01)))
# A footstep's grit is short and soft: one of them may drown under the chime or the door's grinding.
[ "$steps" -ge 4 ] && [ "$missing" -le 1 ] && pass "recorded: $((steps - missing)) of $steps footsteps are heard where the game started them" ||
  fail "recorded: $steps footsteps started, $missing not heard in the recording"

# Between two footsteps the player walks a stride: count the frames shown between them, away from the door.
paces=$(awk -v stride=$stride_frames '
  /^frame / { frames++ }
  /^sound step-/ { if (last) print frames - last; last = frames }' "$WORK/recorded.err" | sort -n | uniq -c | sort -rn | head -1)
common=$(echo "$paces" | awk '{print $2}')
[ -n "$common" ] && [ $((common - stride_frames)) -ge -1 ] && [ $((common - stride_frames)) -le 1 ] &&
  pass "recorded: a footstep every $common frames of walking" || fail "recorded: footsteps every ${common:-?} frames, not $stride_frames"

chime=$(started chime)
if [ "$(echo "$chime" | grep -c .)" = "1" ]; then
  heard=$(unheard chime 4 0.05)
  # Before it, the note is taken as heard from the level the ringing is measured at: a footstep's noise
  # alone reaches 0.02 at 1568 Hz in some windows.
  before=$(awk -v at="$chime" '$1 < at - 0.041 && $4 > 0.03' "$WORK/walk.levels" | wc -l)
  ringing=$(awk -v at="$chime" '$1 >= at && $1 < at + 0.3 && $4 > 0.03' "$WORK/walk.levels" | wc -l)
  [ "$heard" = "0" ] && [ "$before" = "0" ] && [ "$ringing" -ge 12 ] &&
    pass "recorded: the chime rings when the key is taken, not before" ||
    fail "recorded: chime at $chime: unheard $heard, heard before $before windows, ringing $ringing windows"
else
  fail "recorded: the key was taken $(echo "$chime" | grep -c .) times"
fi

grind=$(started grind)
if [ "$(echo "$grind" | grep -c .)" = "1" ]; then
  before=$(awk -v at="$grind" '$1 < at - 0.021 && $5 > 0.02' "$WORK/walk.levels" | wc -l)
  grinding=$(awk -v at="$grind" '$1 >= at && $1 < at + 0.5 && $5 > 0.02' "$WORK/walk.levels" | wc -l)
  last=$(tail -n 1 "$WORK/walk.levels" | awk '{print $1}')
  after=$(awk -v end="$last" '$1 > end - 0.5 && $5 > 0.02' "$WORK/walk.levels" | wc -l)
  [ "$before" = "0" ] && [ "$grinding" -ge 6 ] && [ "$after" = "0" ] &&
    pass "recorded: the door grinds while it shrinks, and only then" ||
    fail "recorded: grinding at $grind: $before windows before, $grinding in its first half second, $after at the end"
else
  fail "recorded: the door opened $(echo "$grind" | grep -c .) times"
fi

# --- A run whose audio cannot open: the same game, silent, one line on standard error.
SDL_AUDIODRIVER=no-such-driver walk_run silent
[ "$(cat "$WORK/silent.status")" = "0" ] && pass "no audio: the walk wins with status 0" ||
  fail "no audio: ended with $(cat "$WORK/silent.status")"
cmp -s "$WORK/recorded.out" "$WORK/silent.out" && pass "no audio: standard output is the recorded run's, byte for byte" ||
  fail "no audio: standard output differs from the recorded run's"
[ "$(own_errors "$WORK/silent.err" | wc -l)" = "1" ] && own_errors "$WORK/silent.err" | grep -q '^Sound is off: ' &&
  pass "no audio: one line on standard error: $(own_errors "$WORK/silent.err")" ||
  fail "no audio: standard error: $(head -c 300 "$WORK/silent.err")"

# --- A sound file missing: the game plays silently and says which.
quiet=$(make_workdir)
rm "$quiet/sounds/chime.wav"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/missing.raw" start_maze "$quiet" -w 320x240
if wait_window; then
  sleep 1
  xdotool key Escape
  status=$(wait_exit 20)
  [ "$status" = "0" ] && [ "$(own_errors "$WORK/err" | wc -l)" = "1" ] &&
    own_errors "$WORK/err" | grep -q '^Sound is off: .*sounds/chime.wav' &&
    pass "a sound file missing: silent play, one line naming it, status 0 on Escape" ||
    fail "a sound file missing: status $status, standard error: $(head -c 300 "$WORK/err")"
else
  fail "a sound file missing: no window"
fi
stop_maze

# --- M and MAZE_MUTE: exact silence while muted, the crystal's hum while not. Prints, for the recording
# $1, one letter a half second, the first and the last left out: s silent, h heard.
stretches() {
  scan "$1" | awk '{ second = int($1 / 0.5); if ($2 > 0) heard[second] = 1; if (second > last) last = second }
    END { for (s = 1; s < last; s++) printf "%s", heard[s] ? "h" : "s"; print "" }'
}

# Starts the game recording into $1 with the remaining environment, waits $2 seconds, presses M, waits,
# presses M again, waits and quits.
mute_run() {
  local raw=$1
  shift
  env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" "$@" "$MAZE" -w 320x240 -m walk.txt >/dev/null 2>&1 &
  local pid=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "My OpenGL Program" 2>/dev/null | head -1)
  xdotool windowfocus --sync "$wid" 2>/dev/null
  sleep 2
  xdotool key m
  sleep 2
  xdotool key m
  sleep 2
  xdotool key Escape
  wait "$pid"
}

(cd "$dir" && mute_run "$WORK/toggle.raw")
pattern=$(stretches "$WORK/toggle.raw")
[[ "$pattern" =~ ^h+s+h+$ ]] && pass "M silences the game and M again brings the sound back ($pattern)" ||
  fail "pressing M twice: heard (h) and silent (s) half seconds: $pattern"
(cd "$dir" && mute_run "$WORK/muted.raw" MAZE_MUTE=1)
pattern=$(stretches "$WORK/muted.raw")
[[ "$pattern" =~ ^s+h+s+$ ]] && pass "MAZE_MUTE=1 starts silent, and M unmutes ($pattern)" ||
  fail "MAZE_MUTE=1 then M twice: heard (h) and silent (s) half seconds: $pattern"

finish
