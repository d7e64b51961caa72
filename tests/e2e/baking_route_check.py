#!/usr/bin/env python3
"""End-to-end check of the mould picker, the oven and the saucer picker (scenes 6, 7 and 8), played
by taps and drags from scene 6 at 640x960 and 1080x1920: the heart mould is dragged onto its place;
in the oven the child switches on, taps the door, drags the tray in, bakes, switches off too early
(the oven asks again), bakes again and switches off while the face smiles, then taps OK; a saucer
of the second page is dragged under the cake and Next leads to the decoration scene (9). The trace
must show each choice, the oven's states in order and the scene changes; the screenshots must not
be blank.

usage: baking_route_check.py CAKESHOP
"""
import sys
import tempfile

from cakeshop_run import Checks, Run, picture

SIZES = {"640x960": 1.0, "1080x1920": (1920 / 1080 * 640) / 960}

# Positions in design units. Only the pickers' page views, arrows and top buttons follow the
# screen's height; the oven and the shelves keep their places.
SCRIPT = """wait-scene 0 10
wait 0.5
goto-scene 6
wait 1.5
shot {out}/mould.png
# the heart mould (second on the top shelf) onto the bench
drag 320 673 320 200 1.0
wait 1
shot {out}/mould_chosen.png
tap 576 {top}
wait-scene 7 3
# the pour (5.5 s), then On, the warm-up (250 frames), the door, the tray in
wait 6
shot {out}/oven_wait_on.png
tap 470 282
wait 4.5
tap 320 465
wait 0.5
drag 320 150 320 380 1.0
wait 0.6
shot {out}/oven_in.png
# too early: off after a second
tap 470 282
wait 1
tap 470 282
wait 3
# again, off while the face smiles (about half way)
tap 470 282
wait 4
shot {out}/oven_smile.png
tap 470 282
wait 4
shot {out}/oven_done.png
tap 320 200
wait-scene 8 3
wait 3
shot {out}/saucer.png
tap 592 {arrows}
wait 1
drag 320 {items} 320 230 1.0
wait 1.2
shot {out}/saucer_chosen.png
tap 576 {top}
wait-scene 9 3
"""

OVEN_STATES = ["FromIdleToPourBatter", "FromPourBatterToWaitClickBtnOn", "FromWarmUpToOpenGlass",
               "FromOpenGlassToPutBatter", "FromPutBatterToBakeCake", "FromBakeCakeToStopFaceloadingBar",
               "FromPutBatterToBakeCake again", "FromBakeCakeToStopFaceloadingBar"]
SHOTS = ["mould", "mould_chosen", "oven_wait_on", "oven_in", "oven_smile", "oven_done", "saucer", "saucer_chosen"]


def not_blank(path):
    image = picture(path)
    if image is None:
        return False
    colours = image.resize((64, 64)).getcolors(64 * 64)
    return colours is not None and len(colours) > 20


def play(cakeshop, size, scale, check):
    with tempfile.TemporaryDirectory(prefix="baking-route-") as work:
        script = SCRIPT.replace("{top}", str(round(896 * scale))).replace("{arrows}", str(round(750 * scale)))
        script = script.replace("{items}", str(round(750 * scale)))
        run = Run(cakeshop, script, work=work, size=size)
        check(run.status == 0, f"{size}: exit status {run.status}: {run.stderr[-400:]}")
        logs = [e["text"] for e in run.of("log") if e.get("tag") in ("MakeWindow", "SelectCakeMoldWindow",
                                                                      "SelectSaucerWindow")]
        check("mould 302 chosen" in logs, f"{size}: the heart mould was not chosen: {logs}")
        states = [text[len("state "):] for text in logs if text.startswith("state ")]
        check(states == OVEN_STATES, f"{size}: oven states {states}")
        check("saucer 905 chosen" in logs, f"{size}: the saucer was not chosen: {logs}")
        scenes = [e["current"] for e in run.of("scene")]
        check(scenes[-4:] == [6, 7, 8, 9], f"{size}: scenes {scenes}")
        hum = [e for e in run.of("sound", op="play") if "effect_kaoxiangworking" in e["file"]]
        check(len(hum) == 3 and all(e.get("loop") for e in hum), f"{size}: oven hum {len(hum)} times, expected 3")
        player = run.last_state().get("player", {})
        check(player.get("selectCakeMoldTag") == 302 and player.get("selectSaucerTag") == 905,
              f"{size}: player {player.get('selectCakeMoldTag')}, {player.get('selectSaucerTag')}")
        check(player.get("selectSaucerName") == "UI/Saucer/ani_item_tuopan_5.png"
              and player.get("selectCakeName") == "UI/CakeMold/ani_item_wancheng_2.png",
              f"{size}: player pictures {player.get('selectSaucerName')}, {player.get('selectCakeName')}")
        for shot in SHOTS:
            check(not_blank(run.path(shot + ".png")), f"{size}: screenshot {shot} is missing or blank")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    for size, scale in SIZES.items():
        play(argv[1], size, scale, check)
    return check.finish("baking_route_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
