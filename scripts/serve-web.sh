#!/usr/bin/env bash
# Serves the browser build (build-web/ by default) on 127.0.0.1 and prints the address to open.
#   scripts/serve-web.sh [FOLDER] [PORT]      (make serve-web; Ctrl-C stops it)
set -euo pipefail
folder="${1:-build-web}"
port="${2:-8018}"
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web: no $folder/index.html: build it first with make web" >&2
  exit 2
fi
echo "Wordwheel in the browser: http://127.0.0.1:$port/index.html"
echo "  (options from the address, e.g. http://127.0.0.1:$port/index.html?seed=1&autoplay=2; Ctrl-C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$folder"
