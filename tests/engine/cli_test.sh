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

# The check also says why a position with sound bookkeeping cannot be played.
expect 1 out '^Position not playable: more than one white king\.$' check "4k3/8/8/8/8/8/8/K3K3 w - - 0 1"
expect 1 out '^Position not playable: more than one white king\.$' check "kkkkkkkk/8/8/8/8/8/8/KKKKKKKK w - - 0 1"
expect 1 out '^Position not playable: the kings stand on touching squares \(e1 and d1\)\.$' check "8/8/8/8/8/8/8/3kK3 w - - 0 1"
expect 1 out '^Position not playable: pawn on the first or last rank \(d8\)\.$' check "3Pk3/8/8/8/8/8/8/4K3 w - - 0 1"
expect 1 out '^Position not playable: the side not to move is in check\.$' check "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"
# The search drops what the practice positions claim without king and rook, as the game does.
practice="r1b4k/ppqnbrpp/2p2n2/4p1N1/4P3/8/PPP1QPPP/RNBR3K w Qq - 0 1"
expect 0 err '^castling rights Qq dropped: their king and rook are not on their home squares$' search 1 "$practice"
expect 0 out '^Depth: 1 ' search 1 "$practice"

# pgn: the end position with its counters; refused input is exit 3 and names the file and move.
pgn_dir=$(mktemp -d)
trap 'rm -rf "$pgn_dir"' EXIT
printf '[SetUp "1"]\n[FEN "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 7 10"]\n\n10. Nf3 *\n' >"$pgn_dir/counters.pgn"
expect 0 out '^rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 8 10$' pgn "$pgn_dir/counters.pgn"
printf '[SetUp "1"]\n[FEN "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1"]\n\n1. Rxe8 *\n' >"$pgn_dir/capture-king.pgn"
expect 3 err "^$pgn_dir/capture-king.pgn: the FEN tag .* is refused: Position not playable: the side not to move is in check\.$" pgn "$pgn_dir/capture-king.pgn"
printf '1. e4 e5 2. Ke3 *\n' >"$pgn_dir/illegal.pgn"
expect 3 err "^$pgn_dir/illegal.pgn: move 2. Ke3 is not legal" pgn "$pgn_dir/illegal.pgn"
: >"$pgn_dir/empty.pgn"
expect 3 err "^no game in $pgn_dir/empty.pgn$" pgn "$pgn_dir/empty.pgn"
expect 1 err "cannot read $pgn_dir: it is a folder" pgn "$pgn_dir"
printf '1. e4 \033[2J *\n' >"$pgn_dir/control.pgn"
expect 3 err 'move 1\.\.\. \\x1B\[2J is not legal' pgn "$pgn_dir/control.pgn"

if [ "$failures" -ne 0 ]; then
    echo "$failures kestrix-cli case(s) failed"
    exit 1
fi
echo "all kestrix-cli cases passed"
