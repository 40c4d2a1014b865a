#!/usr/bin/env python3
"""Before and after in one run: runs the same Google Benchmark binary of a baseline build and of the current
build in turns, so that both see the same machine load, and prints each benchmark's median per build.

  bench/compare.py BASE_BUILD NEW_BUILD expr/nb_expr_bench [--filter REGEX] [--rounds N] [--cpu]

--cpu compares CPU time instead of wall time (for benchmarks that measure the whole process's CPU).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys


def run(binary, regex, key):
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_filter=" + regex],
                         check=True, capture_output=True, text=True).stdout
    # Complexity rows (_BigO, _RMS) hold fitted coefficients, not times.
    return {b["name"]: b[key] for b in json.loads(out)["benchmarks"] if "error_occurred" not in b and key in b}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("bench")
    parser.add_argument("--filter", default=".")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--cpu", action="store_true")
    args = parser.parse_args()
    binaries = {side: os.path.join(getattr(args, side), "bench", args.bench) for side in ("base", "new")}
    for binary in binaries.values():
        if not os.access(binary, os.X_OK):
            parser.error(f"no benchmark {binary}: configure that build with -DNUMBROOK_BENCH=ON and build it")
    times = {"base": {}, "new": {}}
    for _ in range(args.rounds):
        for side, binary in binaries.items():
            for name, t in run(binary, args.filter, "cpu_time" if args.cpu else "real_time").items():
                times[side].setdefault(name, []).append(t)
    print(f"{'benchmark':58} {'before':>10} {'after':>10} {'after/before':>12}")
    for name, after in times["new"].items():
        before = times["base"].get(name)
        a = statistics.median(after)
        if before is None:
            print(f"{name:58} {'-':>10} {a:10.1f}")
            continue
        b = statistics.median(before)
        print(f"{name:58} {b:10.1f} {a:10.1f} {a / b:12.2f}")


if __name__ == "__main__":
    sys.exit(main())
