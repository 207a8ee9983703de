#!/usr/bin/env python3
"""Games of the game's computer player against itself on a clock, run as the game runs them.

Each game is one headless run of `kestrix` in the plain computer game ("Practices" with both
sides the computer, from the standard start or a practice position, one per game in turn), both
sides at the same depth, with the time control given. The game charges a computer's think by its
real duration, so the clocks are real to the search however fast the headless run goes. Per time
control the script prints the results, the losses on time, the longest think, the average depth
reached and how often a search stopped short of its depth.

    python3 bench/clocks/self_play.py --games 20 --jobs 2 --depth 7 60+0 180+2

Exit status 1 when a game was lost on time.
"""

import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_KESTRIX = os.path.join(HERE, "..", "..", "build", "release", "app", "kestrix")

# The standard start, then practice positions of the menu's lists (middlegames and endgames).
STARTS = [
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1b2rk1/2pqb1pp/p1n1p3/1p1pP3/4n3/1BP5/PP3PPP/RNBQR1K1 w Qq - 0 1",
    "r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1",
    "3r1rk1/ppp2qpp/2n1bp2/4p3/1n6/3PPN2/4BPPP/RNBQ1RK1 w - - 0 1",
    "5k2/1p1n1ppp/p2p1n2/3Pp3/4P3/P4P2/1P2B1PP/2B3K1 w - - 0 1",
    "8/8/p2k1p2/1p1p3p/1P1P3p/P3NPP1/5K2/1b6 w - - 0 1",
]

THINK = re.compile(r"clock: (White|Black) thought ([0-9.]+) s, depth (\d+) of (\d+), ([0-9.]+) s left")


def play(kestrix, control, depth, start, time_scale, limit):
    with tempfile.TemporaryDirectory() as data:
        moves = os.path.join(data, "moves.txt")
        command = [
            kestrix, "--headless", "--data-dir", data, "--scene", "Practices",
            "--set", "WhiteChoice=Bot", "--set", "BlackChoice=Bot",
            "--set", f"WhiteDepth1={depth}", "--set", f"BlackDepth1={depth}",
            "--set", "WhitePlayer=One", "--set", "BlackPlayer=Two",
            "--set", f"Boardno={start}", "--set", f"TimeControl={control}",
            "--moves-out", moves, "--exit-on-end", "--time-scale", str(time_scale),
            "--max-seconds", str(limit),
        ]
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                       check=False)
        result = ""
        plies = 0
        if os.path.exists(moves):
            with open(moves) as text:
                for line in text:
                    if line.startswith("result:"):
                        result = line.split(":", 1)[1].strip()
                    elif line.strip():
                        plies += 1
        thinks = []
        log = os.path.join(data, "kestrix.log")
        if os.path.exists(log):
            with open(log, errors="replace") as text:
                for line in text:
                    found = THINK.search(line)
                    if found:
                        thinks.append((float(found.group(2)), int(found.group(3)),
                                       int(found.group(4)), float(found.group(5))))
        return {"result": result or "unfinished", "plies": plies, "thinks": thinks}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("controls", nargs="+", help="time controls, SECONDS+SECONDS (60+0 180+2)")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--depth", type=int, default=7)
    parser.add_argument("--time-scale", type=float, default=20.0)
    parser.add_argument("--kestrix", default=DEFAULT_KESTRIX)
    args = parser.parse_args()

    lost_on_time = 0
    for control in args.controls:
        base, increment = (int(part) for part in control.split("+"))
        # Game time besides the thinks (pauses between moves) is short at this time scale; a game
        # that has not ended by then is counted unfinished.
        limit = 4 * (2 * base + 600 * increment) + 3600
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            games = list(pool.map(
                lambda n: play(args.kestrix, control, args.depth, STARTS[n % len(STARTS)],
                               args.time_scale, limit),
                range(args.games)))
        thinks = [think for game in games for think in game["thinks"]]
        on_time = [g for g in games if "time is up" in g["result"]]
        lost_on_time += len(on_time)
        for n, game in enumerate(games):
            longest = max((t[0] for t in game["thinks"]), default=0.0)
            lowest = min((t[3] for t in game["thinks"]), default=float(base))
            print(f"{control} game {n + 1:2}: {game['plies']:3} plies, longest think "
                  f"{longest:5.2f} s, lowest clock {lowest:6.1f} s: {game['result']}")
        depths = [t[1] for t in thinks]
        short = sum(1 for t in thinks if t[1] < t[2])
        print(f"== {control}: {len(games)} games, {len(on_time)} lost on time, "
              f"{len(thinks)} thinks, longest {max((t[0] for t in thinks), default=0):.2f} s, "
              f"average depth {statistics.mean(depths) if depths else 0:.2f} of {args.depth}, "
              f"{short} stopped short of the depth")
        sys.stdout.flush()
    return 1 if lost_on_time else 0


if __name__ == "__main__":
    sys.exit(main())
