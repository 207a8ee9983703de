#!/usr/bin/env bash
# kestrix-cli's exit codes and texts: run as `cli_test.sh PATH-TO-kestrix-cli`.
set -u
cli="$1"
failures=0

# expect CODE STREAM PATTERN ARGS... : exit code CODE and PATTERN (grep -E) in stdout or stderr.
expect() {
    local code="$1" stream="$2" pattern="$3"
    shift 3
    local out err rc
    out=$(mktemp) err=$(mktemp)
    "$cli" "$@" >"$out" 2>"$err"
    rc=$?
    local text
    if [ "$stream" = out ]; then text=$(cat "$out"); else text=$(cat "$err"); fi
    if [ "$rc" -ne "$code" ] || ! grep -Eq -- "$pattern" <<<"$text"; then
        echo "FAILED: kestrix-cli $* -> exit $rc (want $code), $stream:"
        echo "$text" | head -5
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

start="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
kiwipete="r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"

expect 0 out '^8902$' perft 3
expect 0 err 'leaf nodes/s' perft 3
expect 0 out '^2039$' perft 2 "$kiwipete"
expect 0 out '^e2e4: 600$' perft 3 --divide
expect 0 out '^20$' perft 1 "$start" --divide
expect 0 out '^g1h3 0$' moves
expect 0 out '^a2a3 0$' moves "$start"
expect 0 out '^StateKey: ' print
expect 0 out '^8  ----k---$' print "4k3/8/8/8/8/8/8/8 w - - 0 1"
expect 0 out '^ok$' check
expect 1 out '^King position inconsistency$' check "8/8/8/8/8/8/8/8 w - - 0 1"
expect 1 out '^EnPassant square illegal\.$' check "4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1"
expect 2 err 'usage: kestrix-cli'
expect 2 err 'usage: kestrix-cli' perft
expect 2 err 'whole number' perft x
expect 2 err 'between 1 and' perft 0
expect 2 err 'between 1 and' perft 100000
expect 2 err 'too many arguments' moves rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1
expect 2 err 'unknown command' castle
expect 3 err "^FEN refused: rank 8 of the placement holds 'x'" moves "rnbqkbxr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
expect 3 err '^FEN refused: the FEN has 1 field instead of 6' check "8/8/8"
# Every command refuses an empty FEN alike, and text the lenient reader would take for some other
# position than the one typed.
for command in "perft 1" "moves" "print" "check" "search 1" "eval"; do
    # shellcheck disable=SC2086
    expect 3 err '^FEN refused: the FEN is empty\.$' $command ""
    # shellcheck disable=SC2086
    expect 3 err '^FEN refused: the side to move "x" is neither w nor b\.$' $command "$(echo "$start" | sed 's/ w / x /')"
done
expect 3 err '^FEN refused: rank 2 of the placement describes 9 squares instead of 8\.$' print "4k3/8/8/8/8/8/PPPPPPPPP/4K3 w - - 0 1"
expect 3 err '^FEN refused: the castling field "KQkz" holds' search 1 "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkz - 0 1"
expect 3 err '^FEN refused: the en-passant field "e5" is neither' eval "4k3/8/8/8/8/8/8/4K3 w - e5 0 1"
expect 3 err '^FEN refused: the move number "-1" is not a whole number' perft 1 "4k3/8/8/8/8/8/8/4K3 w - - 0 -1"
expect 3 err '^Position not playable: no black king\.$' perft 2 "8/8/8/8/8/8/8/4K3 w - - 0 1"
expect 3 err '^Position not playable: castling right K' moves "4k3/8/8/8/8/8/8/4K3 w K - 0 1"
expect 3 err '^Position not playable: en-passant square' perft 1 "4k3/8/8/8/8/8/8/4K3 w - e6 0 1"

if [ "$failures" -ne 0 ]; then
    echo "$failures kestrix-cli case(s) failed"
    exit 1
fi
echo "all kestrix-cli cases passed"
