#!/usr/bin/env python3
"""End-to-end check of the ingredient station: tests/e2e/select_material.script plays scene 3 and
the trace must show the five pours in order (each ingredient's own sound), the fruit button's
looping sound, and the change to scene 4.

usage: select_material_check.py CAKESHOP
"""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# The pour sounds, in the order the child pours: flour, sugar, yoghourt, water, egg.
POURS = ["effect_daomianfen", "effect_spillsuger", "effect_pouringwater", "effect_pouringwater", "effect_kickegg"]


def run(cakeshop, work):
    with open(os.path.join(HERE, "select_material.script")) as f:
        script = f.read().replace("{out}", work)
    script_path = os.path.join(work, "script.txt")
    with open(script_path, "w") as f:
        f.write(script)
    trace = os.path.join(work, "trace.jsonl")
    result = subprocess.run([cakeshop, "--headless", "--script", script_path, "--trace", trace, "--data-dir",
                             os.path.join(work, "data"), "--size", "640x960"],
                            capture_output=True, text=True, timeout=300,
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    events = []
    if os.path.exists(trace):
        with open(trace) as f:
            events = [json.loads(line) for line in f if line.strip()]
    return result, events


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAIL:", message)

    with tempfile.TemporaryDirectory(prefix="select-material-") as work:
        result, events = run(argv[1], work)
        check(result.returncode == 0, f"exit status {result.returncode}: {result.stderr.strip()[-400:]}")
        plays = [e for e in events if e["event"] == "sound" and e.get("op") == "play"]
        poured = [os.path.splitext(os.path.basename(e["file"]))[0] for e in plays
                  if os.path.splitext(os.path.basename(e["file"]))[0] in POURS]
        check(poured == POURS, f"pour sounds {poured}, expected {POURS}")
        fruit = [e for e in plays if "item_nextaddfruitbuttonapper" in e["file"]]
        check(len(fruit) == 1 and fruit[0].get("loop") is True, f"fruit button sound {fruit}")
        scenes = [e for e in events if e["event"] == "scene"]
        check(bool(scenes) and scenes[-1].get("current") == 4, f"last scene change {scenes[-1:]}")
        if fruit and scenes:
            check(events.index(fruit[0]) < events.index(scenes[-1]), "the scene changed before the fruit button")
        takes = [e for e in plays if "effect_takeprops" in e["file"]]
        check(len(takes) == 5, f"{len(takes)} pick-ups, expected 5")
        for shot in ("select_material_start.png", "select_material_pour.png", "select_material_done.png"):
            check(os.path.getsize(os.path.join(work, shot)) > 0 if os.path.exists(os.path.join(work, shot))
                  else False, f"no screenshot {shot}")
        state = events[-1] if events and events[-1]["event"] == "state" else {}
        check(state.get("scene", {}).get("current") == 4, f"final state {state.get('scene')}")
    if failures:
        return 1
    print("select_material_check: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
