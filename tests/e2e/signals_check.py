#!/usr/bin/env python3
"""Ctrl-C (SIGINT) and `timeout` (SIGTERM) end a headless run promptly: the run that would play for
hours stops within a few seconds of the signal, exits with 128 + the signal, and its trace ends
with the final state.

usage: signals_check.py CAKESHOP
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

from cakeshop_run import SIZE, Checks

PROMPTLY_SECONDS = 20  # generous: CI machines may be busy
RUNNING_SECONDS = 1.5


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    with tempfile.TemporaryDirectory(prefix="signals-") as work:
        script = os.path.join(work, "long.script")
        with open(script, "w") as f:
            f.write("wait-scene 0 10\nwait 86400\n")
        for sig in (signal.SIGINT, signal.SIGTERM):
            trace = os.path.join(work, f"{sig.name}.jsonl")
            process = subprocess.Popen([argv[0], "--headless", "--size", SIZE, "--script", script, "--trace", trace,
                                        "--data-dir", os.path.join(work, "data")],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            time.sleep(RUNNING_SECONDS)
            process.send_signal(sig)
            try:
                status = process.wait(timeout=PROMPTLY_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                check(False, f"{sig.name}: the run went on for {PROMPTLY_SECONDS} s")
                continue
            check(status == 128 + sig, f"{sig.name}: exit status {status}")
            with open(trace) as f:
                lines = [json.loads(line) for line in f if line.strip()]
            check(bool(lines) and lines[-1]["event"] == "state", f"{sig.name}: the trace ends without the state")
    return check.finish("signals")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
