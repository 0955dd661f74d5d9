#!/usr/bin/env bash
# Serves the browser build (build-web/site/, made by scripts/build-web.sh) on this machine only, at
# 127.0.0.1, and prints the address to open. Usage: scripts/serve-web.sh [port, default 8000; 0 takes any
# free port]. Stops with Ctrl+C. Any static file host serves the same folder just as well.
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8000}"
site=build-web/site
if [ ! -f "$site/index.html" ]; then
  echo "serve-web: no site in $site yet; build it first with: bash scripts/build-web.sh" >&2
  exit 1
fi
exec /usr/bin/python3 -u - "$site" "$port" <<'PY'
import functools
import http.server
import sys

site, port = sys.argv[1], int(sys.argv[2])


class Handler(http.server.SimpleHTTPRequestHandler):
    # WebAssembly must come as application/wasm for the browser to compile it while it downloads.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"serve-web: the game is at http://127.0.0.1:{server.server_address[1]}/", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
