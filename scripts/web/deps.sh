#!/usr/bin/env bash
# Makes what the browser build links against, once per machine: Debian's emscripten, and SDL2,
# SDL2_mixer and Dear ImGui from Debian's source packages (emscripten's own SDL port would download
# its sources, which an offline machine cannot). Everything lands in the cache folder
# ($KESTRIX_WEB_CACHE, default ~/.cache/kestrix-web): sources under src/, the SDL libraries
# installed under prefix/. A second run finds the stamps and returns at once.
set -euo pipefail

cache="${KESTRIX_WEB_CACHE:-$HOME/.cache/kestrix-web}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
apt_opts=(-o DPkg::Lock::Timeout=120)

need=()
# fonttools cuts the font down, brotli compresses the files.
for p in emscripten dpkg-dev python3 fonttools brotli; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing ${need[*]}" >&2
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${need[@]}"
fi

export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
# The web libraries are built once and kept; a compiler cache would only blur their timings.
export CCACHE_DISABLE=1

# Source packages need a deb-src entry: the machine's own Debian sources, as source.
fetch_sources() {
  mkdir -p "$cache/src"
  if ls "$cache"/src/libsdl2-2* "$cache"/src/libsdl2-mixer-* "$cache"/src/imgui-* >/dev/null 2>&1 &&
     [ -f "$cache/src/.fetched" ]; then
    return
  fi
  local list=/etc/apt/sources.list.d/kestrix-deb-src.sources
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    local base=/etc/apt/sources.list.d/debian.sources
    if [ ! -f "$base" ]; then
      echo "web deps: no $base to copy a deb-src entry from" >&2
      exit 1
    fi
    sed 's/^Types:.*/Types: deb-src/' "$base" | "${sudo_cmd[@]}" tee "$list" >/dev/null
    "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
  fi
  (cd "$cache/src" && apt-get source -qq libsdl2 libsdl2-mixer imgui >/dev/null 2>"$cache/src/apt-source.log") || {
    cat "$cache/src/apt-source.log" >&2
    "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
    (cd "$cache/src" && apt-get source -qq libsdl2 libsdl2-mixer imgui >/dev/null)
  }
  touch "$cache/src/.fetched"
}

source_dir() {  # the unpacked folder of a source package, e.g. source_dir libsdl2-2
  find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1*" | sort | head -n 1
}

build_cmake() {  # name source-dir cmake-args...
  local name=$1 src=$2
  shift 2
  local stamp="$cache/prefix/.$name-built"
  [ -f "$stamp" ] && return
  echo "web deps: building $name for the browser" >&2
  rm -rf "$cache/build-$name"
  emcmake cmake -S "$src" -B "$cache/build-$name" -GNinja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$cache/prefix" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DCMAKE_C_FLAGS=-pthread -DCMAKE_PREFIX_PATH="$cache/prefix" "$@" >"$cache/$name-configure.log" 2>&1 ||
    { tail -n 40 "$cache/$name-configure.log" >&2; exit 1; }
  cmake --build "$cache/build-$name" -j "${KESTRIX_WEB_JOBS:-$(nproc)}" >"$cache/$name-build.log" 2>&1 ||
    { tail -n 40 "$cache/$name-build.log" >&2; exit 1; }
  cmake --install "$cache/build-$name" >/dev/null
  touch "$stamp"
}

fetch_sources
mkdir -p "$cache/prefix"
# Checks compile into static libraries, which halves the serial configure time but lets a check
# that only fails at link time pass: emscripten has no pthread_setname_np, so it is said here.
build_cmake sdl2 "$(source_dir libsdl2-2)" -DHAVE_PTHREAD_SETNAME_NP=OFF \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON
build_cmake sdl2-mixer "$(source_dir libsdl2-mixer)" \
  -DSDL2_DIR="$cache/prefix/lib/cmake/SDL2" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB

# Dear ImGui's core is compiled with the game (it has no build of its own); say where it is.
imgui="$(source_dir imgui-)"
[ -f "$imgui/imgui.cpp" ] || { echo "web deps: no imgui.cpp in $imgui" >&2; exit 1; }
echo "$imgui" >"$cache/imgui-dir"
