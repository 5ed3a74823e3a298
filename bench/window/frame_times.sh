#!/usr/bin/env bash
# The longest frames a player sees in a window: the game at 540 x 960 under a virtual display (no
# sound device), the bot playing a couple of levels on a fresh store, with WW_FRAME_REPORT set so
# the window logs its longest frames at quit, each with when it came and what happened in it
# (pictures decoded, font faces opened, glyphs rendered, sounds decoded, the game's first log line
# of that frame). Frame times are wall-clock work (the game's steps and the drawing, before the
# present), so a loaded machine makes them longer: run it a few times and read the best.
#
#   bench/window/frame_times.sh                  # 3 runs, the 8 longest frames of each
#   bench/window/frame_times.sh --runs 5 --frames 12 --levels 3
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/window/frame_times.sh [--runs N] [--frames N] [--levels N] [--binary PATH]
  --runs N       windowed runs, each on a fresh store (default 3)
  --frames N     longest frames printed per run (default 8)
  --levels N     levels the bot wins in each run (default 2)
  --binary PATH  the game (default build/app/wordwheel of this tree)
  --help         this text
USAGE
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=3
frames=8
levels=2
binary="$root/build/app/wordwheel"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --frames) frames="${2:?--frames needs a number}"; shift 2 ;;
    --levels) levels="${2:?--levels needs a number}"; shift 2 ;;
    --binary) binary="${2:?--binary needs a path}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    *) echo "frame_times.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
for n in "$runs" "$frames" "$levels"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "frame_times.sh: counts are whole numbers above 0, not '$n'" >&2; exit 2; }
done
(( frames <= 1000 )) || { echo "frame_times.sh: --frames is at most 1000" >&2; exit 2; }
[[ -x "$binary" ]] || { echo "frame_times.sh: no game at $binary (build it first: cmake --build build)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "frame_times.sh: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/ww-frames-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy WW_FRAME_REPORT="$frames"
for i in $(seq "$runs"); do
  log="$work/run.$i.log"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$binary" --window 540x960 --settings "$work/store.$i.db" --seed 1 \
    --autoplay "$levels" >"$log" 2>&1 || { echo "frame_times.sh: run $i failed:" >&2; tail -5 "$log" >&2; exit 1; }
  echo "== run $i of $runs"
  grep -m1 "first frame drawn" "$log" | sed 's/^\[log\] //'
  sed -n '/frames = the /,$p' "$log" | sed 's/^\[log\] //'
done
