#!/usr/bin/env bash
# Serves the browser build's site (build-web/site by default: the page's files alone, with their
# precompressed copies, scripts/web-site.sh) on 127.0.0.1, compressed, and prints the address to open.
#   scripts/serve-web.sh [FOLDER] [PORT]      (make serve-web; Ctrl-C stops it)
# 127.0.0.1 is a secure context, so the service worker runs and the page plays offline after a first
# visit; a phone reaches the game over HTTPS only (any static host serves the folder).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-web/site}"
port="${2:-8018}"
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web: no $folder/index.html: build it first with make web" >&2
  exit 2
fi
echo "Wordwheel in the browser: http://127.0.0.1:$port/index.html"
echo "  (options from the address, e.g. http://127.0.0.1:$port/index.html?seed=1&autoplay=2; Ctrl-C stops the server)"
exec /usr/bin/python3 scripts/web_site_server.py "$folder" "$port"
