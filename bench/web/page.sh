#!/usr/bin/env bash
# The browser build's figures, taken in headless Chromium at 390x844 (not in CI: a few minutes):
#   - what a phone downloads on a first visit, each file of the site and in all, as sent by a server
#     that sends the precompressed copies (gzip, and brotli over HTTPS);
#   - milliseconds from opening the page to its first drawn frame and to the home screen's Play, over
#     RUNS openings (default 5), each on a fresh profile, with the median; at the machine's speed and
#     with the CPU slowed SLOW times (default 4, Emulation.setCPUThrottlingRate: a slow phone);
#   - the page's own frame statistics while the bot plays three levels (frames per second every 5 s),
#     at both speeds.
#   bench/web/page.sh [FOLDER]        (FOLDER: the site, default build-web/site; make web builds it)
# Wall-clock figures on a shared machine vary with its load: the load average is printed beside them.
set -euo pipefail
cd "$(dirname "$0")/../.."
folder="${1:-build-web/site}"
runs="${RUNS:-5}"
slow="${SLOW:-4}"
driver=scripts/web_page_driver.py
[ -f "$folder/index.html" ] || { echo "bench/web/page.sh: no $folder/index.html: run make web first" >&2; exit 2; }

echo "== download of a first visit (the site's precompressed copies)"
scripts/web-site-sizes.sh "$folder"

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for cpu in 1 "$slow"; do
  echo "== opening the page, CPU slowed ${cpu}x ($runs runs; load average $(cut -d' ' -f1-3 /proc/loadavg))"
  firsts=()
  plays=()
  for _ in $(seq "$runs"); do
    out=$("$driver" --cpu "$cpu" timing "$folder")
    first=$(sed -n 's/^first frame drawn \([0-9]*\) ms.*/\1/p' <<<"$out")
    play=$(sed -n "s/^the home screen's Play shown \([0-9]*\) ms.*/\1/p" <<<"$out")
    echo "first frame $first ms, Play $play ms"
    firsts+=("$first")
    plays+=("$play")
  done
  echo "median at ${cpu}x: first frame $(median "${firsts[@]}") ms, Play $(median "${plays[@]}") ms"
done

for cpu in 1 "$slow"; do
  echo "== frames while the bot plays three levels, CPU slowed ${cpu}x (load average $(cut -d' ' -f1-3 /proc/loadavg))"
  "$driver" --cpu "$cpu" open "$folder" "?seed=1&now=2026-03-15T11:00:00&autoplay=3" 45 | grep -E 'Page = [0-9.]+ fps|won level'
done
