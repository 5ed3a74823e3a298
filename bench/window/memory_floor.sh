#!/usr/bin/env bash
# The game's own memory in a window: the peak resident set of a windowed run (the bot wins a couple
# of levels on a fresh store, no sound device) minus that of a bare SDL window with a renderer that
# presents 60 frames (bench/window/bare_sdl_window.c), both at 540 x 960 under the same virtual
# display. A second floor draws a rectangle and a small picture in those frames (--draw): under a
# software GL driver the first draws compile its code, and that cost is the driver's, not the game's. Peaks are the kernel's high-water marks as /usr/bin/time reports them, of the process
# alone (not the display server); the median of several runs is printed.
#
#   bench/window/memory_floor.sh              # 5 runs of each
#   bench/window/memory_floor.sh --runs 9 --levels 3
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/window/memory_floor.sh [--runs N] [--levels N] [--build DIR]
  --runs N     runs of each program; the median peak is printed (default 5)
  --levels N   levels the bot wins in the game's run (default 2)
  --build DIR  the configured build folder (default build/ of this tree); the floor is built there
  --help       this text
USAGE
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=5
levels=2
build="$root/build"
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --levels) levels="${2:?--levels needs a number}"; shift 2 ;;
    --build) build="${2:?--build needs a folder}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    *) echo "memory_floor.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "memory_floor.sh: --runs takes a whole number above 0, not '$runs'" >&2; exit 2; }
[[ "$levels" =~ ^[1-9][0-9]*$ ]] || { echo "memory_floor.sh: --levels takes a whole number above 0, not '$levels'" >&2; exit 2; }
for tool in xvfb-run /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "memory_floor.sh: needs $tool (apt-get install xvfb time)" >&2; exit 2; }
done
cmake --build "$build" --target bare_sdl_window wordwheel >/dev/null
bare="$build/bench/window/bare_sdl_window"
game="$build/app/wordwheel"

work="$(mktemp -d "${TMPDIR:-/tmp}/ww-memfloor-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# One display for every run, so both programs meet the same server.
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -e
  runs=$1 levels=$2 bare=$3 game=$4 work=$5
  for i in $(seq "$runs"); do
    /usr/bin/time -f "%M" -o "$work/bare.$i.kib" "$bare" 540 960
    /usr/bin/time -f "%M" -o "$work/drawing.$i.kib" "$bare" --draw 540 960
    /usr/bin/time -f "%M" -o "$work/game.$i.kib" "$game" --window 540x960 --settings "$work/store.$i.db" \
      --seed 1 --autoplay "$levels" >"$work/game.$i.log" 2>&1 || { cat "$work/game.$i.log" >&2; exit 1; }
  done
' _ "$runs" "$levels" "$bare" "$game" "$work"

median_kib() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bare_kib=$(cat "$work"/bare.*.kib | median_kib)
drawing_kib=$(cat "$work"/drawing.*.kib | median_kib)
game_kib=$(cat "$work"/game.*.kib | median_kib)
awk -v b="$bare_kib" -v d="$drawing_kib" -v g="$game_kib" -v n="$runs" 'BEGIN {
  printf "peak resident set, median of %d runs at 540x960 under Xvfb:\n", n
  printf "  bare SDL window (60 cleared frames):  %7.1f MiB\n", b / 1024
  printf "  the same drawing a picture and a box: %7.1f MiB (the driver'"'"'s cost of drawing: %.1f MiB)\n", d / 1024, (d - b) / 1024
  printf "  wordwheel window run:                 %7.1f MiB\n", g / 1024
  printf "  the game'"'"'s own:                       %7.1f MiB (%.2fx the bare window)\n", (g - b) / 1024, g / b
  printf "  the game'"'"'s own over the drawing floor: %6.1f MiB\n", (g - d) / 1024
}'
