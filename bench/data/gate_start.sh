#!/usr/bin/env bash
# Whole-process cost of the level data at start: CPU time (user + system) and peak resident memory
# of a headless run from launch until just after the home screen's gate opens (when the data files
# are read), and of the same run stopped just before it, for the content we ship and for a level
# table grown to many levels. The floor beside them is `cat` of the shipped data files.
#
#   bench/data/gate_start.sh                       # build/app/wordwheel, 100,000 levels, best of 5
#   bench/data/gate_start.sh --binary OLD --runs 9 # another build, side by side
#
# The grown table is made at bench time (never shipped): the shipped records again and again, each
# copy under new chapter numbers, with a chapters file to match. CPU is the best of the runs, peak
# memory their median; a shared machine makes single runs noisy.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
binary="$root/build/app/wordwheel"
runs=5
levels=100000

usage() {
  cat <<USAGE
usage: $0 [--binary PATH] [--runs N] [--levels N]
  --binary PATH  the game to measure (default: build/app/wordwheel)
  --runs N       runs per figure; CPU is the best, peak memory the median (default 5)
  --levels N     levels of the grown table (default 100000)
USAGE
}

while [[ $# -gt 0 ]]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    -h|--help) usage; exit 0 ;;
    *) echo "unknown option: $1" >&2; usage >&2; exit 2 ;;
  esac
done
[[ -x "$binary" ]] || { echo "no game at $binary (build it first: cmake --build build)" >&2; exit 2; }
[[ "$runs" =~ ^[1-9][0-9]*$ && "$levels" =~ ^[1-9][0-9]*$ ]] || { echo "--runs and --levels take a whole number above 0" >&2; exit 2; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/ww-gate-start-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

shipped="$root/assets"
grown="$scratch/grown"
mkdir -p "$grown/data"
cp -r "$shipped/config" "$grown/config"
for f in "$shipped"/data/*; do
  case "$(basename "$f")" in
    WordsGameData.txt|chapters.txt) ;;
    *) ln -s "$f" "$grown/data/" ;;
  esac
done
shipped_chapters=$(grep -c . "$shipped/data/chapters.txt")
awk -F'\t' -v OFS='\t' -v want="$levels" -v chapters="$shipped_chapters" '
  { record[NR] = $0 }
  END {
    made = 0
    for (copy = 0; made < want; ++copy)
      for (i = 1; i <= NR && made < want; ++i) {
        split(record[i], fields, "\t"); split(fields[1], id, "_")
        sub(/^[^\t]*/, (id[1] + copy * chapters) "_" id[2], record[i])
        print record[i] > "/dev/stdout"
        sub(/^[^\t]*/, fields[1], record[i])
        ++made
      }
  }' "$shipped/data/WordsGameData.txt" > "$grown/data/WordsGameData.txt"
# Chapters as the ids have them: the shipped sizes, repeated.
copies=$(( (levels + $(wc -l < "$shipped/data/WordsGameData.txt") - 1) / $(wc -l < "$shipped/data/WordsGameData.txt") ))
for ((i = 0; i < copies; ++i)); do cat "$shipped/data/chapters.txt"; done > "$grown/data/chapters.txt"

# The gate opens on the first one-second check: 60 frames of 1/60 s. 66 frames is just past it,
# 54 just before.
after_gate=1.1
before_gate=0.9

# Prints "best_cpu_ms median_rss_mib" of `runs` runs of the given command (fresh store each run).
measure() {
  local cpus=() rsss=() user sys rss
  for ((r = 0; r < runs; ++r)); do
    rm -f "$scratch/store.db"
    # CPU from the kernel in microseconds (GNU time rounds it to 10 ms), including GNU time's own
    # fraction of a millisecond; the peak from GNU time, whose small image the program replaces.
    read -r user sys < <(python3 -c '
import resource, subprocess, sys
before = resource.getrusage(resource.RUSAGE_CHILDREN)
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
after = resource.getrusage(resource.RUSAGE_CHILDREN)
print(after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime)' /usr/bin/time -o "$scratch/rss.txt" -f '%M' "$@")
    rss=$(tail -1 "$scratch/rss.txt")
    cpus+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", (u + s) * 1000 }')")
    rsss+=("$rss")
  done
  local best median
  best=$(printf '%s\n' "${cpus[@]}" | sort -n | head -1)
  median=$(printf '%s\n' "${rsss[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1024 }')
  echo "$best $median"
}

game() {  # assets folder, seconds
  measure "$binary" --headless --seconds "$2" --settings "$scratch/store.db" --assets "$1" --seed 1 \
    --now 2026-03-15T11:00:00
}

text_kib() { cat "$1"/data/WordsGameData.txt "$1"/data/WordsDailyGameData.txt "$1"/data/ExtraWords.txt | wc -c | awk '{ printf "%.0f", $1 / 1024 }'; }

echo "binary: $binary; $runs runs a figure; CPU = best user+system, RSS = median peak"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
read -r cat_cpu cat_rss < <(measure cat "$shipped"/data/WordsGameData.txt "$shipped"/data/WordsDailyGameData.txt "$shipped"/data/ExtraWords.txt "$shipped"/data/chapters.txt)
printf '%-28s %10s %10s %14s %14s %12s\n' "content" "gate CPU" "gate RSS" "pre-gate CPU" "pre-gate RSS" "level text"
for content in shipped grown; do
  folder=$([[ $content == shipped ]] && echo "$shipped" || echo "$grown")
  name=$([[ $content == shipped ]] && echo "shipped ($(grep -c . "$folder/data/WordsGameData.txt") levels)" || echo "grown ($levels levels)")
  read -r gate_cpu gate_rss < <(game "$folder" "$after_gate")
  read -r pre_cpu pre_rss < <(game "$folder" "$before_gate")
  printf '%-28s %7s ms %6s MiB %11s ms %10s MiB %8s KiB\n' "$name" "$gate_cpu" "$gate_rss" "$pre_cpu" "$pre_rss" "$(text_kib "$folder")"
done
printf '%-28s %7s ms %6s MiB\n' "floor: cat of assets/data" "$cat_cpu" "$cat_rss"
