#!/usr/bin/env python3
"""End-to-end check of the title's sound switch: sound turned off on the title stays off after the
program is started again on the same data folder (two headless runs of cakeshop).

usage: title_check.py CAKESHOP
"""
import os
import sys
import tempfile

from cakeshop_run import Checks, Run


def run(cakeshop, script, data_dir, work):
    """The run of one script on a shared data folder; exits with the reason when it fails."""
    result = Run(cakeshop, script_file=script, work=work, data_dir=data_dir, trace_name=script + ".jsonl")
    if result.status != 0:
        sys.exit(f"FAIL: {script} exited with {result.status}: {result.stderr[-400:]}")
    return result


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    work = tempfile.mkdtemp(prefix="title-")
    data = os.path.join(work, "data")

    first = run(argv[0], "title_sound_off.script", data, work)
    check(first.first("music", op="play") is not None,
          "the first launch plays the title music before the switch is touched")
    check(first.last_state().get("soundOn") is False, "the speaker button turns the sound off")

    second = run(argv[0], "title_sound_kept.script", data, work)
    state = second.last_state()
    check(state.get("scene", {}).get("current") == 0, "the second launch reaches the title")
    check(state.get("soundOn") is False, "the second launch starts with the sound off")
    plays = [e for e in second.events if e["event"] in ("music", "sound") and e.get("op") == "play"]
    check(not plays, f"nothing plays on a silent launch, got {plays[:3]}")

    return check.finish("title")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
