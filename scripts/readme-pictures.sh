#!/bin/sh
# Remakes the README's pictures under docs/ from the screenshot tour (make readme-pictures):
# the home screen, a level mid-swipe and the pause menu, at 9:16, reduced to 256-colour palette
# PNGs by pngquant so the three stay a few hundred KB in all. The whole tour lands in
# $BUILD_DIR/tour (default build/tour); without a display it runs in a virtual one (xvfb-run).
# TOUR_DIR=DIR takes the pictures from a tour already run into DIR instead of running it again.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
tour=${TOUR_DIR:-}
game="$build/app/wordwheel"
[ -x "$game" ] || { echo "readme-pictures: build the game first ($game is missing): make build" >&2; exit 2; }
command -v pngquant >/dev/null || { echo "readme-pictures: pngquant is missing: scripts/setup.sh installs it" >&2; exit 2; }
if [ -z "$tour" ]; then
  tour="$build/tour"
  if [ -n "${DISPLAY:-}" ]; then "$game" --tour "$tour"; else xvfb-run -a "$game" --tour "$tour"; fi
fi
mkdir -p docs
for pair in home-theme1-9x16:home mid-swipe-theme3-9x16:mid-swipe pause-menu-theme1-9x16:pause-menu; do
  from=${pair%%:*}
  to=${pair#*:}
  pngquant --force --strip --speed 1 --output "docs/$to.png" 256 "$tour/$from.png"
done
ls -l docs/home.png docs/mid-swipe.png docs/pause-menu.png
