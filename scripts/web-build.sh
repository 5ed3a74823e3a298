#!/usr/bin/env bash
# Builds the browser version of the game into build-web/ (index.html, index.js, index.wasm, index.data)
# with Debian's emscripten, offline, and the folder to deploy, build-web/site/ (scripts/web-site.sh):
# `make web` runs this.
#   1. installs what is missing (scripts/debian-packages.txt, scripts/debian-packages-web.txt);
#   2. bakes the art, sounds, meanings and pages with the desktop build's tools (in build/, as make build does),
#      and makes the page's lighter copy of the art;
#   3. gives emcc a writable copy of Debian's frozen cache and the ports' sources from third_party/
#      (emcc would otherwise download them), then configures and builds with emcmake.
# Environment: JOBS (default: all cores), BUILD_DIR (the desktop build, default build),
# WEB_DIR (default build-web), WEB_EM_CACHE (emcc's cache, default under ~/.cache/wordwheel).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
desktop="${BUILD_DIR:-build}"
web="${WEB_DIR:-build-web}"
mkdir -p "$web"
web="$(cd "$web" && pwd)"

scripts/setup.sh
scripts/setup.sh scripts/debian-packages-web.txt

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

echo "web: baking the assets with the desktop tools ($desktop/assets)"
if [ ! -f "$desktop/CMakeCache.txt" ]; then
  cmake -S . -B "$desktop" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
cmake --build "$desktop" -j "$jobs" --target generated_art generated_sound generated_meanings generated_pages

# The page carries the baked art as 8-bit palette pictures (pngquant, with dithering where a picture
# needs it): a third less to download, no difference a player sees on a phone; and its sounds
# compressed. The desktop keeps the full pictures and sounds. Made again whenever the desktop build
# baked them again.
art="$web/art"
if [ ! -f "$art/.made" ] || [ "$desktop/assets/.art_stamp" -nt "$art/.made" ] ||
   [ "$desktop/assets/.sound_stamp" -nt "$art/.made" ] || [ "$desktop/assets/data/meanings.txt" -nt "$art/.made" ] ||
   [ "$desktop/assets/data/licences.txt" -nt "$art/.made" ] || [ "$desktop/assets/data/privacy.txt" -nt "$art/.made" ]; then
  echo "web: making the page's copy of the baked art ($art)"
  rm -rf "$art"
  cp -a "$desktop/assets" "$art"
  # Exit 98/99: the palette picture would be larger or worse than asked; the full one stays.
  find "$art" -name '*.png' -print0 |
    xargs -0 -P "$jobs" -n 16 sh -c 'pngquant --quality=80-100 --speed 3 --skip-if-larger --force --ext .png "$@"; s=$?; [ $s -eq 0 ] || [ $s -eq 98 ] || [ $s -eq 99 ]' pngquant
  # The sounds as IMA ADPCM WAV (sox), a quarter of 16-bit PCM, which SDL's WAV reader decodes: the
  # browser build's SDL_mixer has no Ogg decoder (its port needs sources third_party/ does not keep).
  # The music (the clips of more than ten seconds) at 8000 Hz: its pads hold nothing above 4 kHz
  # (75 dB under the whole), so nothing is lost, and the page is about 280 KB lighter.
  find "$art" -name '*.wav' -print0 | while IFS= read -r -d '' sound; do
    rate=()
    if [ "$(soxi -D "$sound" | cut -d. -f1)" -gt 10 ]; then rate=(-r 8000); fi
    sox "$sound" "${rate[@]}" -e ima-adpcm "$sound.adpcm.wav" && mv "$sound.adpcm.wav" "$sound"
  done
  touch "$art/.made"
fi

# emcc writes the libraries it builds (the ports, libc variants) into its cache; Debian's is read-only.
# The copy lives beside ccache's, outside the tree, so a build from clean (a fresh clone, make clean)
# does not build the ports again: WEB_EM_CACHE moves it.
emcache="${WEB_EM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wordwheel/emscripten-$(dpkg-query -W -f='${Version}' emscripten)}"
if [ ! -f "$emcache/.copied" ]; then
  echo "web: copying emscripten's cache to $emcache"
  rm -rf "$emcache"
  mkdir -p "$(dirname "$emcache")"
  cp -a /usr/share/emscripten/cache "$emcache"
  touch "$emcache/.copied"
fi
ports_archive="$root/third_party/emscripten-ports/emscripten-ports.tar.xz"
if [ ! -f "$web/ports/.unpacked" ] || [ "$ports_archive" -nt "$web/ports/.unpacked" ]; then
  echo "web: unpacking the ports' sources into $web/ports"
  rm -rf "$web/ports"
  mkdir -p "$web/ports"
  tar -xJf "$ports_archive" -C "$web/ports"
  touch "$web/ports/.unpacked"
fi
export EM_CACHE="$emcache"
export EM_FROZEN_CACHE=  # empty: "0" would count as set
export EM_PORTS="$web/ports/emports"
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B "$web/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" -DWW_WERROR="$([ "${CI:-}" = true ] && echo ON || echo OFF)" \
  -DWW_WEB_OUTPUT_DIR="$web" -DWW_WEB_GENERATED_ASSETS="$art" "${launcher[@]}" >/dev/null
cmake --build "$web/cmake" -j "$jobs"
echo "web: built $web/index.html ($(du -ch "$web"/index.{html,js,wasm,data} | tail -1 | cut -f1) in all)"
scripts/web-site.sh "$web"
