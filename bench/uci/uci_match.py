#!/usr/bin/env python3
"""Games between kestrix-uci and another UCI engine under a real clock, as a GUI runs them.

Every "go" carries both clocks; the time from writing "go" to reading "bestmove" is taken off the
mover's clock, then the increment is added. A clock below zero loses the game on time. A second
instance of the opponent's program referees: it replays the moves ("d" gives the FEN and the
checking pieces, "go depth 1" answers "bestmove (none)" when no move is left) for mate,
stalemate, threefold repetition, the fifty-move rule and bare kings.

    python3 bench/uci/uci_match.py --games 80 --base 500 --increment 5

prints one line per game and a summary: results from Kestrix's side, losses on time per engine,
the lowest clock Kestrix was left with, and how long its answers took with less than 100 ms on
its clock. Exit status 1 when Kestrix lost a game on time or played an illegal move.
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_KESTRIX = os.path.join(HERE, "..", "..", "build", "release", "app", "kestrix-uci")


class Engine:
    def __init__(self, command, options):
        self.process = subprocess.Popen(
            [command], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, bufsize=1)
        self.send("uci")
        self.read_until("uciok")
        for name, value in options:
            self.send(f"setoption name {name} value {value}")
        self.ready()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def read_until(self, prefix):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError(f"engine closed its output while waiting for {prefix!r}")
            line = line.rstrip("\r\n")
            lines.append(line)
            if line.startswith(prefix):
                return lines

    def ready(self):
        self.send("isready")
        self.read_until("readyok")

    def close(self):
        try:
            self.send("quit")
            self.process.wait(timeout=5)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()


class Referee:
    """Answers questions about a position through a UCI engine's own commands."""

    def __init__(self, command):
        self.engine = Engine(command, [("Threads", 1), ("Hash", 1)])

    def examine(self, moves):
        """(fen, in_check, has_move) after the moves from the start position."""
        self.engine.send("position startpos moves " + " ".join(moves) if moves
                         else "position startpos")
        self.engine.send("d")
        fen, in_check = None, False
        for line in self.engine.read_until("Checkers:"):
            if line.startswith("Fen: "):
                fen = line[5:]
            if line.startswith("Checkers:"):
                in_check = line[len("Checkers:"):].strip() != ""
        self.engine.send("go depth 1")
        best = self.engine.read_until("bestmove")[-1].split()
        has_move = len(best) > 1 and best[1] not in ("(none)", "0000")
        return fen, in_check, has_move


def bare_material(fen):
    pieces = [c for c in fen.split()[0] if c.isalpha() and c not in "Kk"]
    return not pieces or (len(pieces) == 1 and pieces[0] in "NBnb")


def play_game(kestrix, opponent, referee, kestrix_white, base, increment, max_plies, stats):
    engines = {True: kestrix if kestrix_white else opponent,
               False: opponent if kestrix_white else kestrix}
    clocks = {True: float(base), False: float(base)}
    for engine in (kestrix, opponent):
        engine.send("ucinewgame")
        engine.ready()
    moves = []
    seen = {}
    white = True
    fen, _, _ = referee.examine(moves)
    while True:
        stats["plies"] = len(moves)
        mover = engines[white]
        is_kestrix = mover is kestrix
        mover.send("position startpos moves " + " ".join(moves) if moves else "position startpos")
        command = (f"go wtime {max(0, int(clocks[True]))} btime {max(0, int(clocks[False]))} "
                   f"winc {increment} binc {increment}")
        started = time.perf_counter()
        mover.send(command)
        answer = mover.read_until("bestmove")[-1]
        spent = (time.perf_counter() - started) * 1000.0
        if is_kestrix and clocks[white] < 100:
            stats["low_clock_answers"].append(spent)
        clocks[white] -= spent
        name = "kestrix" if is_kestrix else "opponent"
        if clocks[white] < 0:
            return ("0-1" if white else "1-0"), f"{name} lost on time ({spent:.1f} ms spent)"
        if is_kestrix:
            stats["lowest_clock"] = min(stats["lowest_clock"], clocks[white])
        clocks[white] += increment
        words = answer.split()
        move = words[1] if len(words) > 1 else "(none)"
        if move in ("(none)", "0000"):
            return "*", f"{name} answered {move} with moves left"
        before = fen
        moves.append(move)
        fen, in_check, has_move = referee.examine(moves)
        if fen == before:
            return ("0-1" if white else "1-0"), f"{name} played the illegal move {move}"
        white = not white
        if not has_move:
            if in_check:
                return ("1-0" if not white else "0-1"), "checkmate"
            return "1/2-1/2", "stalemate"
        fields = fen.split()
        position = " ".join(fields[:4])
        seen[position] = seen.get(position, 0) + 1
        if seen[position] >= 3:
            return "1/2-1/2", "threefold repetition"
        if int(fields[4]) >= 100:
            return "1/2-1/2", "fifty-move rule"
        if bare_material(fen):
            return "1/2-1/2", "insufficient material"
        if len(moves) >= max_plies:
            return "1/2-1/2", f"adjudicated after {max_plies} plies"


def option_pairs(texts):
    pairs = []
    for text in texts:
        name, _, value = text.partition("=")
        pairs.append((name, value))
    return pairs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kestrix", default=DEFAULT_KESTRIX)
    parser.add_argument("--opponent", default="/usr/games/stockfish")
    parser.add_argument("--games", type=int, default=80)
    parser.add_argument("--base", type=int, default=500, help="clock per side, milliseconds")
    parser.add_argument("--increment", type=int, default=5, help="per move, milliseconds")
    parser.add_argument("--max-plies", type=int, default=400)
    parser.add_argument("--kestrix-option", action="append", default=[],
                        help='"Name=value", e.g. "Move Overhead=30"')
    parser.add_argument("--opponent-option", action="append", default=[],
                        help='"Name=value", e.g. "Skill Level=5"')
    args = parser.parse_args()

    kestrix = Engine(args.kestrix, option_pairs(args.kestrix_option))
    opponent = Engine(args.opponent,
                      [("Threads", 1), ("Hash", 16)] + option_pairs(args.opponent_option))
    referee = Referee(args.opponent)
    stats = {"lowest_clock": float("inf"), "low_clock_answers": []}
    score = {"win": 0, "draw": 0, "loss": 0}
    time_losses = {"kestrix": 0, "opponent": 0}
    faults = 0
    try:
        for game in range(1, args.games + 1):
            kestrix_white = game % 2 == 1
            result, reason = play_game(kestrix, opponent, referee, kestrix_white, args.base,
                                       args.increment, args.max_plies, stats)
            if "lost on time" in reason:
                time_losses[reason.split()[0]] += 1
            if "illegal" in reason or "answered" in reason:
                faults += 1
            if result == "1/2-1/2" or result == "*":
                score["draw"] += 1
            elif (result == "1-0") == kestrix_white:
                score["win"] += 1
            else:
                score["loss"] += 1
            side = "white" if kestrix_white else "black"
            print(f"game {game:3d}: kestrix {side:5s} {result:7s} {reason} "
                  f"({stats['plies'] + 1} plies)", flush=True)
    finally:
        for engine in (kestrix, opponent, referee.engine):
            engine.close()

    answers = stats["low_clock_answers"]
    print(f"games {args.games} at {args.base} ms + {args.increment} ms: kestrix "
          f"+{score['win']} ={score['draw']} -{score['loss']}")
    print(f"losses on time: kestrix {time_losses['kestrix']}, opponent {time_losses['opponent']}")
    print(f"lowest clock left to kestrix after a move: {stats['lowest_clock']:.1f} ms")
    if answers:
        answers.sort()
        print(f"kestrix answers with under 100 ms on its clock: {len(answers)}, mean "
              f"{sum(answers) / len(answers):.2f} ms, max {answers[-1]:.2f} ms")
    return 1 if time_losses["kestrix"] or faults else 0


if __name__ == "__main__":
    sys.exit(main())
