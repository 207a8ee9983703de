#!/usr/bin/env bash
# Runs a command against a virtual X server of its own. Xvfb picks a free display number itself
# (-displayfd), so any number of these can start at once without two taking the same display.
set -euo pipefail
fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$fifo_dir/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$fifo_dir"' EXIT
for _ in $(seq 1 200); do
  [ -s "$fifo_dir/display" ] && break
  kill -0 "$server" 2>/dev/null || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
display=$(head -n 1 "$fifo_dir/display")
[ -n "$display" ] || { echo "with-xvfb: Xvfb gave no display" >&2; exit 1; }
DISPLAY=":$display" "$@"
