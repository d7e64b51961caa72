#!/usr/bin/env python3
"""End-to-end check of the title's sound switch: sound turned off on the title stays off after the
program is started again on the same data folder (two headless runs of cakeshop).

usage: title_check.py CAKESHOP
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def run(cakeshop, script, data_dir, work):
    """The trace events of one headless run; exits with the reason when the run fails."""
    trace = os.path.join(work, os.path.basename(script) + ".jsonl")
    args = [cakeshop, "--headless", "--script", os.path.join(HERE, script), "--trace", trace,
            "--data-dir", data_dir, "--size", "640x960"]
    result = subprocess.run(args, capture_output=True, text=True, timeout=300,
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    if result.returncode != 0:
        sys.exit(f"FAIL: {script} exited with {result.returncode}: {result.stderr.strip()[-400:]}")
    with open(trace) as f:
        return [json.loads(line) for line in f if line.strip()]


def final_state(events):
    """The state the run ended with (windows dying after it may still log)."""
    states = [e for e in events if e["event"] == "state"]
    return states[-1] if states else {}


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAIL:", message)

    work = tempfile.mkdtemp(prefix="title-")
    data = os.path.join(work, "data")

    first = run(argv[0], "title_sound_off.script", data, work)
    check(any(e["event"] == "music" and e.get("op") == "play" for e in first),
          "the first launch plays the title music before the switch is touched")
    check(final_state(first).get("soundOn") is False, "the speaker button turns the sound off")

    second = run(argv[0], "title_sound_kept.script", data, work)
    state = final_state(second)
    check(state.get("scene", {}).get("current") == 0, "the second launch reaches the title")
    check(state.get("soundOn") is False, "the second launch starts with the sound off")
    plays = [e for e in second if e["event"] in ("music", "sound") and e.get("op") == "play"]
    check(not plays, f"nothing plays on a silent launch, got {plays[:3]}")

    print("title: %d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
