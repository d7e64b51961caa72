#!/usr/bin/env python3
"""Seeded random play: cakeshop --headless --monkey EVENTS --seed S for a few seeds, in parallel.
Every run must end normally (no crash, no sanitizer report, no hang, no step left without a
window); one seed played twice must give the same trace; each mini-game must be started in some
run (the share of runs that started each is printed). A failing run's script is copied to
the work folder and named with its replay command.

The budget below is what CI runs under the sanitizers (a few minutes at most); a million events
locally: MONKEY_SEEDS=100 MONKEY_EVENTS=10000 tests/e2e/monkey_check.py build/bin/cakeshop

usage: monkey_check.py CAKESHOP
"""
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import SIZE, Checks, read_trace, run_program

SEEDS = int(os.environ.get("MONKEY_SEEDS", "20"))
EVENTS = int(os.environ.get("MONKEY_EVENTS", "3000"))
WORKERS = int(os.environ.get("MONKEY_JOBS", "4"))
MINI_GAMES = ("HitMouse", "FindCat", "Fishing")
TIMEOUT = 600


def play(cakeshop, seed, work, trace=False):
    """One monkey run in its own data folder: (seed, exit status, stderr, trace events)."""
    folder = os.path.join(work, f"seed-{seed}")
    os.makedirs(folder)
    trace_path = os.path.join(folder, "trace.jsonl")
    args = [cakeshop, "--headless", "--size", SIZE, "--monkey", str(EVENTS), "--seed", str(seed),
            "--data-dir", os.path.join(folder, "data"), "--record", os.path.join(folder, "monkey.script"),
            "--verbose"]
    if trace:
        args += ["--trace", trace_path]
    result = run_program(args, timeout=TIMEOUT)
    return seed, result.returncode, result.stderr, read_trace(trace_path) if trace else []


def without_logs(events):
    # Logs name the run's own folders; everything else must match.
    return [e for e in events if e["event"] != "log"]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    work = tempfile.mkdtemp(prefix="monkey-")
    # The first seed's run keeps its trace and is played once more beside the others: the two
    # traces are the replay check.
    with ThreadPoolExecutor(max_workers=WORKERS) as pool:
        first = pool.submit(play, argv[0], 1, work, True)
        again = pool.submit(play, argv[0], 1, work + "/b", True)
        others = [pool.submit(play, argv[0], s, work) for s in range(2, SEEDS + 1)]
        runs = [first.result()] + [f.result() for f in others]
        replays = [runs[0], again.result()]
    for seed, status, stderr, _ in runs:
        summary = [line for line in stderr.splitlines() if line.startswith("monkey: seed") and "events," in line]
        print(summary[-1] if summary else f"seed {seed}: no summary")
        if not check(status == 0 and "ERROR: " not in stderr and "runtime error" not in stderr,
                     f"seed {seed} failed with exit status {status}; script {work}/seed-{seed}/monkey.script\n"
                     + "\n".join(stderr.splitlines()[-15:])):
            continue
    for game in MINI_GAMES:
        started = sum(1 for _, _, stderr, _ in runs if f"[MiniGame] starts {game}" in stderr)
        print(f"monkey: {game} started in {started} of {SEEDS} runs")
        check(started > 0, f"no run started the mini-game {game}")
    (_, status_a, _, trace_a), (_, status_b, _, trace_b) = replays
    check(status_a == 0 and status_b == 0 and trace_a and without_logs(trace_a) == without_logs(trace_b),
          "the same seed does not replay the same trace")
    print(f"monkey: {SEEDS} seeds x {EVENTS} events")
    return check.finish("monkey")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
