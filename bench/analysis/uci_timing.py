#!/usr/bin/env python3
"""Measures kestrix-uci with Engine = analysis from outside, through its pipes:

- how long "go movetime 200" takes to answer, over several positions;
- how long "stop" takes to answer during "go infinite";
- the memory the process holds during a long "go infinite" at a given Hash, against the
  process's size before its first search.

    python3 bench/analysis/uci_timing.py --engine build/release/app/kestrix-uci \
        [--infinite-seconds 20] [--hash 16 64]
"""

import argparse
import subprocess
import time

POSITIONS = [
    "startpos",
    "startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6",
    "fen r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 1",
    "fen r2q1rk1/3n1ppp/p1pbb3/2p1p3/N1PpP3/1P1P1N2/PB3PPP/R2Q1RK1 w - - 0 1",
    "fen 8/8/8/4k3/8/8/8/R3K3 w - - 0 1",
    "fen 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
]


class Engine:
    def __init__(self, path, hash_mb):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, bufsize=1)
        self.send("setoption name Engine value analysis")
        self.send(f"setoption name Hash value {hash_mb}")
        self.ready()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def until(self, prefix):
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError("engine ended")
            if line.startswith(prefix):
                return line.strip()

    def ready(self):
        self.send("isready")
        self.until("readyok")

    def rss_mb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def quit(self):
        self.send("quit")
        self.process.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", default="build/release/app/kestrix-uci")
    parser.add_argument("--infinite-seconds", type=float, default=20)
    parser.add_argument("--hash", type=int, nargs="+", default=[16, 64])
    args = parser.parse_args()

    engine = Engine(args.engine, 64)
    answers = []
    for position in POSITIONS:
        engine.send("position " + position)
        engine.ready()
        started = time.monotonic()
        engine.send("go movetime 200")
        engine.until("bestmove")
        answers.append((time.monotonic() - started) * 1000)
    print("go movetime 200 answered in ms: " + " ".join(f"{a:.0f}" for a in answers)
          + f"  (max {max(answers):.0f})")

    stops = []
    for position in POSITIONS:
        engine.send("position " + position)
        engine.send("go infinite")
        time.sleep(0.5)
        started = time.monotonic()
        engine.send("stop")
        engine.until("bestmove")
        stops.append((time.monotonic() - started) * 1000)
    print("stop answered in ms: " + " ".join(f"{s:.1f}" for s in stops)
          + f"  (max {max(stops):.1f})")
    engine.quit()

    for hash_mb in args.hash:
        engine = Engine(args.engine, hash_mb)
        before = engine.rss_mb()
        engine.send("position " + POSITIONS[2])
        engine.send("go infinite")
        peak = before
        deadline = time.monotonic() + args.infinite_seconds
        while time.monotonic() < deadline:
            time.sleep(0.5)
            peak = max(peak, engine.rss_mb())
        engine.send("stop")
        engine.until("bestmove")
        print(f"go infinite for {args.infinite_seconds:.0f} s at Hash {hash_mb}: resident "
              f"{before:.1f} MB before, at most {peak:.1f} MB during (growth {peak - before:.1f} MB)")
        engine.quit()


if __name__ == "__main__":
    main()
