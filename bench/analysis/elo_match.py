#!/usr/bin/env python3
"""Matches of kestrix-uci (Engine = analysis) against Debian's stockfish limited by UCI_Elo.

Each pairing plays every opening twice, once with each colour, at a fixed time a move. Every
game has two processes: our engine and a stockfish that plays and, between its own moves, judges
the position (legal moves through "go perft 1", the FEN through "d"). Games end by mate,
stalemate, threefold repetition, the fifty-move rule, bare material, 400 plies, or when both
engines have agreed for four moves in a row that one side is ahead by at least ten pawns.

    python3 bench/analysis/elo_match.py --engine build/release/app/kestrix-uci \
        --elo 1500 1800 2000 2200 --games 40 --movetime 200 --jobs 3 --pgn games.pgn

Prints per pairing the wins, draws and losses with the Elo difference and its 95% interval,
and a performance rating over all pairings.
"""

import argparse
import concurrent.futures
import math
import subprocess
import sys
import threading
import time

# Short opening lines (UCI moves), chosen to give different kinds of positions.
OPENINGS = [
    "e2e4 e7e5 g1f3 b8c6 f1b5",  # Ruy Lopez
    "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5",  # Italian
    "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4",  # Sicilian, open
    "e2e4 c7c5 b1c3 b8c6 g2g3",  # Sicilian, closed
    "e2e4 e7e6 d2d4 d7d5 b1c3",  # French
    "e2e4 c7c6 d2d4 d7d5 e4e5",  # Caro-Kann, advance
    "e2e4 d7d5 e4d5 d8d5 b1c3",  # Scandinavian
    "e2e4 g8f6 e4e5 f6d5 d2d4",  # Alekhine
    "e2e4 d7d6 d2d4 g8f6 b1c3 g7g6",  # Pirc
    "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6",  # Queen's Gambit Declined
    "d2d4 d7d5 c2c4 d5c4 g1f3",  # Queen's Gambit Accepted
    "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6",  # Slav
    "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4",  # King's Indian
    "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4",  # Nimzo-Indian
    "d2d4 g8f6 c2c4 c7c5 d4d5",  # Benoni
    "d2d4 f7f5 g2g3 g8f6 f1g2",  # Dutch
    "c2c4 e7e5 b1c3 g8f6 g2g3",  # English
    "g1f3 d7d5 g2g3 g8f6 f1g2",  # Reti
    "e2e4 e7e5 f2f4 e5f4 g1f3",  # King's Gambit
    "d2d4 d7d5 c1f4 g8f6 e2e3",  # London
]

MAX_PLIES = 400


class Uci:
    def __init__(self, command, options):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.send("uci")
        self.until(lambda line: line == "uciok")
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.ready()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def until(self, done):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("engine ended")
            line = line.strip()
            lines.append(line)
            if done(line):
                return lines

    def ready(self):
        self.send("isready")
        self.until(lambda line: line == "readyok")

    def best_move(self, moves, movetime):
        self.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
        self.send(f"go movetime {movetime}")
        started = time.monotonic()
        lines = self.until(lambda line: line.startswith("bestmove"))
        elapsed = time.monotonic() - started
        score = None
        for line in lines:
            words = line.split()
            if words[:1] == ["info"] and "score" in words:
                at = words.index("score")
                kind, value = words[at + 1], int(words[at + 2])
                score = value if kind == "cp" else (100000 if value > 0 else -100000)
        return lines[-1].split()[1], score, elapsed

    def quit(self):
        try:
            self.send("quit")
            self.process.wait(timeout=5)
        except Exception:
            self.process.kill()


def judge(referee, moves):
    """Legal moves and the FEN of the position after `moves`, from stockfish."""
    referee.send("position startpos" + (" moves " + " ".join(moves) if moves else ""))
    referee.send("d")
    lines = referee.until(lambda line: line.startswith("Checkers:"))
    fen = next(line[5:] for line in lines if line.startswith("Fen: "))
    checkers = lines[-1][len("Checkers:"):].strip()
    referee.send("go perft 1")
    lines = referee.until(lambda line: line.startswith("Nodes searched"))
    legal = {line.split(":")[0] for line in lines if ": " in line and not line.startswith("Nodes")}
    return fen, bool(checkers), legal


def bare(fen):
    pieces = [c for c in fen.split()[0] if c.isalpha() and c not in "kK"]
    return not pieces or (len(pieces) == 1 and pieces[0] in "nNbB")


def play(engine_command, stockfish, elo, opening, kestrix_white, movetime, hash_mb):
    kestrix = Uci(engine_command, [("Engine", "analysis"), ("Hash", hash_mb)])
    fish = Uci([stockfish], [("Threads", 1), ("Hash", 16), ("UCI_LimitStrength", "true"),
                             ("UCI_Elo", elo)])
    kestrix.send("ucinewgame")
    fish.send("ucinewgame")
    kestrix.ready()
    fish.ready()
    moves = opening.split()
    seen = {}
    agreed = 0
    result, reason, slowest = "1/2-1/2", "", 0.0
    try:
        while True:
            fen, in_check, legal = judge(fish, moves)
            white_to_move = fen.split()[1] == "w"
            position = " ".join(fen.split()[:4])
            seen[position] = seen.get(position, 0) + 1
            if not legal:
                result = ("0-1" if white_to_move else "1-0") if in_check else "1/2-1/2"
                reason = "checkmate" if in_check else "stalemate"
                break
            if seen[position] >= 3:
                reason = "repetition"
                break
            if int(fen.split()[4]) >= 100:
                reason = "fifty moves"
                break
            if bare(fen):
                reason = "material"
                break
            if len(moves) >= MAX_PLIES:
                reason = "length"
                break
            kestrix_moves = white_to_move == kestrix_white
            mover = kestrix if kestrix_moves else fish
            move, score, elapsed = mover.best_move(moves, movetime)
            if kestrix_moves:
                slowest = max(slowest, elapsed)
            if move not in legal:
                result = ("0-1" if white_to_move else "1-0")
                reason = f"illegal move {move} by {'kestrix' if kestrix_moves else 'stockfish'}"
                break
            moves.append(move)
            # Scores from White's side; both engines must agree, four moves running.
            white_score = None if score is None else (score if white_to_move else -score)
            if white_score is not None and abs(white_score) >= 1000:
                sign = 1 if white_score > 0 else -1
                agreed = agreed + sign if agreed * sign >= 0 else sign
            else:
                agreed = 0
            if abs(agreed) >= 8:
                result = "1-0" if agreed > 0 else "0-1"
                reason = "adjudicated"
                break
    finally:
        kestrix.quit()
        fish.quit()
    if result == "1/2-1/2":
        points = 0.5
    else:
        points = 1.0 if (result == "1-0") == kestrix_white else 0.0
    return points, result, reason, moves, slowest


def elo_of(score):
    score = min(max(score, 1e-3), 1 - 1e-3)
    return -400 * math.log10(1 / score - 1)


def interval(points):
    n = len(points)
    mean = sum(points) / n
    variance = sum((p - mean) ** 2 for p in points) / max(n - 1, 1)
    error = 1.96 * math.sqrt(variance / n)
    return elo_of(mean), elo_of(mean - error), elo_of(mean + error)


def performance(games):
    """Maximum-likelihood rating over (opponent elo, points) with a 95% interval."""
    total = sum(p for _, p in games)

    def expected_total(rating):
        return sum(1 / (1 + 10 ** ((opponent - rating) / 400)) for opponent, _ in games)

    low, high = -1000.0, 5000.0
    for _ in range(100):
        middle = (low + high) / 2
        if expected_total(middle) < total:
            low = middle
        else:
            high = middle
    rating = (low + high) / 2
    expected = [1 / (1 + 10 ** ((opponent - rating) / 400)) for opponent, _ in games]
    information = sum(e * (1 - e) for e in expected) * (math.log(10) / 400) ** 2
    error = 1.96 / math.sqrt(information) if information > 0 else float("inf")
    return rating, error


def pgn_text(game_number, elo, kestrix_white, result, reason, moves):
    white, black = ("Kestrix analysis", f"Stockfish {elo}")[:: 1 if kestrix_white else -1]
    lines = [f'[Event "Kestrix vs Stockfish {elo}"]', f'[Round "{game_number}"]',
             f'[White "{white}"]', f'[Black "{black}"]', f'[Result "{result}"]',
             f'[Termination "{reason}"]', "", " ".join(moves) + " " + result, ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--engine", default="build/release/app/kestrix-uci")
    parser.add_argument("--stockfish", default="/usr/games/stockfish")
    parser.add_argument("--elo", type=int, nargs="+", default=[1500, 1800, 2000, 2200])
    parser.add_argument("--games", type=int, default=40, help="games a pairing")
    parser.add_argument("--movetime", type=int, default=200)
    parser.add_argument("--hash", type=int, default=64)
    parser.add_argument("--jobs", type=int, default=3, help="games at once (two processes each)")
    parser.add_argument("--pgn", help="write the games (UCI moves) to this file")
    args = parser.parse_args()

    tasks = []
    for elo in args.elo:
        for n in range(args.games):
            tasks.append((elo, n, OPENINGS[(n // 2) % len(OPENINGS)], n % 2 == 0))
    results = {elo: [] for elo in args.elo}
    records = []
    lock = threading.Lock()
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(play, [args.engine], args.stockfish, elo, opening, white,
                               args.movetime, args.hash): (elo, n, white)
                   for elo, n, opening, white in tasks}
        for future in concurrent.futures.as_completed(futures):
            elo, n, white = futures[future]
            points, result, reason, moves, slowest = future.result()
            with lock:
                results[elo].append(points)
                records.append((elo, n, white, result, reason, moves))
                print(f"[{time.monotonic() - started:6.0f}s] vs {elo} game {n + 1}: kestrix "
                      f"{'white' if white else 'black'} {result} ({reason}, {len(moves)} plies,"
                      f" slowest move {slowest * 1000:.0f} ms)", file=sys.stderr, flush=True)

    all_games = []
    print(f"movetime {args.movetime} ms, {args.games} games a pairing")
    for elo in args.elo:
        points = results[elo]
        wins = points.count(1.0)
        draws = points.count(0.5)
        losses = points.count(0.0)
        diff, low, high = interval(points)
        print(f"vs stockfish UCI_Elo {elo}: +{wins} ={draws} -{losses} "
              f"score {sum(points)}/{len(points)}  Elo diff {diff:+.0f} [{low:+.0f}, {high:+.0f}]"
              f"  -> {elo + diff:.0f} [{elo + low:.0f}, {elo + high:.0f}]")
        all_games += [(elo, p) for p in points]
    rating, error = performance(all_games)
    print(f"performance over all pairings: {rating:.0f} +/- {error:.0f} (95%)")
    if args.pgn:
        with open(args.pgn, "w") as out:
            for i, (elo, n, white, result, reason, moves) in enumerate(sorted(records)):
                out.write(pgn_text(i + 1, elo, white, result, reason, moves) + "\n")


if __name__ == "__main__":
    main()
