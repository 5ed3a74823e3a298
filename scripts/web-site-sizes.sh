#!/usr/bin/env bash
# What a phone downloads on a first visit to the built site: each file of the page raw, and as the
# precompressed copies beside it (.gz, .br) that the server sends instead, with the totals.
#   scripts/web-site-sizes.sh build-web/site
set -euo pipefail
site="${1:?usage: scripts/web-site-sizes.sh SITE_FOLDER}"
total_raw=0 total_gz=0 total_br=0
for name in index.html index.js index.wasm index.data manifest.webmanifest sw.js icon-192.png icon-512.png favicon.png \
  licences.html privacy.html; do
  raw=$(stat -c %s "$site/$name")
  gz=$raw br=$raw
  [ -f "$site/$name.gz" ] && gz=$(stat -c %s "$site/$name.gz")
  [ -f "$site/$name.br" ] && br=$(stat -c %s "$site/$name.br")
  total_raw=$((total_raw + raw)) total_gz=$((total_gz + gz)) total_br=$((total_br + br))
  printf '  %-22s %9d bytes, %9d gzip, %9d brotli\n' "$name" "$raw" "$gz" "$br"
done
awk -v r="$total_raw" -v g="$total_gz" -v b="$total_br" \
  'BEGIN { printf "  %-22s %9.2f MB,    %6.2f MB gzip, %6.2f MB brotli\n", "in all", r / 1e6, g / 1e6, b / 1e6 }'
