#!/usr/bin/env bash
# The browser build's smoke test (CI): builds the page (make web) unless told not to, then opens its
# site (build-web/site) in headless Chromium at 390x844 with a bot playing two levels and checks from
# outside that the home screen and a level are drawn, that the bot won both, that a screen reader heard
# them (the page's live region, read from Chromium's accessibility tree; printed as "screen reader
# (the bot): ...") and the service worker kept the page; then, with the browser killed and the server
# gone, that the page starts again from the service worker with a shared link's tracking in its
# address, that a finger opens a level and starts the sound, which sleeps while another tab is in
# front, that a rotate keeps the level, that the keyboard alone finishes that level with the screen
# reader following ("screen reader (keys): ..."), and that the stored progress ("CurrentLevel" 1_4)
# is there. Before that, the browser's HTTP client is checked in the browser (build-web/fetch_check.html).
#   scripts/web-smoke.sh [--no-build] [--out DIR]   (--out keeps the screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
build=1
out=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) build=0 ;;
    --out) out=(--out "$2"); shift ;;
    *) echo "usage: scripts/web-smoke.sh [--no-build] [--out DIR]" >&2; exit 2 ;;
  esac
  shift
done
if [ "$build" = 1 ]; then
  start=$SECONDS
  make web
  echo "web: make web took $((SECONDS - start)) s"
fi
if [ ! -x build/tools/shotcheck/shotcheck ]; then
  cmake --build build --target shotcheck
fi
# The C++ library the browser build completes (web/compat), under node.
node build-web/cmake/checks/charconv_check.js
# The settings store's clean-close mark on the page's file system (never trusted there).
node build-web/cmake/checks/clean_close_mark_check.js
# The browser's HTTP client (emscripten_fetch) against the driver's server.
scripts/web_page_driver.py fetch-check build-web 2>&1 | grep 'fetch check'
# The page's log, trimmed to what tells the story (the bot, the frames, the end).
scripts/web_page_driver.py smoke build-web/site --shotcheck build/tools/shotcheck/shotcheck "${out[@]}" 2>&1 |
  grep -E 'autoplay|Page =|Window =|colours|stored|^sent |installable|phone:|screen reader|keyboard:|smoke test|exception|error'
