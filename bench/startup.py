#!/usr/bin/env python3
"""Start-up benchmark: Sorvelin against a minimal Qt window program (the floor),
run in turn, pair by pair, so that both meet the same machine.

For every run: the CPU time of the whole process (it ends right after its
main window is first shown), the wall time from start to that first frame,
and the peak memory (maximum resident set). Each Sorvelin run is paired with
the floor run that follows it; the ratios are taken per pair and reported as
median with their lowest and highest.

Usage: bench/startup.py BUILD-DIR [PAIRS] [FLOOR-ARG]   (needs a display: run under xvfb-run)
  FLOOR-ARG "text" (default) draws the menu's Japanese texts in the rounded
  font; "" is the blank window.
Example: xvfb-run -a bench/startup.py build 15
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(path, *args, env=None):
    start = time.monotonic()
    proc = subprocess.Popen([path, *args], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            env=env)
    out = proc.stdout.read().decode()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0 or "shown" not in out:
        raise SystemExit(f"{path} failed: status {status}, output {out!r}")
    shown = float(out.split()[1])
    return {"cpu": usage.ru_utime + usage.ru_stime, "wall": shown - start,
            "rss": usage.ru_maxrss / 1024.0}


def spread(values, unit="", scale=1.0):
    med = statistics.median(values) * scale
    return f"{med:8.2f}{unit} ({min(values) * scale:.2f}-{max(values) * scale:.2f})"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    floor_args = [sys.argv[3]] if len(sys.argv) > 3 and sys.argv[3] else (
        [] if len(sys.argv) > 3 else ["text"])
    program = os.path.join(build, "sorvelin-startup-bench")
    floor = os.path.join(build, "bench", "qt-window-floor")
    # A data folder of its own, so the program finds no other running copy.
    data = tempfile.mkdtemp(prefix="sorvelin-bench-")
    env = dict(os.environ, XDG_DATA_HOME=data)
    run_once(program, env=env)  # warm the file cache
    run_once(floor, *floor_args)
    ours, theirs = [], []
    for _ in range(pairs):
        ours.append(run_once(program, env=env))
        theirs.append(run_once(floor, *floor_args))
    name = "text floor" if floor_args else "blank floor"
    print(f"{pairs} pairs, Sorvelin then the {name}; median (lowest-highest)")
    for key, unit, scale in (("cpu", " ms", 1000), ("wall", " ms", 1000), ("rss", " MiB", 1)):
        print(f"{key:5} Sorvelin {spread([r[key] for r in ours], unit, scale)}   "
              f"floor {spread([r[key] for r in theirs], unit, scale)}   "
              f"ratio {spread([a[key] / b[key] for a, b in zip(ours, theirs)])}")


if __name__ == "__main__":
    main()
