#!/usr/bin/env python3
"""Lines per second of `numbrook calc -` on long random expressions, for one or more binaries measured in
turns in the same run (a baseline's and the current build's, say).

  bench/expr/calc_throughput.py BINARY [BINARY ...] [--lines N] [--rounds N]
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time


def number(rng):
    whole = str(rng.randint(0, 10 ** rng.randint(1, 12)))
    if rng.random() < 0.5:
        return whole
    return whole + "." + str(rng.randint(0, 10 ** rng.randint(1, 16)))


def expression(rng):
    parts = []
    depth = 0
    for i in range(rng.randint(6, 18)):
        if i > 0:
            parts.append(rng.choice(["+", "-", "*", "/"]))
        if rng.random() < 0.15:
            parts.append("(")
            depth += 1
        parts.append(("-" if rng.random() < 0.1 else "") + number(rng))
        if depth > 0 and rng.random() < 0.3:
            parts.append(")")
            depth -= 1
    parts.extend(")" * depth)
    return " ".join(parts)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binaries", nargs="+")
    parser.add_argument("--lines", type=int, default=200_000)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--rejected", action="store_true", help="put a stray character into every line")
    args = parser.parse_args()
    for binary in args.binaries:
        if not os.access(binary, os.X_OK):
            parser.error(f"no program {binary}: build numbrook there first")
    rng = random.Random(16)
    with tempfile.TemporaryFile("w+") as lines:
        texts = [expression(rng) for _ in range(args.lines)]
        if args.rejected:
            texts = [t[: len(t) // 2] + "x" + t[len(t) // 2:] for t in texts]
        lines.write("\n".join(texts) + "\n")
        rates = {b: [] for b in args.binaries}
        for _ in range(args.rounds):
            for binary in args.binaries:
                lines.seek(0)
                start = time.perf_counter()
                subprocess.run([binary, "calc", "-"], stdin=lines, stdout=subprocess.DEVNULL)
                rates[binary].append(args.lines / (time.perf_counter() - start))
    for binary, r in rates.items():
        print(f"{statistics.median(r):12,.0f} lines/s  {binary}")


if __name__ == "__main__":
    sys.exit(main())
