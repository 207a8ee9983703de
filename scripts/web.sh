#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL 2) into build/web/ and serves it on
# http://127.0.0.1:8080/. `--build` only builds. Installs and builds what is missing first (see
# scripts/web/deps.sh; the SDL builds are cached, so a second run is quick).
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
echo "web: the libraries for the browser are ready in ${KESTRIX_WEB_CACHE:-$HOME/.cache/kestrix-web}"
