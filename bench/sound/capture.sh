#!/usr/bin/env bash
# What a player hears, captured and measured: the game plays in a window under Xvfb with SDL's disk
# audio driver, which writes the mix to a file (float, mono, 44,100 Hz) instead of a speaker.
#
#   bench/sound/capture.sh [--binary build/app/wordwheel] [--out build/sound]
#
# Three runs, each from a fresh store (a few seconds more than the play itself):
#   full.f32   the bot plays five levels from the first (the lucky spin after 1_3 included);
#              five, so that the fourth clear is not cut by the exit's fade
#   music.f32  the same run with the sound effects off: the music alone
#   swipe.f32  level 20_5 and the next: "bit", "but", "lit" in a combo, then the five letters of "built"
# then scripts/sound-levels.py's figures (full scale, the clears over the music, the music's quietest
# 50 ms) and a spectrogram of the swipe run, swipe.png (sox).
set -euo pipefail
binary=build/app/wordwheel
out=build/sound
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "capture.sh: unknown option $1 (--help)" >&2; exit 2 ;;
  esac
done
here="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$out"
schema="CREATE TABLE settings(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL);"

store() {  # a fresh store with the given rows
  rm -f "$out/$1.db" "$out/$1.db".*
  { echo "$schema"; shift_rows "${@:2}"; } | sqlite3 "$out/$1.db"
}
shift_rows() { for row in "$@"; do echo "insert into settings values($row);"; done; }

play() {  # NAME LEVELS
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$1.f32" xvfb-run -a "$binary" --autoplay "$2" --seed 7 \
    --settings "$out/$1.db" >"$out/$1.log" 2>&1
}

store full
play full 5
store music "'SoundSwitch','int',0"
play music 5
rows=("'First','int',1" "'CurrentLevel','string','20_5'" "'Chapter','int',20" "'Chapter20','int',5")
for c in $(seq 1 19); do rows+=("'Chapter$c','int',6"); done
store swipe "${rows[@]}"
play swipe 2

python3 "$here/scripts/sound-levels.py" capture "$out/full.f32" --music "$out/music.f32" \
  --clear "$(dirname "$binary")/../assets/Sounds/10.wav"
python3 "$here/scripts/sound-levels.py" capture "$out/swipe.f32"
sox -t raw -r 44100 -e floating-point -b 32 -c 1 "$out/swipe.f32" -n trim 2.5 8 rate 16k \
  spectrogram -x 1400 -y 513 -z 80 -t "Level 20_5: bit, but, lit in a combo, then the five letters of built; the chapter clear and its spin" \
  -o "$out/swipe.png"
echo "spectrogram: $out/swipe.png"
