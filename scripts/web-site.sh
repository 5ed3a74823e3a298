#!/usr/bin/env bash
# Puts the page's files alone in a folder to deploy (build-web/site/, what `make serve-web` serves and
# any static server can): the page, its icons, web app manifest and service worker, the licences
# and privacy pages, each with a precompressed .gz and .br beside it where that is smaller, for a
# server that sends them as they are.
# Then prints what a phone downloads, file by file. `make web` runs it after the build.
#   scripts/web-site.sh [WEB_DIR]      (default build-web; the site goes to WEB_DIR/site)
set -euo pipefail
cd "$(dirname "$0")/.."
web="${1:-build-web}"
site="$web/site"
icons="$web/art/AppIcon"
mkdir -p "$site"

# Copied only when changed: an unchanged file keeps its date, so a server's "not modified" still holds.
put() {
  cmp -s "$1" "$site/$2" || cp "$1" "$site/$2"
}
put "$web/index.html" index.html
put "$web/index.js" index.js
put "$web/index.wasm" index.wasm
put "$web/index.data" index.data
put app/web/manifest.webmanifest manifest.webmanifest
put "$icons/192.png" icon-192.png
put "$icons/512.png" icon-512.png
put "$icons/32.png" favicon.png
# The pages the game opens beside itself (the privacy page) or points to (the licences), baked from
# the same sources as the game's own copies (tools/pagegen).
put "$web/art/pages/licences.html" licences.html
put "$web/art/pages/privacy.html" privacy.html

# The service worker keeps every file above; its cache is named by their hash, so a new build is a
# new cache (and a new sw.js, which is how a browser learns of it).
kept=(index.html index.js index.wasm index.data manifest.webmanifest icon-192.png icon-512.png favicon.png
      licences.html privacy.html)
hash=$(cd "$site" && cat "${kept[@]}" | sha256sum | cut -c1-16)
files=$(printf '"%s", ' "${kept[@]}")
sed -e "s/@WORDWHEEL_CACHE@/wordwheel-$hash/" -e "s/@WORDWHEEL_FILES@/[${files%, }]/" \
  app/web/service_worker.js >"$site/sw.js.new"
if cmp -s "$site/sw.js.new" "$site/sw.js"; then rm "$site/sw.js.new"; else mv "$site/sw.js.new" "$site/sw.js"; fi

# gzip -9 for every browser, brotli (quality 11) for those that ask for it (over HTTPS); PNG pictures
# are compressed already. Made again only when the file is newer than its compressed copies.
compress() {
  local file="$1"
  if [ ! -f "$file.gz" ] || [ "$file" -nt "$file.gz" ]; then
    gzip -9 -n -c "$file" >"$file.gz"
    brotli -q 11 -f -o "$file.br" "$file"
    touch -r "$file" "$file.gz" "$file.br"
  fi
}
for name in index.html index.js index.wasm index.data manifest.webmanifest sw.js licences.html privacy.html; do
  compress "$site/$name" &
done
wait

echo "web: the site to deploy is $site (what a phone downloads, first visit):"
"$(dirname "$0")/web-site-sizes.sh" "$site"
