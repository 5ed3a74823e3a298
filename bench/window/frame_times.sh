#!/usr/bin/env bash
# The longest frames a player sees in a window: the game at 540 x 960 under a virtual display (no
# sound device), with WW_FRAME_REPORT set so the window logs its longest frames at quit, each with
# when it came and what happened in it (pictures decoded, font faces opened, glyphs rendered,
# sounds decoded, the game's first log line of that frame). Two sessions:
#   levels  the bot playing a couple of levels on a fresh store;
#   panels  the walk through every panel (--walk): home, level, hint, meaning card, level clear,
#           chapter clear and its gift, the rate-us and review prompts, consent, store, prize box,
#           bonus words, pause menu, settings, how-to-play, chapter map, theme chooser and tip,
#           lucky spin and its coins, free coins, free hint, daily screen, a daily puzzle and its
#           clear, daily tip; each staged on a fresh game, every frame drawn (about two minutes).
# Frame times are wall-clock work (the game's steps and the drawing, before the present), so a
# loaded machine makes them longer: run it a few times and read the median or the best.
#
#   bench/window/frame_times.sh                  # both sessions, 3 runs each, the 8 longest frames of each
#   bench/window/frame_times.sh --session panels --runs 5 --frames 12
#   bench/window/frame_times.sh --session levels --levels 3 --binary /tmp/old/build/app/wordwheel
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/window/frame_times.sh [--session levels|panels|both] [--runs N] [--frames N] [--levels N] [--binary PATH]
  --session S    levels (the bot plays), panels (the walk through every panel) or both (default)
  --runs N       windowed runs of each session, each on a fresh store (default 3)
  --frames N     longest frames printed per run (default 8)
  --levels N     levels the bot wins in each run of the levels session (default 2)
  --binary PATH  the game (default build/app/wordwheel of this tree)
  --help         this text
USAGE
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=3
frames=8
levels=2
session=both
binary="$root/build/app/wordwheel"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --frames) frames="${2:?--frames needs a number}"; shift 2 ;;
    --levels) levels="${2:?--levels needs a number}"; shift 2 ;;
    --session) session="${2:?--session needs levels, panels or both}"; shift 2 ;;
    --binary) binary="${2:?--binary needs a path}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    *) echo "frame_times.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
for n in "$runs" "$frames" "$levels"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "frame_times.sh: counts are whole numbers above 0, not '$n'" >&2; exit 2; }
done
[[ "$session" =~ ^(levels|panels|both)$ ]] || { echo "frame_times.sh: --session is levels, panels or both, not '$session'" >&2; exit 2; }
(( frames <= 1000 )) || { echo "frame_times.sh: --frames is at most 1000" >&2; exit 2; }
[[ -x "$binary" ]] || { echo "frame_times.sh: no game at $binary (build it first: cmake --build build)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "frame_times.sh: needs xvfb-run (apt-get install xvfb)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/ww-frames-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy WW_FRAME_REPORT="$frames"
# One run of session $1, number $2: its summary lines and longest frames.
run_session() {
  local name="$1" i="$2" log="$work/$1.$2.log"
  local args=(--window 540x960)
  if [[ "$name" == levels ]]; then
    args+=(--settings "$work/store.$i.db" --seed 1 --autoplay "$levels")
  else
    args+=(--walk)
  fi
  xvfb-run -a -s "-screen 0 1280x1024x24" "$binary" "${args[@]}" >"$log" 2>&1 ||
    { echo "frame_times.sh: $name run $i failed:" >&2; tail -5 "$log" >&2; exit 1; }
  echo "== $name session, run $i of $runs"
  grep -m1 -E "first frame drawn|walk = [0-9]+ views" "$log" | sed 's/^\[log\] //'
  sed -n '/frames = the /,$p' "$log" | sed 's/^\[log\] //'
}
for name in levels panels; do
  [[ "$session" == both || "$session" == "$name" ]] || continue
  for i in $(seq "$runs"); do run_session "$name" "$i"; done
done
