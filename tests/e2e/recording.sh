# Reading what SDL's disk audio driver recorded of the game: float stereo at 44100 Hz. Source this.
rate=44100

# Levels of the recording $1 in windows of 20 ms, one line each: the time (s), the window's RMS, the RMS
# above 3 kHz (the grit of the footsteps), and the amplitudes at 1568 Hz (the chime's first note) and at
# 180 Hz (the grinding door's buzz), from the mean of the two channels.
scan() {
  od -An -v -t f4 -w8 "$1" | awk -v rate=$rate '
    BEGIN {
      win = int(rate * 0.02); pi = atan2(0, -1)
      w = 2 * pi * 3000 / rate; al = sin(w) / (2 * 0.7071); c = cos(w); a0 = 1 + al
      b0 = (1 + c) / 2 / a0; b1 = -(1 + c) / a0; b2 = b0; a1 = -2 * c / a0; a2 = (1 - al) / a0
      nf = split("1568 180", f, " ")
      for (k = 1; k <= nf; k++) coef[k] = 2 * cos(2 * pi * f[k] / rate)
    }
    {
      x = ($1 + $2) / 2
      all += x * x
      y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2; x2 = x1; x1 = x; y2 = y1; y1 = y
      high += y * y
      for (k = 1; k <= nf; k++) { s = x + coef[k] * s1[k] - s2[k]; s2[k] = s1[k]; s1[k] = s }
      if (++n == win) {
        line = sprintf("%.2f %.5f %.5f", t, sqrt(all / win), sqrt(high / win))
        for (k = 1; k <= nf; k++) {
          p = s1[k] * s1[k] + s2[k] * s2[k] - coef[k] * s1[k] * s2[k]
          line = line sprintf(" %.5f", 2 * sqrt(p > 0 ? p : 0) / win); s1[k] = 0; s2[k] = 0
        }
        print line
        t += win / rate; n = 0; all = 0; high = 0
      }
    }'
}

# Where the game says sound $1 began in the recording, in seconds, one a line, from the standard error of
# a run with MAZE_SOUND_LOG=1: file $2, the last run's by default.
started() {
  awk -v name="$1" -v rate=$rate '$1 == "sound" && $2 == name { printf "%.3f\n", $4 / rate }' "${2:-$WORK/err}"
}

# The lines of standard error file $1 that are not SDL's notes of the window's focus, without the Windows
# line ends.
own_errors() {
  tr -d '\r' <"$1" | grep -v '^INFO: Window focus'
}
