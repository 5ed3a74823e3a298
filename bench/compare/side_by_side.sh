#!/usr/bin/env bash
# Side by side: runs the same Google Benchmark binaries of two builds in turn (old, new, old, new,
# ...) so that both see the same load of a shared machine, and prints for every benchmark the
# median CPU time of each over the rounds and the ratio new / old.
#
#   bench/compare/side_by_side.sh --old /work/bench-base --new build/bench bench_level bench_frame
#   bench/compare/side_by_side.sh --rounds 9 --filter BM_Build --old OLD --new NEW bench_level
#   bench/compare/side_by_side.sh --min-time 0.1 --old OLD --new NEW bench_level   # quicker rounds
#
# A binary is looked up by name anywhere below each of the --old and --new folders. Each round
# runs every benchmark of a binary once (Google Benchmark picks the iterations); the median is
# over the rounds. Not part of the test run: it takes minutes.
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/compare/side_by_side.sh --old DIR --new DIR [--rounds N] [--filter REGEX] BINARY...
  --old DIR       folder holding the old binaries (looked up by name, directly or below)
  --new DIR       folder holding the new binaries (looked up by name, directly or below)
  --rounds N      rounds of old then new (default 5, at least 1)
  --filter REGEX  only the benchmarks matching REGEX (--benchmark_filter)
  --min-time SEC  each benchmark runs at least SEC seconds of timed work (--benchmark_min_time);
                  benchmarks that pause the timer take much longer than that in all
  --help          this text
Prints: binary, benchmark, median CPU time old and new (with the unit), new / old.
USAGE
}

old_dir="" new_dir="" rounds=5 filter="." min_time=""
binaries=()
while (($#)); do
  case "$1" in
    --old) old_dir="${2:?--old needs a folder}"; shift 2 ;;
    --new) new_dir="${2:?--new needs a folder}"; shift 2 ;;
    --rounds) rounds="${2:?--rounds needs a number}"; shift 2 ;;
    --filter) filter="${2:?--filter needs a pattern}"; shift 2 ;;
    --min-time) min_time="${2:?--min-time needs seconds}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    -*) echo "side_by_side: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) binaries+=("$1"); shift ;;
  esac
done
if [[ -z "$old_dir" || -z "$new_dir" || ${#binaries[@]} -eq 0 ]]; then usage >&2; exit 2; fi
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then echo "side_by_side: --rounds must be a whole number above 0" >&2; exit 2; fi

find_binary() {  # folder, name
  local hit
  hit="$(find "$1" -name "$2" -type f -perm -u+x -print -quit 2>/dev/null)"
  [[ -n "$hit" ]] || { echo "side_by_side: no $2 under $1" >&2; exit 2; }
  printf '%s\n' "$hit"
}

extra=()
[[ -n "$min_time" ]] && extra+=(--benchmark_min_time="$min_time")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for name in "${binaries[@]}"; do
  old_bin="$(find_binary "$old_dir" "$name")"
  new_bin="$(find_binary "$new_dir" "$name")"
  for ((r = 1; r <= rounds; ++r)); do
    for side in old new; do
      bin="$old_bin"; [[ "$side" == new ]] && bin="$new_bin"
      # JSON rather than CSV: the CSV reporter refuses benchmarks with different counters.
      if ! "$bin" --benchmark_filter="$filter" "${extra[@]}" --benchmark_format=json >"$work/run.json" 2>"$work/run.err"; then
        echo "side_by_side: $bin failed in round $r; its last words:" >&2
        tail -n 5 "$work/run.err" >&2
        exit 1
      fi
      # One field a line: keep each run's name, CPU time and unit.
      awk -v side="$side" -v bin="$name" '
        function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
        /^ *"name":/ { run = value($0) }
        /^ *"cpu_time":/ { cpu = value($0) }
        /^ *"time_unit":/ { if (run != "") print bin "\t" run "\t" side "\t" cpu "\t" value($0); run = "" }
      ' "$work/run.json" >>"$work/samples"
    done
  done
done

# Median of each (binary, benchmark, side), then one line per benchmark.
sort -t$'\t' -k1,1 -k2,2 -k3,3 -k4,4g "$work/samples" |
  awk -F'\t' '
    function flush() {
      if (key == "") return
      n = count; m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
      median[key] = m; unit[key] = u
    }
    { k = $1 "\t" $2 "\t" $3
      if (k != key) { flush(); key = k; count = 0 }
      v[++count] = $4; u = $5 }
    END {
      flush()
      printf "%-14s %-44s %14s %14s %8s\n", "binary", "benchmark", "old (median)", "new (median)", "new/old"
      for (k in median) {
        split(k, part, "\t")
        if (part[3] != "old") continue
        nk = part[1] "\t" part[2] "\tnew"
        if (!(nk in median)) continue
        ratio = median[k] > 0 ? median[nk] / median[k] : 0
        printf "%-14s %-44s %11.4g %-2s %11.4g %-2s %8.2f\n", part[1], part[2], median[k], unit[k], median[nk], unit[nk], ratio
      }
    }' | { IFS= read -r header; echo "$header"; sort; }
