#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL 2) into build/web/ and serves it on
# http://127.0.0.1:8080/ (KESTRIX_WEB_PORT). `--build` only builds. Installs and builds what is
# missing first (scripts/web/deps.sh; the SDL builds are cached, so a second run is quick).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
for arg in "$@"; do
  case "$arg" in
    --build) build_only=1 ;;
    *) echo "usage: bash scripts/web.sh [--build]" >&2; exit 2 ;;
  esac
done

bash scripts/web/deps.sh
cache="${KESTRIX_WEB_CACHE:-$HOME/.cache/kestrix-web}"
cache="$(cd "$cache" && pwd)"
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3

objects=build/web-obj
out=build/web
# GLM and stb are header-only Debian packages; the compiler sees them through this folder alone.
mkdir -p "$objects/include"
ln -sfn /usr/include/glm "$objects/include/glm"
ln -sfn /usr/include/stb "$objects/include/stb"

# The compatibility header stands in for <coroutine> (see cmake/web/compat/coroutine).
# Tail calls: the task coroutines hand over to their awaiter directly, which clang 14 compiles
# only with WebAssembly tail calls (Chrome 112, Firefox 121, Safari 18.2).
flags="-pthread -fwasm-exceptions -mtail-call -isystem $PWD/cmake/web/compat"
# Configured every time (a few seconds), so a moved cache or changed flags are always seen.
emcmake cmake -S . -B "$objects" -GNinja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIX_TESTS=OFF -DKESTRIX_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DKESTRIX_WEB_PREFIX="$cache/prefix" -DKESTRIX_IMGUI_DIR="$(cat "$cache/imgui-dir")" \
  -DKESTRIX_WEB_INCLUDE="$PWD/$objects/include" -Dglm_DIR="$PWD/cmake/web/glm" >/dev/null
cmake --build "$objects" --target kestrix -j "${KESTRIX_WEB_JOBS:-$(nproc)}"

mkdir -p "$out"
cp "$objects/app/kestrix.html" "$out/index.html"
for f in kestrix.js kestrix.wasm kestrix.worker.js kestrix.data; do
  cp "$objects/app/$f" "$out/$f"
done
size() { stat -c %s "$1"; }
gz() { gzip -9 -c "$1" | wc -c; }
total=0
for f in index.html kestrix.js kestrix.worker.js kestrix.wasm kestrix.data; do
  total=$((total + $(size "$out/$f")))
done
echo "web: $out/ ready: wasm $(size "$out/kestrix.wasm") B (gzip $(gz "$out/kestrix.wasm")), js $(size "$out/kestrix.js") B, worker $(size "$out/kestrix.worker.js") B, html $(size "$out/index.html") B, font package $(size "$out/kestrix.data") B; total $total B"

if [ "$build_only" = 1 ]; then
  exit 0
fi
exec python3 scripts/web/serve.py "$out" "${KESTRIX_WEB_PORT:-8080}"
