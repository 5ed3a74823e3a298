#!/bin/bash
# Photographs level 25_2 in each of the five themes, each chosen as a player chooses it: a real
# pointer (xdotool) under its own Xvfb taps Play, the level's menu button, Themes and the theme's
# tile; the run's screenshot is taken 14 s after the start. Needs Xvfb, xdotool and sqlite3.
#
#   scripts/theme-screenshots.sh OUT_DIR      writes OUT_DIR/level-chosen-theme{1..5}.png
#
# Pointer positions are those of the default 540 x 960 window (75 pixels a canvas unit).
set -euo pipefail
out=${1:?usage: scripts/theme-screenshots.sh OUT_DIR}
game=$(cd "$(dirname "$0")/.." && pwd)/build/app/wordwheel
mkdir -p "$out"
tile_of() {
  case $1 in 1) echo "169 274";; 2) echo "371 274";; 3) echo "169 506";; 4) echo "371 506";; 5) echo "270 739";; esac
}
click() { xdotool mousemove --sync "$1" "$2" mousedown 1; sleep 0.1; xdotool mouseup 1; sleep "$3"; }
for theme in 1 2 3 4 5; do
  db=$(mktemp -d)/settings.db
  # A player in chapter 25 (every theme unlocked) on its second level.
  sqlite3 "$db" "CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);
    INSERT INTO settings VALUES('First','int',1),('Chapter','int',25),('Chapter25','int',2),('Chapter1','int',6),('CurrentLevel','string','25_2');"
  display=":$((190 + theme))"
  Xvfb "$display" -screen 0 540x960x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  DISPLAY=$display "$game" --settings "$db" --seed 1 --seconds 14 --screenshot "$out/level-chosen-theme$theme.png" \
    >"$out/level-chosen-theme$theme.log" 2>&1 &
  run=$!
  sleep 4
  export DISPLAY=$display
  click 270 525 2.5  # Play
  click 45 34 1.2    # the level's menu button
  click 184 484 1.5  # Themes
  read -r x y < <(tile_of "$theme")
  click "$x" "$y" 1
  wait "$run" || true
  kill "$xvfb"
  echo "theme $theme: stored ThemeID $(sqlite3 "$db" "select value from settings where key='ThemeID'")"
done
