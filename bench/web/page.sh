#!/usr/bin/env bash
# The browser build's figures, taken in headless Chromium at 390x844 (not in CI: a minute or two):
#   - the download of the whole page, each file and in all, gzip -9 (what a server sends compressed);
#   - milliseconds from opening the page to its first drawn frame and to the home screen's Play, over
#     RUNS openings (default 5), each on a fresh profile, with the median;
#   - the page's own frame statistics while the bot plays three levels (frames per second every 5 s).
#   bench/web/page.sh [FOLDER]        (FOLDER: the built page, default build-web; make web builds it)
# Wall-clock figures on a shared machine vary with its load: the load average is printed beside them.
set -euo pipefail
cd "$(dirname "$0")/../.."
folder="${1:-build-web}"
runs="${RUNS:-5}"
driver=scripts/web_page_driver.py
[ -f "$folder/index.html" ] || { echo "bench/web/page.sh: no $folder/index.html: run make web first" >&2; exit 2; }

echo "== download (gzip -9)"
total=0
for f in "$folder"/index.html "$folder"/index.js "$folder"/index.wasm "$folder"/index.data; do
  bytes=$(gzip -9c "$f" | wc -c)
  total=$((total + bytes))
  printf '%-12s %10d bytes raw %10d bytes gzip\n' "$(basename "$f")" "$(stat -c %s "$f")" "$bytes"
done
awk -v t="$total" 'BEGIN { printf "whole page   %10.2f MB gzip\n", t / 1000000 }'

echo "== opening the page ($runs runs; load average $(cut -d' ' -f1-3 /proc/loadavg))"
firsts=()
plays=()
for _ in $(seq "$runs"); do
  out=$("$driver" timing "$folder")
  first=$(sed -n 's/^first frame drawn \([0-9]*\) ms.*/\1/p' <<<"$out")
  play=$(sed -n "s/^the home screen's Play shown \([0-9]*\) ms.*/\1/p" <<<"$out")
  echo "first frame $first ms, Play $play ms"
  firsts+=("$first")
  plays+=("$play")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median: first frame $(median "${firsts[@]}") ms, Play $(median "${plays[@]}") ms"

echo "== frames while the bot plays three levels (load average $(cut -d' ' -f1-3 /proc/loadavg))"
"$driver" open "$folder" "?seed=1&now=2026-03-15T11:00:00&autoplay=3" 45 | grep -E 'Page = [0-9.]+ fps|won level'
