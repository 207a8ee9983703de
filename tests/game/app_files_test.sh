#!/usr/bin/env bash
# The game program's files from outside: every write that fails (a full disk: /dev/full) is said
# and ends the program with 1, a log file that cannot be opened is one line on stderr, and
# --headless --screenshot is refused. Usage: app_files_test.sh KESTRIX [WITH_XVFB]
set -uo pipefail
game=$1
with_xvfb=${2:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0

# expect CODE TEXT -- COMMAND...: the exit code and a line of stderr.
expect() {
  local code=$1 text=$2
  shift 3
  local err
  err=$("$@" 2>&1 >/dev/null)
  local got=$?
  if [ "$got" != "$code" ] || ! grep -qF -- "$text" <<<"$err"; then
    echo "FAIL: $* -> exit $got (wanted $code), stderr:"
    echo "$err" | sed 's/^/    /'
    failures=$((failures + 1))
  fi
}

game_args=(--headless --data-dir "$data" --scene PvsP --set WhiteChoice=Bot --set BlackChoice=Bot
           --set WhiteDepth1=1 --set BlackDepth1=1 --time-scale 50 --max-seconds 2)
expect 1 "cannot write /dev/full: No space left on device" -- "$game" "${game_args[@]}" --moves-out /dev/full
expect 1 "cannot write /dev/full: No space left on device" -- "$game" "${game_args[@]}" --ui-dump /dev/full
expect 2 "--screenshot needs the window: it cannot be used with --headless" -- \
  "$game" --headless --screenshot "$data/x.png"

# The log file's place is taken by a folder: one line says so, the game still runs.
logless=$(mktemp -d)
mkdir "$logless/kestrix.log"
err=$("$game" --headless --data-dir "$logless" --scene PvsP --time-scale 50 --max-seconds 1 2>&1 >/dev/null)
code=$?
rm -rf "$logless"
if [ "$code" != 0 ] || [ "$(grep -c "cannot open the log file" <<<"$err")" != 1 ]; then
  echo "FAIL: a log file that cannot be opened -> exit $code, stderr:"
  echo "$err" | sed 's/^/    /'
  failures=$((failures + 1))
fi

# The terminal shows no diagnostic line (each computer move is one) unless --verbose. The game is
# a mate in one for the computer, so it ends after one move whatever the machine's speed.
mate_args=(--headless --data-dir "$data" --scene Practices --set "Boardno=k7/8/1K6/8/8/8/7Q/8 w - - 0 1"
           --set WhiteChoice=Bot --set BlackChoice=Bot --set WhiteDepth1=2 --set BlackDepth1=2
           --exit-on-end)
quiet=$("$game" "${mate_args[@]}" 2>&1 >/dev/null)
verbose=$("$game" "${mate_args[@]}" --verbose 2>&1 >/dev/null)
if grep -q "^return " <<<"$quiet" || ! grep -q "^return " <<<"$verbose"; then
  echo "FAIL: diagnostic lines on the terminal: quiet run said"
  echo "$quiet" | sed 's/^/    /'
  failures=$((failures + 1))
fi

# --max-seconds ends a run whose computers search deeper than the run is long: the searches are
# told to stop (a hang check only: the run takes about its three seconds).
deep=(--headless --data-dir "$data" --scene PvsP --set WhiteChoice=Bot --set BlackChoice=Bot
      --set WhiteDepth1=10 --set BlackDepth1=10 --max-seconds 3)
timeout 60 "$game" "${deep[@]}" >/dev/null 2>&1
code=$?
if [ "$code" != 0 ]; then
  echo "FAIL: a depth-10 game with --max-seconds 3 -> exit $code (124: still running after 60 s)"
  failures=$((failures + 1))
fi

# An unknown --set key is a warning naming the known keys, and is not stored; an input-script
# step whose control is missing is a warning on the terminal.
unknown=$(mktemp -d)
printf '0.1 press NoSuchControl\n' >"$unknown/script.txt"
err=$("$game" --headless --data-dir "$unknown" --scene PvsP --set WhiteDepht1=5 --set WhitePlayer=Ann \
  --input-script "$unknown/script.txt" --time-scale 10 --max-seconds 1 2>&1 >/dev/null)
code=$?
if [ "$code" != 0 ] || ! grep -q -- "--set WhiteDepht1: no setting of that name" <<<"$err" ||
   ! grep -q "WhiteDepth1, BlackDepth1" <<<"$err" ||
   ! grep -q 'input script error at .*"NoSuchControl"' <<<"$err" ||
   grep -q "WhiteDepht1" "$unknown/settings.txt" || ! grep -q "WhitePlayer" "$unknown/settings.txt"; then
  echo "FAIL: unknown key / missing control -> exit $code, stderr:"
  echo "$err" | sed 's/^/    /'
  failures=$((failures + 1))
fi
rm -rf "$unknown"

if [ -n "$with_xvfb" ]; then
  # Mesa's GL driver and D-Bus leave allocations behind at exit that cannot be attributed (as in
  # the window tests): no leak check for the window run, memory errors are still checked.
  expect 1 "screenshot: could not write /dev/full" -- \
    env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
    "$with_xvfb" "$game" --data-dir "$data" --scene PvsP --screenshot /dev/full --frames 3
fi

[ "$failures" = 0 ] && echo "all file checks passed"
exit "$failures"
