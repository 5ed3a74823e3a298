#!/usr/bin/env bash
# Start-up: the CPU time (user + system) of whole game processes, beside the floors a start can be
# held against, as a small table.
#
#   bench/startup/startup.sh                 # 21 runs of each, best and median
#   bench/startup/startup.sh --runs 51 --binary /tmp/old/wordwheel   # another build of the game
#
# What is timed, each from exec to exit:
#   C hello world            the floor of any process start (bench/startup/hello_floor.c)
#   cat assets/data/*        the floor of reading the data a start reads
#   wordwheel --help         libraries loaded and bound, static set-up, the usage printed
#   headless, no frame       --headless --seconds 0: the store opened (created), the scene built,
#                            the quit; what a start costs before the level data is read
#   to the home gate         --headless --quit-at-gate: from exec until right after the frame in
#                            which the home screen's start gate opens (the level data loaded, the
#                            day rolled over, the home buttons taking taps), then the clean quit
#     fresh player           on a store that does not exist yet
#     dictionary stored      on a store holding "Extra"+word for every dictionary word and
#                            "ExtraWordsCount", as every returning player has (made by the game
#                            itself at the start of the script; every run opens the same file, closed
#                            cleanly by the run before, as a returning player's store is)
#
# The runs are taken round by round (one of each case a round), so a busy spell of a shared machine
# falls on every case alike. Each figure is the kernel's account of the process (wait4), exact to the
# microsecond (bench/startup/cpu_time.c). Not part of the test run; nothing is asserted: it prints.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/startup/startup.sh [--runs N] [--build DIR] [--binary PATH] [--keep DIR]
  --runs N        runs of each case (default 21)
  --build DIR     the build tree holding bench/startup/cpu_time and hello_floor (default build/)
  --binary PATH   the game to time (default DIR/app/wordwheel)
  --keep DIR      keep the stores and the raw figures (microseconds, one a line) in DIR
  --help          this text
USAGE
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
runs=21
build="$root/build"
binary=""
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --build) build="${2:?--build needs a folder}"; shift 2 ;;
    --binary) binary="${2:?--binary needs a path}"; shift 2 ;;
    --keep) keep="${2:?--keep needs a folder}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    *) echo "startup.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: --runs takes a whole number above 0, not '$runs'" >&2; exit 2; }
binary="${binary:-$build/app/wordwheel}"
cpu_time="$build/bench/startup/cpu_time"
hello="$build/bench/startup/hello_floor"
for tool in "$binary" "$cpu_time" "$hello"; do
  [[ -x "$tool" ]] || { echo "startup.sh: no $tool (build it first: cmake --build build)" >&2; exit 2; }
done

work="${keep:-$(mktemp -d "${TMPDIR:-/tmp}/ww-startup-XXXXXX")}"
mkdir -p "$work"
[[ -n "$keep" ]] || trap 'rm -rf "$work"' EXIT
# The same day and seed for every run, so every run does the same work.
game_args=(--headless --seed 1 --now 2026-03-15T11:00:00)

# The returning player's store: the game copies the dictionary into it ten words a frame, so a
# little over a minute of game time (under a second of CPU headless) stores every word.
dictionary_store="$work/dictionary.db"
rm -f "$dictionary_store" "$dictionary_store-wal" "$dictionary_store-shm"
"$binary" "${game_args[@]}" --seconds 75 --settings "$dictionary_store" >"$work/dictionary.log" 2>&1 ||
  { echo "startup.sh: the game could not make the dictionary store:" >&2; tail -n 5 "$work/dictionary.log" >&2; exit 1; }
words=$(grep -c . "$root/assets/data/ExtraWords.txt")
stored=$("$binary" settings dump --settings "$dictionary_store" | grep -c '"Extra' || true)
# Every word's mark plus the count itself.
(( stored == words + 1 )) ||
  { echo "startup.sh: the dictionary store holds $stored Extra keys, not $((words + 1))" >&2; exit 1; }

names=(hello cat help no_frame gate_fresh gate_dictionary)
declare -A label=(
  [hello]="C hello world (floor)"
  [cat]="cat assets/data/* (floor)"
  [help]="wordwheel --help"
  [no_frame]="headless, no frame (store, scene, quit)"
  [gate_fresh]="headless to the home gate, fresh player"
  [gate_dictionary]="  the same, whole dictionary stored"
)
declare -A goal_ms=([help]=5 [gate_fresh]=20 [gate_dictionary]=25)
declare -A floor_of=([help]=hello [no_frame]=cat [gate_fresh]=cat [gate_dictionary]=cat)

run_store="$work/run.db"
fresh_store() { rm -f "$run_store" "$run_store-wal" "$run_store-shm" "$run_store.lock"; }
# Prints the microseconds of one run of case $1; a failed run stops the script.
time_case() {
  local argv
  case "$1" in
    hello) argv=("$hello") ;;
    cat) argv=(cat "$root"/assets/data/*) ;;
    help) argv=("$binary" --help) ;;
    no_frame) fresh_store; argv=("$binary" "${game_args[@]}" --seconds 0 --settings "$run_store") ;;
    gate_fresh) fresh_store; argv=("$binary" "${game_args[@]}" --quit-at-gate --settings "$run_store") ;;
    # The same file every round, as a returning player's: each run closes it cleanly for the next.
    gate_dictionary) argv=("$binary" "${game_args[@]}" --quit-at-gate --settings "$dictionary_store") ;;
  esac
  "$cpu_time" "${argv[@]}" || { echo "startup.sh: '${argv[*]}' failed (exit $?)" >&2; exit 1; }
}

for name in "${names[@]}"; do : >"$work/$name.us"; done
time_case gate_fresh >/dev/null  # one unmeasured start: the files are in the page cache for all
time_case gate_dictionary >/dev/null  # and one that leaves the returning player's store as every later start finds it
for ((round = 0; round < runs; ++round)); do
  for name in "${names[@]}"; do time_case "$name" >>"$work/$name.us"; done
done

# best and median in milliseconds of a file of microseconds
figures() { sort -n "$1" | awk '{v[NR] = $1} END {printf "%.1f %.1f\n", v[1] / 1000, v[int((NR + 1) / 2)] / 1000}'; }

echo "startup: CPU time (user + system) per process, $runs runs each, on $(nproc) cores at load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "startup: $binary"
printf '%-42s %8s %8s %14s %8s\n' "what" "best ms" "median" "x floor (med)" "goal ms"
declare -A median
for name in "${names[@]}"; do
  read -r best med < <(figures "$work/$name.us")
  median[$name]=$med
  ratio=""
  if [[ -n "${floor_of[$name]:-}" ]]; then
    ratio=$(awk -v a="$med" -v b="${median[${floor_of[$name]}]}" -v f="${floor_of[$name]}" \
      'BEGIN {printf "%.1f x %s", a / b, f}')
  fi
  printf '%-42s %8s %8s %14s %8s\n' "${label[$name]}" "$best" "$med" "$ratio" "${goal_ms[$name]:-}"
done
