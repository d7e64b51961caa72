#!/usr/bin/env python3
"""End-to-end check of fruit cutting and stirring: the child comes from the ingredient station
(tests/e2e/select_material.script, which starts with the one goto-scene 3) and plays on by taps and
drags only, at 640x960 with the cherry, left cut first and the whisk (cut_and_stir.script), and at
1080x1920 with the mango of the third page, right cut first and the mixer (cut_and_stir_tall.script).
The trace must show the fruit chosen, both cuts, the stirring tool's looping sound, the well-done
sound, and the scenes 4, 5 and 6 in turn; the screenshots must not be blank.

usage: cut_and_stir_check.py CAKESHOP
"""
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import HERE, Checks, Run, picture

# (size, station script, fruit type, stirring sound)
RUNS = [
    ("640x960", "cut_and_stir.script", 3, "effect_handbeatermix"),
    ("1080x1920", "cut_and_stir_tall.script", 8, "effect_automaticmixerworking"),
]


def script_text(station_script):
    with open(os.path.join(HERE, "select_material.script")) as first, open(os.path.join(HERE, station_script)) as then:
        return first.read() + then.read()


def play(cakeshop, size, station_script, folder):
    work = os.path.join(folder, size)
    os.makedirs(work)
    return Run(cakeshop, script_text(station_script), work=work, size=size)


def not_blank(path):
    image = picture(path)
    return image is not None and len(image.getcolors(1 << 16) or [None] * 17) > 16


def check_run(check, run, size, fruit, stir_sound):
    where = f"{size}: "
    check(run.status == 0, f"{where}exit status {run.status}: {run.stderr[-400:]}")
    changes = [e.get("current") for e in run.of("scene")]
    check(changes[-3:] == [4, 5, 6], f"{where}scene changes end with 4, 5, 6: {changes}")
    plays = run.of("sound", op="play")
    cuts = [e for e in plays if "effect_cutfruit" in e["file"]]
    check(len(cuts) == 2 and all(e.get("loop") for e in cuts), f"{where}two looping cut sounds: {cuts}")
    stirs = [e for e in plays if stir_sound in e["file"]]
    check(stirs and all(e.get("loop") for e in stirs), f"{where}the stirring tool's looping sound {stir_sound}")
    scene = {e.get("current"): run.position(e) for e in run.of("scene")}
    if cuts and stirs and 5 in scene:
        check(run.position(cuts[-1]) < scene[5] < run.position(stirs[0]), f"{where}cuts in scene 4, stirring in 5")
    well_done = [e for e in plays if "item_welldone" in e["file"]]
    check(len(well_done) == 1, f"{where}one well-done: {well_done}")
    record = run.state().get("player", {}).get("fruit", {})
    check(record.get("fruitType") == fruit, f"{where}fruit {record.get('fruitType')} recorded, expected {fruit}")
    check(run.state().get("scene", {}).get("current") == 6, f"{where}final scene {run.state().get('scene')}")
    shots = sorted(name for name in os.listdir(run.work) if name.startswith(("cut_", "stir_")))
    check(len(shots) >= 5, f"{where}screenshots {shots}")
    for name in shots:
        check(not_blank(run.path(name)), f"{where}{name} is not blank")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="cut-and-stir-") as folder:
        with ThreadPoolExecutor(max_workers=len(RUNS)) as pool:
            runs = list(pool.map(lambda r: play(argv[1], r[0], r[1], folder), RUNS))
        for (size, _, fruit, stir_sound), run in zip(RUNS, runs):
            check_run(check, run, size, fruit, stir_sound)
    return check.finish("cut_and_stir_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
