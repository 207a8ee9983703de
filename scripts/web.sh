#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL 2) into build/web/ and serves it on
# http://127.0.0.1:8080/ (KESTRIX_WEB_PORT, or `--port N`; `--host 0.0.0.0` for other machines).
# `--build` only builds. build/web/ is the whole site: any static host serves it as it is. Installs and builds what is
# missing first (scripts/web/deps.sh; the SDL builds are cached, so a second run is quick).
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port="${KESTRIX_WEB_PORT:-8080}"
host=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1 ;;
    --port) port="$2"; shift ;;
    --host) host="$2"; shift ;;
    *) echo "usage: bash scripts/web.sh [--build] [--port N] [--host ADDRESS]" >&2; exit 2 ;;
  esac
  shift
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

# The UI draws the characters from space to ÿ (Dear ImGui's default range): the font is cut down to
# them, which leaves its look as it is and the download a tenth of the whole font.
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
subset="$objects/DejaVuSans-ui.ttf"
if [ ! -f "$subset" ] || [ "$font" -nt "$subset" ]; then
  pyftsubset "$font" --unicodes="U+0020-007E,U+00A0-00FF,U+2026,U+FFFD" --no-hinting \
    --layout-features='' --output-file="$subset"
fi

# The compatibility header stands in for <coroutine> (see cmake/web/compat/coroutine).
# Tail calls: the task coroutines hand over to their awaiter directly, which clang 14 compiles
# only with WebAssembly tail calls (Chrome 112, Firefox 121, Safari 18.2).
flags="-pthread -fwasm-exceptions -mtail-call -isystem $PWD/cmake/web/compat"
# Configured every time (a few seconds), so a moved cache or changed flags are always seen.
emcmake cmake -S . -B "$objects" -GNinja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIX_TESTS=OFF -DKESTRIX_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DKESTRIX_WEB_PREFIX="$cache/prefix" -DKESTRIX_IMGUI_DIR="$(cat "$cache/imgui-dir")" \
  -DKESTRIX_WEB_INCLUDE="$PWD/$objects/include" -Dglm_DIR="$PWD/cmake/web/glm" \
  -DKESTRIX_WEB_FONT="$PWD/$subset" >/dev/null
cmake --build "$objects" --target kestrix -j "${KESTRIX_WEB_JOBS:-$(nproc)}"

rm -rf "$out"
mkdir -p "$out"
cp "$objects/app/kestrix.html" "$out/index.html"
for f in kestrix.js kestrix.wasm kestrix.worker.js kestrix.data; do
  cp "$objects/app/$f" "$out/$f"
done
cp app/game/web/manifest.webmanifest "$out/"
python3 scripts/web/make-icons.py "$out" 192 512
# The service worker's cache is named after the build: a new build replaces it whole.
files=(index.html kestrix.js kestrix.worker.js kestrix.wasm kestrix.data manifest.webmanifest
       icon-192.png icon-512.png)
build_name=$(cd "$out" && cat "${files[@]}" | sha256sum | cut -c1-16)
listed="'./'"
for f in "${files[@]}"; do listed="$listed, '$f'"; done
sed -e "s/@KESTRIX_BUILD@/$build_name/" -e "s|@KESTRIX_FILES@|$listed|" \
  app/game/web/service-worker.js >"$out/service-worker.js"

# Every file also compressed beside itself; the included server sends these, and so do hosts
# that look for them.
for f in "${files[@]}" service-worker.js; do
  gzip -9 -n -k "$out/$f"
  brotli -q 11 -k "$out/$f"
done
size() { stat -c %s "$1"; }
plain=0 gzipped=0 brotlied=0
for f in "${files[@]}" service-worker.js; do
  plain=$((plain + $(size "$out/$f")))
  gzipped=$((gzipped + $(size "$out/$f.gz")))
  brotlied=$((brotlied + $(size "$out/$f.br")))
done
echo "web: $out/ ready (build $build_name): wasm $(size "$out/kestrix.wasm") B (br $(size "$out/kestrix.wasm.br")), js $(size "$out/kestrix.js") B (br $(size "$out/kestrix.js.br")), font package $(size "$out/kestrix.data") B (br $(size "$out/kestrix.data.br")); whole first download $plain B, gzip $gzipped B, brotli $brotlied B"

if [ "$build_only" = 1 ]; then
  exit 0
fi
exec python3 scripts/web/serve.py "$out" "$port" --host "$host"
