#!/usr/bin/env python3
"""End-to-end check of the decoration station at 640x960 and 1080x1920: tests/e2e/decoration.script
decorates the cake of scene 9 by taps and drags, and the run must leave the candle station (scene
10) reached once, the decoration in the player's list with the cream coat first and the resized,
turned strawberry, the thrown-off chocolate gone, a "CreamShell.png" in the cream colour chosen,
the fall and pick-up sounds, and screenshots that are not blank.

usage: decoration_check.py CAKESHOP
"""
import os
import sys
import tempfile

from cakeshop_run import Checks, Run, picture

SIZES = ["640x960", "1080x1920"]
# The second cream colour chosen (tag 403).
CREAM = (234, 122, 81)


def check_run(check, cakeshop, size, work):
    run = Run(cakeshop, None, script_file="decoration.script", work=work, size=size)
    check(run.status == 0, f"{size}: exit status {run.status}: {run.stderr[-400:]}")
    scenes = [e.get("current") for e in run.of("scene")]
    check(scenes.count(10) == 1 and scenes[-1] == 10, f"{size}: scene changes {scenes}")
    decorations = run.state().get("player", {}).get("decorations", [])
    kinds = [d.get("decorativeType") for d in decorations]
    check(kinds == [4, 5, 6, 8], f"{size}: decoration kinds {kinds}, expected the coat, cream, fruit and card")
    if kinds == [4, 5, 6, 8]:
        check(decorations[0].get("colorTag") == 403, f"{size}: the coat is the second colour chosen")
        fruit = decorations[2]
        check(fruit.get("scale", 1) > 1.5 and fruit.get("rotate", 0) > 0,
              f"{size}: the strawberry grew and turned clockwise: {fruit}")
    plays = [os.path.basename(e["file"]) for e in run.of("sound", op="play")]
    check(plays.count("effect_ornamentfall.ogg") == 1, f"{size}: one fall sound")
    check(plays.count("effect_takeprops.ogg") == 6, f"{size}: six pick-ups, {plays.count('effect_takeprops.ogg')}")
    coat = picture(os.path.join(work, "data", "CreamShell.png"))
    check(coat is not None, f"{size}: CreamShell.png was written")
    if coat is not None:
        middle = coat.getpixel((coat.width // 2, coat.height // 2))
        check(all(abs(a - b) < 40 for a, b in zip(middle, CREAM)), f"{size}: the coat's middle is {middle}")
    for shot in ("decoration_start.png", "decoration_falling.png", "decoration_reminder.png"):
        image = picture(run.path(shot))
        check(image is not None, f"{size}: screenshot {shot}")
        if image is not None:
            colours = image.resize((32, 48)).getcolors(32 * 48)
            check(colours is not None and len(colours) > 20, f"{size}: {shot} is not blank")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    for size in SIZES:
        with tempfile.TemporaryDirectory(prefix="decoration-") as work:
            check_run(check, argv[1], size, work)
    return check.finish("decoration_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
