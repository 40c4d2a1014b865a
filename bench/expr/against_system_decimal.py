#!/usr/bin/env python3
"""Our evaluator and decimal type against System.Decimal on Mono, measured in turns in the same run.

  bench/expr/against_system_decimal.py BUILD [BUILD ...] [--lines N] [--rounds N] [--only calc|ops]

Builds bench/expr/reference/DecimalReference.cs with mcs (a recursive-descent evaluator over System.Decimal
and the decimal benchmark's operations), then:
  calc  the CPU time (user + system) of `BUILD/src/app/numbrook calc -` and of the reference on the same
        lines (calc_throughput.py's, 100,000 by default), each build's median as a ratio of the reference's;
        the answers are compared line by line too.
  ops   each operation of BUILD/bench/expr/nb_expr_bench's decimal benchmarks (cpu_time) against the same
        operation on System.Decimal (the thread's CPU time), as ratios.
Without mcs or mono it says so and exits 0: nothing else needs Mono.
"""
import argparse
import json
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc_throughput import expression  # noqa: E402  the same lines as the throughput benchmark

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reference", "DecimalReference.cs")
DECIMAL_BENCHMARKS = "^BM_(Binary|Parse|ToString|ToInt32)"


def child_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def cpu_of(command, stdin, stdout, env=None):
    """CPU seconds of one run of `command`."""
    stdin.seek(0)
    stdout.seek(0)
    stdout.truncate()
    before = child_cpu()
    subprocess.run(command, stdin=stdin, stdout=stdout, env=env, check=False)
    return child_cpu() - before


def compare_calc(builds, reference, args):
    rng = random.Random(16)
    english = dict(os.environ, LANGUAGE="en", LC_ALL="C.UTF-8")
    commands = {b: [os.path.join(b, "src", "app", "numbrook"), "calc", "-"] for b in builds}
    commands["System.Decimal"] = ["mono", reference, "calc"]
    times = {name: [] for name in commands}
    answers = {}
    with tempfile.TemporaryFile("w+") as lines, tempfile.TemporaryFile("w+b") as out:
        lines.write("\n".join(expression(rng) for _ in range(args.lines)) + "\n")
        lines.flush()
        for _ in range(args.rounds):
            for name, command in commands.items():
                times[name].append(cpu_of(command, lines, out, english))
                if name not in answers:
                    out.seek(0)
                    answers[name] = out.read().splitlines()
    expected = answers["System.Decimal"]
    print(f"calc - on {args.lines:,} lines, CPU seconds (median of {args.rounds}):")
    reference_time = statistics.median(times["System.Decimal"])
    print(f"{reference_time:8.3f}         System.Decimal (mono)")
    for build in builds:
        t = statistics.median(times[build])
        differing = sum(1 for a, b in zip(answers[build], expected) if a != b)
        differing += abs(len(answers[build]) - len(expected))
        print(f"{t:8.3f} {t / reference_time:6.2f}×  {build}   ({differing} answers differ)")


def run_ours(build):
    binary = os.path.join(build, "bench", "expr", "nb_expr_bench")
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_filter=" + DECIMAL_BENCHMARKS],
                         check=True, capture_output=True, text=True).stdout
    return {b["name"]: b["cpu_time"] for b in json.loads(out)["benchmarks"]}


def run_reference(reference):
    out = subprocess.run(["mono", reference, "ops"], check=True, capture_output=True, text=True).stdout
    return {name: float(ns) for name, ns in (line.split() for line in out.splitlines())}


def compare_ops(builds, reference, args):
    for build in builds:
        binary = os.path.join(build, "bench", "expr", "nb_expr_bench")
        if not os.access(binary, os.X_OK):
            sys.exit(f"no benchmark {binary}: configure that build with -DNUMBROOK_BENCH=ON and build it")
    times = {name: {} for name in builds + ["System.Decimal"]}
    for _ in range(args.rounds):
        for build in builds:
            for name, t in run_ours(build).items():
                times[build].setdefault(name, []).append(t)
        for name, t in run_reference(reference).items():
            times["System.Decimal"].setdefault(name, []).append(t)
    print(f"decimal operations, CPU ns (median of {args.rounds}); each build as a ratio of System.Decimal:")
    header = "".join(f" {'build ' + str(i + 1):>16}" for i in range(len(builds)))
    print(f"{'benchmark':40} {'System.Decimal':>14}{header}")
    for name, samples in times["System.Decimal"].items():
        reference_time = statistics.median(samples)
        row = f"{name:40} {reference_time:14.1f}"
        for build in builds:
            samples = times[build].get(name)
            if samples is None:
                row += f" {'-':>16}"
                continue
            ours = statistics.median(samples)
            row += f" {ours:8.1f} {ours / reference_time:5.2f}×"
        print(row)
    for i, build in enumerate(builds):
        print(f"build {i + 1}: {build}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("builds", nargs="+")
    parser.add_argument("--lines", type=int, default=100_000)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--only", choices=["calc", "ops"])
    args = parser.parse_args()
    missing = [tool for tool in ("mcs", "mono") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: no {' or '.join(missing)} for the System.Decimal reference "
              "(apt-get install mono-mcs mono-runtime)")
        return 0
    for build in args.builds:
        if not os.access(os.path.join(build, "src", "app", "numbrook"), os.X_OK):
            parser.error(f"no program {build}/src/app/numbrook: build numbrook there first")
    with tempfile.TemporaryDirectory() as folder:
        reference = os.path.join(folder, "DecimalReference.exe")
        subprocess.run(["mcs", "-optimize+", "-out:" + reference, SOURCE], check=True, stdout=subprocess.DEVNULL)
        if args.only != "ops":
            compare_calc(args.builds, reference, args)
        if args.only != "calc":
            compare_ops(args.builds, reference, args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
