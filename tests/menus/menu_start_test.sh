#!/bin/bash
# The game executable: without --scene it opens the main menu whatever else it is given; a
# scripted run through the custom-game panel starts "Game" from the typed position, and the
# computers play it to a result.
set -u
kestrix=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for options in "" "--size 2400x1080" "--stats" "--size 800x600 --stats --time-scale 2"; do
  # shellcheck disable=SC2086
  if ! "$kestrix" --headless --frames 5 --data-dir "$work/data" --ui-dump "$work/dump" $options >/dev/null; then
    fail "kestrix $options exited with an error"
  fi
  first=$(head -n 1 "$work/dump")
  [ "$first" = "scene: MainMenu" ] || fail "kestrix $options: first dump line \"$first\""
done

"$kestrix" --headless --frames 5 --data-dir "$work/data" --scene Showcase --ui-dump "$work/dump" >/dev/null
[ "$(head -n 1 "$work/dump")" = "scene: Showcase" ] || fail "--scene Showcase does not open the Showcase"

cat >"$work/script" <<'SCRIPT'
1 press CustomGamePlain
2 choose WhiteChoice 1
3 choose BlackChoice 1
4 choose WhiteDepth 0
5 choose BlackDepth 0
6 type Fen 8/8/3k4/3p4/3K4/8/8/8 w - - 0 1
7 press StartButton
SCRIPT
"$kestrix" --headless --data-dir "$work/data2" --input-script "$work/script" --moves-out "$work/moves" \
  --ui-dump "$work/dump" --exit-on-end --time-scale 20 --max-seconds 5000 >/dev/null 2>"$work/err" ||
  fail "the scripted custom game exited with an error: $(cat "$work/err")"
[ "$(head -n 1 "$work/moves")" != "" ] || fail "no move recorded"
case "$(head -n 1 "$work/moves")" in d4*) ;; *) fail "the first move is not White's king on d4: $(head -n 1 "$work/moves")" ;; esac
result=$(grep '^result: ' "$work/moves")
[ -n "$result" ] && [ "$result" != "result: " ] || fail "no result: $result"
[ "$(head -n 1 "$work/dump")" = "scene: Game" ] || fail "the run did not end in Game: $(head -n 1 "$work/dump")"
grep -q '^position: ' "$work/dump" || fail "no position line in the dump of a game"

# At a high time scale the script's times still count from a usable menu: the first step finds
# its button.
cat >"$work/fast" <<'SCRIPT'
0.5 press TwoPlayers
0.6 press checkname
0.7 press NextInSelectionMethodOf_PvsP
SCRIPT
"$kestrix" --headless --data-dir "$work/data3" --input-script "$work/fast" --ui-dump "$work/dump" \
  --time-scale 100 --max-seconds 400 >/dev/null 2>"$work/err" ||
  fail "the fast scripted run exited with an error: $(cat "$work/err")"
if grep -q "input script error" "$work/err"; then
  fail "a step of the fast script did not find its control: $(cat "$work/err")"
fi
[ "$(head -n 1 "$work/dump")" = "scene: PvsP" ] || fail "the fast script did not reach PvsP: $(head -n 1 "$work/dump")"

mkdir "$work/folder"
if "$kestrix" --headless --frames 2 --data-dir "$work/data" --input-script "$work/folder" >/dev/null 2>&1; then
  fail "a folder was taken as an input script"
fi

[ "$failures" -eq 0 ] && echo "menu start: all passed"
exit "$failures"
