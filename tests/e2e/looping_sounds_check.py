#!/usr/bin/env python3
"""End-to-end check that no looping sound outlives its station: each station that loops a sound
(the fruit button's call, the knife, the mixer, the oven's pour and warm-up, a picker's glowing Next)
is left mid-loop every way a child can leave it (Return, the back key, Next, home through the menu
overlay, the mini-game trip), and in the trace every looping play has its stop by the next step
(the next scene change or the mini-game area's push).

usage: looping_sounds_check.py CAKESHOP
"""
import sys
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import Checks, Run

START = "wait-scene 0 10\nwait 0.5\n"

# From the jump to each station until its sound loops, by taps and drags at 640x960.
INGREDIENTS = ("goto-scene 3\nwait 2.5\n"
               "drag 100 610 290 400 1.0\nwait 1.6\ntap 380 490\nwait 4\n"
               "drag 212 610 290 400 1.0\nwait 1.6\ntap 370 480\nwait 4\n"
               "drag 320 610 290 400 1.0\nwait 1.6\ntap 375 485\nwait 4.3\n"
               "drag 442 610 290 400 1.0\nwait 1.6\ntap 385 495\nwait 4\n"
               "drag 556 610 290 400 1.0\nwait 1.6\ntap 330 460\nwait 2\n")
KNIFE = ("goto-scene 4\nwait 3.2\ndrag-node Fruit_3 to Panel_Select_Fruit 0.8\nwait 1.6\n"
         "drag-node Image_Knife to Image_Line_Left 0.8\nframes 6\n")
# The mixer is held by a second finger, so that the way out is tapped beside it.
MIXER = ("goto-scene 5\nwait 5\ndown 570 150 1\nframes 1\nmove 520 250 1\nframes 1\nmove 450 350 1\nframes 1\n"
         "move 380 430 1\nframes 1\nmove 330 480 1\nframes 30\n")
MOULD = "goto-scene 6\nwait 1.5\ndrag 320 673 320 200 1.0\nwait 1\n"
POUR = MOULD + "tap-node Button_Next\nwait-scene 7 3\nwait 2\n"
WARM_UP = MOULD + "tap-node Button_Next\nwait-scene 7 3\nwait 6\ntap 470 282\nwait 1\n"
SAUCER = "goto-scene 8\nwait 3\ndrag-node Item_Saucer_2 to Panel_Saucer 1.0\nwait 1.2\n"
CANDLE = "goto-scene 10\nwait 3\ndrag-node Item_Candle_2 to Image_Cake 1.0\nwait 1.2\n"

RETURN = "tap-node Button_Return\n"
BACK = "key back\nframes 2\n"
NEXT = "tap-node Button_Next\n"
HOME = "tap-node Button_MenuList\nwait 0.6\ntap-node Button_Home\nwait 0.6\ntap-node Button_Yes\n"
MINI_GAME = "tap-node Button_MiniGame\n"
# The candle station's Next asks whether to play first.
CANDLE_NEXT = NEXT + "wait 0.6\ntap-node Button_No\n"
CANDLE_MINI_GAME = NEXT + "wait 0.6\ntap-node Button_Yes\n"

# Each station, its scene, how its sound is brought to loop, and the ways out of it.
CASES = [
    # The fruit button's call: Return and the menu overlay wait until the child has gone on.
    ("ingredients", 3, INGREDIENTS, {"back": BACK, "next (the fruit button)": "tap-node Image_CurFruit\n"}),
    ("knife", 4, KNIFE, {"back": BACK}),
    ("mixer", 5, MIXER, {"return": "tap-node #6/Button_Return\n", "back": BACK, "home": HOME,
                         "mini-game": MINI_GAME}),
    ("mould", 6, MOULD, {"return": RETURN, "back": BACK, "next": NEXT}),
    # The menu overlay hides while the batter pours and while the oven warms up.
    ("oven pour", 7, POUR, {"return": "tap-node #8/Button_Return\n", "back": BACK}),
    ("oven warm-up", 7, WARM_UP, {"return": "tap-node #8/Button_Return\n", "back": BACK}),
    ("saucer", 8, SAUCER, {"return": RETURN, "back": BACK, "next": NEXT}),
    ("candle", 10, CANDLE, {"return": RETURN, "back": BACK, "next": CANDLE_NEXT, "mini-game": CANDLE_MINI_GAME}),
]


def is_step(event):
    return event["event"] == "scene" or (event["event"] == "minigame" and event.get("op") == "push")


def stop_of(events, index, play):
    """The frame of the first stop of a looping play (its handle, or every effect) after it."""
    return next((e["frame"] for e in events[index + 1:] if e["event"] == "sound" and e.get("op") == "stop"
                 and (e.get("all") or e.get("handle") == play.get("handle"))), None)


def examine(run, scene):
    """The frame the station of `scene` was left (its first step after it came), the looping plays
    still sounding when the child asked to leave, and every looping play whose stop came after
    the next step."""
    events = run.events
    came = next((i for i, e in enumerate(events) if e["event"] == "scene" and e.get("current") == scene), None)
    if came is None:
        return None, [], []
    left = next((e["frame"] for e in events[came + 1:] if is_step(e)), None)
    loops = [e for e in events[came + 1:] if e["event"] == "sound" and e.get("op") == "play" and e.get("loop")]
    last_loop = max((e["frame"] for e in loops if left is not None and e["frame"] < left), default=None)
    # The child asks to leave with the first touch or key after the last loop began (the step
    # itself is traced once it has happened, a frame or more later).
    asked = next((e["frame"] for e in events[came + 1:] if last_loop is not None and e["frame"] > last_loop
                  and (e["event"] == "key" or e.get("phase") == "began")), None)
    sounding, late = [], []
    for index, play in enumerate(events):
        if play["event"] != "sound" or play.get("op") != "play" or not play.get("loop"):
            continue
        stop = stop_of(events, index, play)
        step = next((e["frame"] for e in events[index + 1:] if is_step(e) and e["frame"] >= play["frame"]), None)
        if index > came and asked is not None and play["frame"] < asked and (stop is None or stop >= asked):
            sounding.append(play)
        if step is not None and (stop is None or stop > step):
            late.append((play, step, stop))
    return left, sounding, late


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    jobs = [(station, scene, START + prepare + leave + "wait 2\n", way)
            for station, scene, prepare, ways in CASES for way, leave in ways.items()]
    with ThreadPoolExecutor(max_workers=4) as pool:
        runs = list(pool.map(lambda job: Run(argv[0], job[2], prefix="loops-"), jobs))
    for (station, scene, _, way), run in zip(jobs, runs):
        name = f"{station}, left by {way}"
        if not check(run.status == 0, f"{name}: exit status {run.status}: {run.stderr[-300:]}"):
            continue
        left, sounding, late = examine(run, scene)
        check(left is not None, f"{name}: the station was not left")
        check(sounding, f"{name}: no sound was looping when the station was left")
        for play, step, stop in late:
            check(False, f"{name}: {play.get('file')} (handle {play.get('handle')}, frame {play['frame']}) "
                         f"still sounded at the step of frame {step} (stopped at frame {stop})")
    return check.finish("looping sounds")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
