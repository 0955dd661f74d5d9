#!/usr/bin/env bash
# Makes Debian's source packages reachable for `apt-get source`: adds a deb-src entry derived from the
# machine's own Debian package entry (the same mirror, release and signing key, in the same form), so no
# package host is written down here, and updates apt's lists. Needs root (or sudo). Safe to run again: it
# writes the same entry. Called by the build scripts when a needed source package is not known yet.
set -euo pipefail

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# Prints a deb-src entry copying the URIs, signing key and release suite of the machine's own Debian entry
# (deb822 or one-line form), in the same form; prints nothing when there is none.
derived_source_entry() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || return 0
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v suite="$codename" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; uris = ""; suites = ""; signed = ""; enabled = "yes"; field = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^#/) continue
          if (line ~ /^[ \t]/) { if (field == "signed-by") signed = signed "\n" line; continue }
          field = tolower(substr(line, 1, index(line, ":") - 1))
          value = substr(line, index(line, ":") + 1)
          sub(/^[ \t]+/, "", value)
          if (field == "types") types = value
          else if (field == "uris") uris = value
          else if (field == "suites") suites = value
          else if (field == "signed-by") signed = value
          else if (field == "enabled") enabled = tolower(value)
        }
        if (enabled != "no" && (" " types " ") ~ / deb / && (" " suites " ") ~ (" " suite " ") && uris != "") {
          printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n", uris, suite
          if (signed != "") printf "Signed-By: %s\n", signed
          exit
        }
      }' "$file" | grep . && return 0
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk -v suite="$codename" '
      $1 == "deb" {
        options = ""; at = 2
        if ($2 ~ /^\[/) { while ($at !~ /\]$/) { options = options $at " "; at++ } options = options $at " "; at++ }
        if ($(at + 1) == suite) { printf "deb-src %s%s %s main\n", options, $at, suite; exit }
      }' "$file" | grep . && return 0
  done
  return 0
}

entry=$(derived_source_entry)
if [ -z "$entry" ]; then
  echo "debian-source: found no Debian package entry for this release in the apt sources to derive a source entry from" >&2
  exit 1
fi
if [[ $entry == Types:* ]]; then target=/etc/apt/sources.list.d/maze-debian-src.sources; else
  target=/etc/apt/sources.list.d/maze-debian-src.list; fi
echo "debian-source: adding a source entry to $target"
printf '%s\n' "$entry" | $sudo tee "$target" >/dev/null
$sudo apt-get -o DPkg::Lock::Timeout=600 update
