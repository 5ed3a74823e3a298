#!/usr/bin/env bash
# Soak: the autoplay bot plays many levels headless at high speed on a fresh store, while this
# script samples the game's resident memory twice a second. It prints the resident set at start
# (the first sample once the warm-up levels are won: by then the data is loaded, the stored copy of
# the dictionary is done and every panel of a level has been shown), the peak (the kernel's
# high-water mark) and at the end (the last sample before the bot quits), and the growth per level
# between the start and the end.
#
#   bench/soak/soak.sh                          # 10,000 levels from level 1_1
#   bench/soak/soak.sh --levels 3000 --replay-last   # the last level of the last chapter, again and again
#
# Not part of the test run: it takes minutes. Exit code: the game's (0 when every level was won).
set -euo pipefail

usage() {
  cat <<'USAGE'
usage: bench/soak/soak.sh [--levels N] [--warmup N] [--speed K] [--replay-last] [--binary PATH] [--keep DIR]
  --levels N      levels the bot wins (default 10000)
  --warmup N      levels won before the start sample (default 100, at most a tenth of --levels)
  --speed K       frames of 1/60 s per loop turn (default 120)
  --replay-last   start at the last level of the last chapter, already cleared, so every win
                  replays it (the level-clear panel leaves "CurrentLevel" there)
  --binary PATH   the game (default build/app/wordwheel of this tree)
  --keep DIR      keep the store, the log and the memory samples in DIR
  --help          this text
USAGE
}

root="$(cd "$(dirname "$0")/../.." && pwd)"
levels=10000
warmup=100
speed=120
replay_last=0
binary="$root/build/app/wordwheel"
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --levels) levels="${2:?--levels needs a number}"; shift 2 ;;
    --speed) speed="${2:?--speed needs a number}"; shift 2 ;;
    --warmup) warmup="${2:?--warmup needs a number}"; shift 2 ;;
    --replay-last) replay_last=1; shift ;;
    --binary) binary="${2:?--binary needs a path}"; shift 2 ;;
    --keep) keep="${2:?--keep needs a folder}"; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    *) echo "soak.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
  esac
done
[[ "$levels" =~ ^[1-9][0-9]*$ ]] || { echo "soak.sh: --levels takes a whole number above 0, not '$levels'" >&2; exit 2; }
[[ "$speed" =~ ^[1-9][0-9]*$ ]] || { echo "soak.sh: --speed takes a whole number above 0, not '$speed'" >&2; exit 2; }
[[ "$warmup" =~ ^[0-9]+$ ]] || { echo "soak.sh: --warmup takes a whole number, not '$warmup'" >&2; exit 2; }
(( warmup <= levels / 10 )) || warmup=$(( levels / 10 ))
(( warmup >= 1 )) || warmup=1
[[ -x "$binary" ]] || { echo "soak.sh: no game at $binary (build it first: cmake --build build)" >&2; exit 2; }

work="${keep:-$(mktemp -d "${TMPDIR:-/tmp}/ww-soak-XXXXXX")}"
mkdir -p "$work"
[[ -n "$keep" ]] || trap 'rm -rf "$work"' EXIT
store="$work/settings.db"
log="$work/game.log"
samples="$work/rss.txt"
rm -f "$store" "$store-wal" "$store-shm" "$log" "$samples"

if [[ "$replay_last" == 1 ]]; then
  chapters_file="$root/assets/data/chapters.txt"
  last_chapter=$(grep -c . "$chapters_file")
  last_level=$(grep . "$chapters_file" | tail -n 1 | tr -d '\r')
  # One short run makes the store with its table; the progress of a player at the very end goes in.
  "$binary" --headless --seconds 0.1 --settings "$store" --seed 1 >/dev/null 2>&1
  sqlite3 "$store" <<SQL
INSERT OR REPLACE INTO settings(key, kind, value) VALUES
  ('First', 'int', 1), ('Chapter', 'int', $last_chapter),
  ('Chapter$last_chapter', 'int', $((last_level + 1))), ('Chapter$((last_chapter + 1))', 'int', 1),
  ('CurrentLevel', 'string', '${last_chapter}_${last_level}');
SQL
fi

"$binary" --headless --settings "$store" --seed 1 --autoplay "$levels" --speed "$speed" >"$log" 2>&1 &
pid=$!
started=$(date +%s)
start_rss=""
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
  won=$(grep -c "autoplay = won level" "$log" 2>/dev/null || true)
  if [[ -n "$rss" ]]; then
    echo "$won $rss $hwm" >>"$samples"
    [[ -z "$start_rss" && "${won:-0}" -ge "$warmup" ]] && start_rss="$rss" && start_won="$won"
  fi
  sleep 0.5
done
set +e
wait "$pid"
code=$?
set -e
elapsed=$(( $(date +%s) - started ))

last=$(tail -n 1 "$samples")
end_won=$(echo "$last" | cut -d' ' -f1)
end_rss=$(echo "$last" | cut -d' ' -f2)
peak_rss=$(echo "$last" | cut -d' ' -f3)
won_total=$(grep -c "autoplay = won level" "$log" || true)
echo "soak: $won_total of $levels levels won in $elapsed s (exit $code)$([[ $replay_last == 1 ]] && echo ", replaying the last level")"
first_rss=$(awk 'NR == 1 {print $2}' "$samples")
echo "soak: resident memory at launch $first_rss KiB"
echo "soak: resident memory start ${start_rss:-?} KiB (after $start_won levels), peak $peak_rss KiB, end $end_rss KiB (after $end_won levels)"
if [[ -n "$start_rss" && "$end_won" -gt "$start_won" ]]; then
  awk -v a="$start_rss" -v b="$end_rss" -v n=$((end_won - start_won)) \
    'BEGIN { printf "soak: growth %+d KiB over %d levels, %+.1f bytes a level\n", b - a, n, (b - a) * 1024 / n }'
fi
grep -E "\[(error|warning)\]" "$log" | sort | uniq -c | sort -rn | head -n 5 | sed 's/^/soak: log: /' || true
exit "$code"
