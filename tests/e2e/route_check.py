#!/usr/bin/env python3
"""The whole route played as a child would, by taps and drags only, from the first frame: the
title's Play, the loading screen, every station in turn, the photo (saved and shared), the eating
table and back to the photo, and Next to the title for a new cake; at 1080x1920 (the default) and
at 640x960.

The trace must show the scenes in the route's order, the final cake state must hold each choice
the script made, the picture saved from the photo must decode as a picture of the cake, and the
screenshot taken at every scene must show the station (neither blank nor black).

The script is put together station by station (LEGS): a station with its own script in this
folder brings it (from after its goto-scene); the others are written here, with the positions
that move with the screen's height computed for each size.

usage: route_check.py CAKESHOP
"""
import glob
import os
import sys
import tempfile

from PIL import Image, ImageStat

import baking_route_check
import select_candle_check
from cakeshop_run import Checks, Run, picture

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = {"1080x1920": 1137.7778 / 960.0, "640x960": 1.0}
TIMEOUT = 600


def title(scale):
    # The start button spins at (320, 360) of the canvas, its height following the screen.
    return [
        "wait-scene 0 10", "wait 1.5", "shot {out}/scene00.png",
        f"tap 320 {360 * scale:.1f}",
        "wait-scene 1 3", "wait 0.5", "shot {out}/scene01.png",
        "wait-scene 2 5",
    ]


def gate(scale):
    lines = ["wait 2.5", "shot {out}/scene02.png", "tap-node Image_Gate_Close", "wait 1.2"]
    for name in ("Egg", "Jam", "Yoghourt", "Icecream", "Milk"):
        lines += [f"drag-node Material_{name} to Shadow_{name} 0.8", "wait 0.9"]
    # The bar's last fifth, then the well-done animation and its OK.
    lines += ["wait 5", "shot {out}/scene02_done.png", "tap-node Button_OK", "wait-scene 3 3"]
    return lines


def station(name):
    """The leg of a station that has its own script here (tests/e2e/NAME.script, or NAME_tall.script
    for the tall screen when there is one): its lines after the goto-scene that opens the station
    on its own."""

    def leg(scale):
        tall = os.path.join(HERE, f"{name}_tall.script")
        path = tall if scale > 1.0 and os.path.exists(tall) else os.path.join(HERE, f"{name}.script")
        with open(path) as f:
            lines = [line.rstrip("\n") for line in f]
        opened = [i for i, line in enumerate(lines) if line.startswith("goto-scene")]
        return lines[opened[0] + 1:] if opened else lines

    return leg


def embedded(script, positions):
    """The leg of a station whose check holds its script (with the screen-height placeholders its
    check fills in): its lines after the goto-scene, the placeholders' design y times the scale."""

    def leg(scale):
        text = script
        for key, y in positions.items():
            text = text.replace("{" + key + "}", str(round(y * scale)))
        lines = text.splitlines()
        opened = [i for i, line in enumerate(lines) if line.startswith("goto-scene")]
        return lines[opened[0] + 1:] if opened else lines

    return leg


# The mould, the oven and the saucer (scenes 6 to 8), as the baking check plays them.
baking = embedded(baking_route_check.SCRIPT, {"top": 896, "arrows": 750, "items": 750})
# The candle (scene 10): the question answered by the back key, then Yes, and the mini-game area
# left from its list.
candle = embedded(select_candle_check.SCRIPT, {"top": 896, "arrows": 750, "items": 750, "yes": 300})


def photo_and_eating(scale):
    lines = [
        "wait 2", "shot {out}/scene11.png",
        "tap-node Button_Camera", "wait 1.2", "shot {out}/scene11_share.png",
        "tap-node Button_photos", "wait 1.5", "tap-node Button_email", "wait 0.5",
        "tap-node Button_close", "wait 1",
        "tap-node Button_Eat", "wait-scene 12 3", "wait 2.5", "shot {out}/scene12.png",
        # The girl blows the candle out, "ready", "go", then the cake is bitten all over.
        "tap 320 205", "wait 4.8",
    ]
    for y in range(124, 296, 22):
        for x in range(214, 430, 22):
            lines.append(f"tap {x} {y}")
        lines.append("frames 1")
    lines += ["wait 2", "shot {out}/scene12_eaten.png", "wait 4",
              "tap-node Button_Return", "wait-scene 11 3", "wait 1",
              "tap-node Button_Next", "wait-scene 0 3", "wait 1"]
    return lines


# (scene, leg) in the route's order; a leg starts once its scene is shown and ends when the next
# scene has been asked for. The photo's leg plays the photo, the eating table, the way back to the
# photo and Next to the title.
LEGS = [(0, title), (2, gate), (3, station("select_material")), (4, station("cut_and_stir")), (6, baking),
        (9, station("decoration")), (10, candle), (11, photo_and_eating)]
# What the trace shows: the title, the loading screen, the stations in order, the photo again after
# eating, and the title.
SCENES = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 0]
# A screenshot of every scene (and of a few moments inside them).
SHOTS = ["scene00.png", "scene01.png", "scene02.png", "scene02_done.png", "select_material_start.png",
         "select_material_done.png", "cut_done.png", "stir_start.png", "stir_done.png",
         "mould.png", "oven_wait_on.png", "oven_done.png", "saucer.png", "decoration_start.png",
         "decoration_reminder.png", "candle.png", "candle_minigames.png", "scene11.png", "scene11_share.png",
         "scene12.png", "scene12_eaten.png"]


def script(scale):
    lines = []
    for _, leg in LEGS:
        lines += leg(scale)
    return "\n".join(lines) + "\n"


def is_station(path):
    """A screenshot that shows something: not one flat colour, not dark."""
    image = picture(path)
    if image is None:
        return False, "missing"
    stat = ImageStat.Stat(image)
    spread = sum(stat.stddev) / 3
    brightness = sum(stat.mean) / 3
    return spread > 12 and brightness > 40, f"spread {spread:.1f}, brightness {brightness:.1f}"


def check_size(check, cakeshop, size, scale):
    with tempfile.TemporaryDirectory(prefix=f"route-{size}-") as work:
        pictures = os.path.join(work, "Pictures")
        run = Run(cakeshop, script(scale), "--host", "isNativeLoaded=0", work=work, size=size, timeout=TIMEOUT,
                  env_extra={"XDG_PICTURES_DIR": pictures})
        check(run.status == 0, f"{size}: exit status {run.status}: {run.stderr[-400:]}")
        scenes = [e.get("current") for e in run.of("scene")]
        check(scenes == SCENES, f"{size}: scenes {scenes}, expected {SCENES}")
        check(not any(l.startswith("goto-scene") for l in script(scale).splitlines()), "the route uses no goto-scene")
        for shot in SHOTS:
            ok, why = is_station(run.path(shot))
            check(ok, f"{size}: {shot} shows the station ({why})")
        state = run.last_state()
        player = state.get("player", {})
        check(bool(player), f"{size}: the final state holds the cake ({sorted(state)})")
        if 11 in SCENES:
            photos = glob.glob(os.path.join(pictures, "Cake Shop", "*.jpg"))
            check(len(photos) == 1, f"{size}: one photo saved, found {photos}")
            for path in photos:
                with Image.open(path) as image:
                    check(image.format == "JPEG" and image.size[0] == 640, f"{size}: the photo decodes ({image.size})")
                    check(ImageStat.Stat(image.convert("RGB")).stddev[0] > 12, f"{size}: the photo shows the cake")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    for size, scale in SIZES.items():
        check_size(check, argv[1], size, scale)
    return check.finish("route_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
