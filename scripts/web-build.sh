#!/usr/bin/env bash
# Builds the browser version of the game into build-web/ (index.html, index.js, index.wasm, index.data)
# with Debian's emscripten, offline: `make web` runs this.
#   1. installs what is missing (scripts/debian-packages.txt, scripts/debian-packages-web.txt);
#   2. bakes the art, sounds and meanings with the desktop build's tools (in build/, as make build does);
#   3. gives emcc a writable copy of Debian's frozen cache and the ports' sources from third_party/
#      (emcc would otherwise download them), then configures and builds with emcmake.
# Environment: JOBS (default: all cores), BUILD_DIR (the desktop build, default build),
# WEB_DIR (default build-web).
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
cmake --build "$desktop" -j "$jobs" --target generated_art generated_sound generated_meanings

# emcc writes the libraries it builds (the ports, libc variants) into its cache; Debian's is read-only.
if [ ! -f "$web/emcache/.copied" ]; then
  echo "web: copying emscripten's cache to $web/emcache"
  rm -rf "$web/emcache"
  cp -a /usr/share/emscripten/cache "$web/emcache"
  touch "$web/emcache/.copied"
fi
ports_archive="$root/third_party/emscripten-ports/emscripten-ports.tar.xz"
if [ ! -f "$web/ports/.unpacked" ] || [ "$ports_archive" -nt "$web/ports/.unpacked" ]; then
  echo "web: unpacking the ports' sources into $web/ports"
  rm -rf "$web/ports"
  mkdir -p "$web/ports"
  tar -xJf "$ports_archive" -C "$web/ports"
  touch "$web/ports/.unpacked"
fi
export EM_CACHE="$web/emcache"
export EM_FROZEN_CACHE=  # empty: "0" would count as set
export EM_PORTS="$web/ports/emports"
export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B "$web/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" -DWW_WERROR="$([ "${CI:-}" = true ] && echo ON || echo OFF)" \
  -DWW_WEB_OUTPUT_DIR="$web" -DWW_WEB_GENERATED_ASSETS="$root/$desktop/assets" "${launcher[@]}" >/dev/null
cmake --build "$web/cmake" -j "$jobs"
echo "web: built $web/index.html ($(du -ch "$web"/index.{html,js,wasm,data} | tail -1 | cut -f1) in all)"
