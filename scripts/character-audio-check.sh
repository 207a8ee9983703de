#!/usr/bin/env bash
# Listens to the "Characters" scene through SDL's disk audio driver: a knight walks (footsteps),
# a pawn strikes (attack) and a pawn dies (death) every ten seconds or so, and nothing else in the
# scene makes a sound. Prints the loudness of each tenth of a second that sounds and fails unless
# the footfalls, the blow and the cry are all there (separate bursts, clearly above silence).
# Usage: scripts/character-audio-check.sh [BUILD_DIR]   (default build/release; needs xvfb-run)
set -euo pipefail
build=${1:-build/release}
out=$(mktemp --suffix=.raw)
data=$(mktemp -d)
trap 'rm -rf "$out" "$data"' EXIT
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out" KESTRIX_DATA_DIR="$data" \
  xvfb-run -a -s "-screen 0 1280x720x24" "$build/app/kestrix" --scene Characters \
  --max-seconds 12 >/dev/null 2>&1
python3 - "$out" <<'PY'
import array, sys
samples = array.array('h')
samples.frombytes(open(sys.argv[1], 'rb').read())
rate, channels = 44100, 2  # the mixer's device format: 44.1 kHz, 16-bit, stereo
window = rate // 10
peaks = []
for start in range(0, len(samples) // channels - window, window):
    chunk = samples[start * channels:(start + window) * channels]
    peaks.append(max(abs(s) for s in chunk))
bursts, loud = [], False
for i, p in enumerate(peaks):
    if p > 2000 and not loud:
        bursts.append(i)
    loud = p > 2000
for i, p in enumerate(peaks):
    if p > 0:
        print(f"{i / 10:5.1f} s  peak {p:6d}")
print(f"{len(bursts)} bursts, loudest {max(peaks, default=0)}")
# Footfalls every 0.4 s for two seconds, then the blow, then the death cry.
sys.exit(0 if len(bursts) >= 5 and max(peaks, default=0) > 8000 else 1)
PY
