#!/usr/bin/env bash
# Makes Debian's source packages reachable for `apt-get source`: adds a source entry derived from the
# machine's own Debian package entry (the same mirror, release and components), so no package host is
# written down here, and updates apt's lists. Needs root (or sudo). Safe to run again: it writes the same
# entry. Called when a needed source package is not known yet.
set -euo pipefail

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
target=/etc/apt/sources.list.d/maze-debian-src.sources

# The first deb822 stanza of type deb that serves the release itself (not its security suite), with its
# URIs, components and key, turned into a deb-src stanza for the release.
entry=$(awk -v release="$release" '
  function flush() {
    if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " release " ") && uris != "" && !done) {
      printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", uris, release, comps
      if (key != "") printf "Signed-By: %s\n", key
      done = 1
    }
    types = uris = suites = comps = key = ""
  }
  /^[ \t]*#/ { next }
  /^[ \t]*$/ { flush(); next }
  /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0 }
  /^URIs:/ { sub(/^URIs:[ \t]*/, ""); uris = $0 }
  /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
  /^Components:/ { sub(/^Components:[ \t]*/, ""); comps = $0 }
  /^Signed-By:/ { sub(/^Signed-By:[ \t]*/, ""); key = $0 }
  END { flush() }
' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)

# Otherwise a one-line entry of the classic list for the release.
if [ -z "$entry" ] && [ -f /etc/apt/sources.list ]; then
  line=$(awk -v release="$release" '$1 == "deb" && $0 ~ (" " release " ") { print; exit }' /etc/apt/sources.list)
  if [ -n "$line" ]; then
    target=/etc/apt/sources.list.d/maze-debian-src.list
    entry="deb-src${line#deb}"
  fi
fi

if [ -z "$entry" ]; then
  echo "debian-source: found no Debian package entry for '$release' to derive a source entry from" >&2
  exit 1
fi

echo "debian-source: adding a source entry for $release to $target"
printf '%s\n' "$entry" | $sudo tee "$target" >/dev/null
$sudo apt-get -o DPkg::Lock::Timeout=600 update
