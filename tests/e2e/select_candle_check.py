#!/usr/bin/env python3
"""End-to-end check of the candle picker (scene 10), played by taps and drags from scene 10 at
640x960 and 1080x1920: the right arrow turns to the second page, the star candle is dragged onto
the cake, Next asks about a mini-game; the back key closes the question unanswered, Next asks
again, and Yes opens the mini-game area; the back key on its list leaves it unplayed (result 2) and
the station goes on to the photo, scene 11. The trace must show the choice, the trip and the scene
change; the screenshots must not be blank.

usage: select_candle_check.py CAKESHOP
"""
import sys
import tempfile

from baking_route_check import SIZES, not_blank
from cakeshop_run import Checks, Run

SCRIPT = """wait-scene 0 10
wait 0.5
goto-scene 10
wait 3
shot {out}/candle.png
tap 592 {arrows}
wait 1
drag 170 {items} 320 320 1.0
wait 1.2
shot {out}/candle_chosen.png
tap 576 {top}
wait 0.8
shot {out}/candle_question.png
key back
wait 1
tap 576 {top}
wait 0.8
tap 200 {yes}
wait 4.5
shot {out}/candle_minigames.png
key back
wait-scene 11 6
"""
SHOTS = ["candle", "candle_chosen", "candle_question", "candle_minigames"]


def play(cakeshop, size, scale, check):
    with tempfile.TemporaryDirectory(prefix="select-candle-") as work:
        script = SCRIPT
        for key, y in (("top", 896), ("arrows", 750), ("items", 750), ("yes", 300)):
            script = script.replace("{" + key + "}", str(round(y * scale)))
        run = Run(cakeshop, script, work=work, size=size)
        check(run.status == 0, f"{size}: exit status {run.status}: {run.stderr[-400:]}")
        logs = [e["text"] for e in run.of("log")]
        check("candle 1004 chosen" in logs, f"{size}: the star candle was not chosen")
        trip = [(e["op"], e.get("result")) for e in run.of("minigame")]
        check(trip == [("push", None), ("pop", 2)], f"{size}: the mini-game trip was {trip}")
        # Each question box hides the banner as it opens: two boxes, so Next worked after the back key.
        # (The mini-game area hides the banner too: only what comes before the trip counts.)
        chosen = next((e for e in run.of("log") if e["text"] == "candle 1004 chosen"), None)
        pushed = next((e for e in run.of("minigame") if e["op"] == "push"), None)
        boxes = [e for e in run.of("host", method="hideBannerAD")
                 if chosen and run.position(e) > run.position(chosen)
                 and (pushed is None or run.position(e) < run.position(pushed))]
        check(len(boxes) == 2, f"{size}: {len(boxes)} question boxes, expected 2")
        scenes = [e["current"] for e in run.of("scene")]
        check(scenes[-2:] == [10, 11], f"{size}: scenes {scenes}")
        player = run.last_state().get("player", {})
        check(player.get("selectCandleTag") == 1004
              and player.get("selectCandleName") == "UI/Candle/ani_item_lazhu_4.png",
              f"{size}: player candle {player.get('selectCandleTag')}, {player.get('selectCandleName')}")
        check(player.get("miniFlag") is False, f"{size}: the trip's flag is still set")
        for shot in SHOTS:
            check(not_blank(run.path(shot + ".png")), f"{size}: screenshot {shot} is missing or blank")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    for size, scale in SIZES.items():
        play(argv[1], size, scale, check)
    return check.finish("select_candle_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
