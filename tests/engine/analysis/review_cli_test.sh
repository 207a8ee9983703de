#!/usr/bin/env bash
# kestrix-cli review: its lines, its annotated PGN and its exit codes.
set -u
cli="$1"
fixtures="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

lines=$("$cli" review "$fixtures/queen_en_prise.pgn" --depth 6 2>"$work/progress")
[ $? -eq 0 ] || fail "review exits 0"
echo "$lines" | grep -Eq '^2\.\.\. Qg5\?\? +\+[0-9]+\.[0-9]{2} +best: [A-Za-z]' || fail "the blunder line: $lines"
echo "$lines" | grep -Eq '^3\. Nxg5 +\+[0-9]+\.[0-9]{2}$' || fail "the capture is unmarked: $lines"
[ "$(echo "$lines" | wc -l)" -eq 7 ] || fail "one line a move"
grep -q 'reviewing: position 8 of 8' "$work/progress" || fail "progress on stderr"

pgn=$("$cli" review "$fixtures/queen_en_prise.pgn" --depth 6 --annotate 2>/dev/null)
echo "$pgn" | grep -Eq 'Qg5 \$4 \{\[%eval [0-9]+\.[0-9]{2}\] best: ' || fail "NAG and eval: $pgn"
echo "$pgn" | grep -q '^\[Event "Queen left en prise"\]' || fail "the tags are kept"
# The annotated game reads back as the same game.
echo "$pgn" > "$work/annotated.pgn"
[ "$("$cli" pgn "$work/annotated.pgn")" = "$("$cli" pgn "$fixtures/queen_en_prise.pgn")" ] ||
    fail "the annotated PGN replays"

printf '1. e4 e5 2. Ke3 *\n' > "$work/illegal.pgn"
"$cli" review "$work/illegal.pgn" --depth 2 >/dev/null 2>&1
[ $? -eq 3 ] || fail "an illegal move is refused with 3"
for bad in "--depth 0" "--depth 61" "--movetime x" "--bogus" "--depth" "second.pgn"; do
    # shellcheck disable=SC2086
    "$cli" review "$fixtures/queen_en_prise.pgn" $bad >/dev/null 2>&1
    [ $? -eq 2 ] || fail "bad usage '$bad' exits 2"
done
"$cli" review >/dev/null 2>&1
[ $? -eq 2 ] || fail "no file exits 2"

if [ "$failures" -eq 0 ]; then
    echo "review command: all checks passed"
fi
exit "$failures"
