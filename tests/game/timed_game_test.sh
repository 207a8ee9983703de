#!/bin/bash
# A timed game played by a script: its saved PGN carries the time control and the clock after
# every move, and kestrix-cli replays it to the position the game showed.
set -u
kestrix=$1
cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"

cat >"$work/moves" <<'SCRIPT'
0.5 tap e2
1 tap e4
3 tap e7
3.5 tap e5
4 tap g1
4.5 tap f3
6 press SavePgn
SCRIPT
SDL_AUDIODRIVER=dummy "$kestrix" --headless --data-dir "$data" --scene PvsP \
  --set WhiteChoice=Human --set BlackChoice=Human --set TimeControl=180+2 \
  --input-script "$work/moves" --max-seconds 8 --ui-dump "$work/dump" >/dev/null 2>&1 ||
  { echo "FAIL: the game exited with an error"; exit 1; }
pgn=$(ls "$data"/games/*.pgn 2>/dev/null | head -1)
[ -n "$pgn" ] || { echo "FAIL: no PGN was saved"; exit 1; }
grep -q '^\[TimeControl "180+2"\]$' "$pgn" || { echo "FAIL: no TimeControl tag"; cat "$pgn"; exit 1; }
clocks=$(grep -o '{\[%clk [0-9]:[0-9][0-9]:[0-9][0-9]\]}' "$pgn" | wc -l)
[ "$clocks" -eq 3 ] || { echo "FAIL: $clocks clock comments for 3 moves"; cat "$pgn"; exit 1; }
grep -q '^WhiteClock: 3:0[0-9]$' "$work/dump" && grep -q '^BlackClock: 2:5[0-9]$' "$work/dump" || { echo "FAIL: $(grep Clock "$work/dump")"; exit 1; }
shown=$(sed -n 's/^position: //p' "$work/dump")
replayed=$("$cli" pgn "$pgn") || { echo "FAIL: kestrix-cli pgn refused the file"; cat "$pgn"; exit 1; }
[ "$replayed" = "$shown" ] || { echo "FAIL: replayed $replayed, the game showed $shown"; exit 1; }
echo "timed game: all passed"
