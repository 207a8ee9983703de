#!/usr/bin/env bash
# The browser test: builds the browser version (scripts/web.sh --build, which reuses the cached
# SDL builds), installs Debian's chromium and this folder's npm packages when missing, and drives
# the page in headless Chromium (browser-test.mjs). Screenshots land in build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing chromium" >&2
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=120 update -qq
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=120 install -y -qq --no-install-recommends chromium
fi

started=$SECONDS
bash scripts/web.sh --build
built=$SECONDS

# The packages of the lock file, installed once (the browser is Debian's: none is downloaded).
if ! cmp -s tests/web/package-lock.json tests/web/node_modules/.kestrix-installed-lock; then
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json tests/web/node_modules/.kestrix-installed-lock
fi

installed=$SECONDS
node tests/web/browser-test.mjs build/web build/web-test
echo "browser stage: build $((built - started)) s, npm packages $((installed - built)) s, page test $((SECONDS - installed)) s"
