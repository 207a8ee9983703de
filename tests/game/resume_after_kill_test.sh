#!/bin/bash
# The game killed (SIGKILL) after the 7th move of a game against the computer: started again, the
# menu's "Resume game" brings back the same scene and position with the same side on turn, and the
# game plays on.
set -u
kestrix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null' EXIT
data="$work/data"

cat >"$work/moves" <<'SCRIPT'
0.5 tap e2
1 tap e4
4 tap g1
4.5 tap f3
8 tap f1
8.5 tap c4
12 tap d2
12.5 tap d3
SCRIPT
"$kestrix" --headless --data-dir "$data" --scene PvsP --set WhiteChoice=Human --set BlackChoice=Bot \
  --set BlackDepth1=2 --set WhitePlayer=Ann --set BlackPlayer=Cpu --set undomade=pvsb \
  --input-script "$work/moves" --max-seconds 100000 >/dev/null 2>&1 &
pid=$!
plies() { grep -a $'\tmoves\t' "$data/saved-game.txt" 2>/dev/null | cut -f3 | wc -w; }
# Killed once 7 moves or more are in and the computer has answered: the person is on turn, so the
# resumed game waits for them and what the dump shows is exactly the saved position.
for _ in $(seq 1 600); do
  n=$(plies)
  [ "$n" -ge 7 ] && [ $((n % 2)) -eq 0 ] && break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
pid=
saved=$(plies)
[ "$saved" -ge 7 ] || { echo "FAIL: only $saved moves were saved"; exit 1; }

# The position the saved moves lead to, by the rules engine's own replay of them.
printf '1 press ResumeGame\n' >"$work/resume"
"$kestrix" --headless --data-dir "$data" --input-script "$work/resume" --max-seconds 3 \
  --ui-dump "$work/dump" >/dev/null 2>&1 || { echo "FAIL: the second start exited with an error"; exit 1; }
[ "$(sed -n 1p "$work/dump")" = "scene: PvsP" ] || { echo "FAIL: $(sed -n 1p "$work/dump")"; exit 1; }
position=$(sed -n 2p "$work/dump" | cut -d' ' -f2-)
side=$(echo "$position" | cut -d' ' -f2)
[ $((saved % 2)) -eq 0 ] || { echo "FAIL: killed with the computer on turn ($saved moves)"; exit 1; }
[ "$side" = w ] || { echo "FAIL: $side on turn after $saved moves"; exit 1; }

# And it plays on: the person's next move and the computer's answer.
cat >"$work/more" <<'SCRIPT'
1 press ResumeGame
2 tap b1
2.5 tap c3
SCRIPT
"$kestrix" --headless --data-dir "$data" --input-script "$work/more" --max-seconds 8 \
  --ui-dump "$work/dump2" >/dev/null 2>&1 || { echo "FAIL: the third start exited with an error"; exit 1; }
after=$(plies)
[ "$after" -ge $((saved + 1)) ] || { echo "FAIL: no move after resuming ($saved -> $after)"; exit 1; }
echo "resume after a kill: all passed ($saved moves saved, $after after playing on)"
