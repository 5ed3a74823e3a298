#!/usr/bin/env bash
# The CPU time one run of a libFuzzer target costs: the target runs every seed of its folder
# RUNS times (no mutation, so two builds of it do the very same work), and the script prints the
# user + system time per run, best of REPEAT tries (the machine is shared; the best is the least
# disturbed). Compare two builds of a target by giving both binaries the same seeds.
#
#   bench/fuzz/run_cost.sh build-fuzz/fuzz/settings_store_fuzz fuzz/corpus/settings_store
#   bench/fuzz/run_cost.sh --runs 500 --repeat 5 OLD_BINARY fuzz/corpus/settings_store
#
# Not part of the test run. Exit code 1 when the target fails on a seed.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/fuzz/run_cost.sh [--runs N] [--repeat K] FUZZ_BINARY SEED_FOLDER
  --runs N     runs of every seed per try (default 200)
  --repeat K   tries; the best is printed (default 3)
USAGE
}

runs=200
repeat=3
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="${2:?--runs needs a number}"; shift 2 ;;
    --repeat) repeat="${2:?--repeat needs a number}"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    -*) echo "unknown option '$1'" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { usage >&2; exit 2; }
binary="$1"
seeds="$2"
[ -x "$binary" ] || { echo "no fuzz binary at $binary" >&2; exit 2; }
[ -d "$seeds" ] || { echo "no seed folder at $seeds" >&2; exit 2; }

files=("$seeds"/*)
total_runs=$((runs * ${#files[@]}))
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
best=""
for _ in $(seq "$repeat"); do
  if ! /usr/bin/time -f '%U %S' -o "$scratch/time" "$binary" -runs="$runs" "${files[@]}" >"$scratch/log" 2>&1; then
    tail -n 20 "$scratch/log" >&2
    exit 1
  fi
  cpu=$(awk '{print $1 + $2}' "$scratch/time")
  if [ -z "$best" ] || awk -v a="$cpu" -v b="$best" 'BEGIN{exit !(a < b)}'; then best="$cpu"; fi
done
awk -v cpu="$best" -v n="$total_runs" -v b="$binary" \
  'BEGIN{printf "%s: %d runs (%d seeds), best %.2f s of CPU, %.3f ms a run\n", b, n, n / '"$runs"', cpu, 1000 * cpu / n}'
