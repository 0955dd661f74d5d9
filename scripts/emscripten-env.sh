# Sourced by the browser build's scripts before they run Debian's emscripten: it finds its JavaScript
# parser among Debian's node modules and must run under the system Python (the first python3 on PATH may be
# another); its sanity check is skipped, it would run on every compiler call.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
export EMCC_SKIP_SANITY_CHECK=1
