#!/usr/bin/env bash
# Builds Kestrix (installing what is missing) and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)"
if [ -x build/release/app/kestrix ]; then
  exec build/release/app/kestrix "$@"
fi
if [ $# -eq 0 ]; then
  set -- perft 5
fi
exec build/release/app/kestrix-cli "$@"
