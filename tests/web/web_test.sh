#!/usr/bin/env bash
# The browser build's test: headless Chromium plays build-web/site/ (made by scripts/build-web.sh) through
# puppeteer-core (web_test.js), with touch and gamepads (input_test.js), as a visitor with the keyboard
# alone or a screen reader (visitor_test.js), drives its map editor (editor_test.js), checks that the page
# takes the game's tables from the game (tables_test.js), and that a game recorded in the page plays back
# to the same trace (replay_test.js). Installs Chromium and node from Debian's archive when missing, and
# puppeteer-core (which downloads no browser) and axe-core from npm, by the committed lockfile, into a
# cache folder under ~/.cache/maze/ named after the lockfile, so a second run installs nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
# Commands rather than packages: node may come with its own npm.
missing=()
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web test: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get -o DPkg::Lock::Timeout=600 update
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi

lock=$(sha256sum tests/web/package-lock.json | cut -c1-16)
modules="${MAZE_CACHE:-$HOME/.cache/maze}/web-test-$lock"
if [ ! -f "$modules/.complete" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
  touch "$modules/.complete"
fi

# The game's page, its touch screens and gamepads, its keyboard and accessibility, its map editor, the
# tables the page asks the game for, then a game recorded and played back; all run, and any failing fails
# the test.
status=0
for script in web_test.js input_test.js visitor_test.js editor_test.js tables_test.js replay_test.js; do
  NODE_PATH="$modules/node_modules" CHROMIUM="$(command -v chromium)" node "tests/web/$script" || status=1
done
exit $status
