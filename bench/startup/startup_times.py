#!/usr/bin/env python3
"""Start-up and exit of the desktop program, before and after, beside a minimal SDL2 program, in one run.

  bench/startup/startup_times.py BASE_BUILD NEW_BUILD [--rounds N] [--video x11,dummy] [--settle SECONDS]

Runs BASE_BUILD's and NEW_BUILD's numbrook and NEW_BUILD's bench/startup/startup_minimal in turns, each
round once each, on an X server of its own (Xvfb, as the window tests start it) and on SDL's dummy video
driver. Every run is timed twice:

  first frame  from just before the spawn to the end of the first SDL_RenderPresent, which the preloaded
               bench/startup/libstartup_present_mark.so reports on a pipe (the programs themselves are not
               changed for it);
  exit         from the moment the frame loop takes up a quit signal (SIGTERM, sent SETTLE seconds after
               the first frame, once the program runs as a player sees it: audio device open) to the exit,
               as waitpid sees it. The moment is the "quit on signal" line that numbrook logs with
               --verbose, and that the minimal program prints, read from their stderr.

Prints each median in milliseconds with the middle half of the runs around it (the first to the third
quartile), and the ratios. Settings and scores go to a scratch folder.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"


def start_xvfb():
    ready_read, ready_write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(ready_write), "-nolisten", "tcp", "-screen", "0",
                               "1280x1024x24"], pass_fds=[ready_write], stderr=subprocess.DEVNULL)
    os.close(ready_write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(ready_read, 16)
        if not chunk:
            break
        number += chunk
    os.close(ready_read)
    if not number.strip():
        server.kill()
        sys.exit("startup_times: Xvfb did not start (scripts/setup.sh installs it)")
    return server, ":" + number.decode().strip()


class Run:
    """One spawn of a program: the first frame's time and the exit's."""

    def __init__(self, argv, env, settle):
        mark_read, mark_write = os.pipe()
        env = dict(env, NUMBROOK_MARK_FD=str(mark_write))
        self.quit_seen = None
        spawned = time.monotonic_ns()
        self.process = subprocess.Popen(argv, env=env, pass_fds=[mark_write], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(mark_write)
        reader = threading.Thread(target=self.read_stderr)
        reader.start()
        with os.fdopen(mark_read) as marks:
            line = marks.readline()
        if not line.startswith("present "):
            self.process.kill()
            self.process.wait()
            reader.join()
            raise RuntimeError(f"{argv[0]} exited before its first frame")
        self.first_ms = (int(line.split()[1]) - spawned) / 1e6
        time.sleep(settle)
        self.process.send_signal(signal.SIGTERM)
        self.process.wait()
        exited = time.monotonic_ns()
        reader.join()
        if self.quit_seen is None:
            raise RuntimeError(f"{argv[0]} did not say it took up the quit")
        self.exit_ms = (exited - self.quit_seen) / 1e6

    def read_stderr(self):
        for line in self.process.stderr:
            if self.quit_seen is None and b"quit on signal" in line:
                self.quit_seen = time.monotonic_ns()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--video", default="x11,dummy")
    parser.add_argument("--settle", type=float, default=0.4)
    args = parser.parse_args()
    mark = os.path.abspath(os.path.join(args.new, "bench", "startup", "libstartup_present_mark.so"))
    minimal = os.path.join(args.new, "bench", "startup", "startup_minimal")
    for path in (mark, minimal):
        if not os.path.exists(path):
            parser.error(f"no {path}: configure the new build with -DNUMBROOK_BENCH=ON and build it")
    scratch = tempfile.mkdtemp(prefix="numbrook-startup-")
    game = ["--verbose", "--window", "540x960", "--seed", "1", "--prefs", os.path.join(scratch, "settings")]
    programs = {
        "minimal": [minimal, FONT],
        "before": [os.path.join(args.base, "src", "app", "numbrook")] + game,
        "after": [os.path.join(args.new, "src", "app", "numbrook")] + game,
    }
    base_env = dict(os.environ, LD_PRELOAD=mark, XDG_DATA_HOME=scratch, XDG_CONFIG_HOME=scratch)
    for video in args.video.split(","):
        server = None
        env = dict(base_env)
        if video == "x11":
            server, display = start_xvfb()
            env.update(DISPLAY=display)
            env.pop("SDL_VIDEODRIVER", None)
        else:
            env.update(SDL_VIDEODRIVER=video)
        try:
            first = {name: [] for name in programs}
            leave = {name: [] for name in programs}
            for _ in range(args.rounds):
                for name, argv in programs.items():
                    run = Run(argv, env, args.settle)
                    first[name].append(run.first_ms)
                    leave[name].append(run.exit_ms)
        finally:
            if server:
                server.terminate()
                server.wait()
        report(video, args.rounds, first, leave)


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return f"{q[0]:.1f}-{q[2]:.1f}"


def report(video, rounds, first, leave):
    med = {name: (statistics.median(first[name]), statistics.median(leave[name])) for name in first}
    print(f"{video}: medians of {rounds} runs each (and their middle half), in ms")
    print(f"  {'':8} {'first frame':>12} {'':>11} {'÷ minimal':>10} {'exit':>8} {'':>11}")
    for name, (f, e) in med.items():
        print(f"  {name:8} {f:12.1f} {quartiles(first[name]):>11} {f / med['minimal'][0]:10.2f} {e:8.1f} "
              f"{quartiles(leave[name]):>11}")
    print(f"  after/before: first frame {med['after'][0] / med['before'][0]:.2f}, "
          f"exit {med['after'][1] / med['before'][1]:.2f}")


if __name__ == "__main__":
    sys.exit(main())
