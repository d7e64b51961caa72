#!/usr/bin/env python3
"""End-to-end checks of the game's start: the loading window, the title scene, the second loading
window, the desktop host's answers and ad frame, and the program's exit codes.

usage: startup_check.py CAKESHOP
"""
import os
import shutil
import sys
import tempfile

from PIL import ImageStat

import cakeshop_run
from cakeshop_run import Checks, picture

SMALL = "640x960"
PHONE = "1080x1920"
CREAM = (0xFF, 0xF4, 0xE0)
INK = (0x3D, 0x2C, 0x2E)
AD_PANEL = (245, 245, 242)

check = Checks()


class Run(cakeshop_run.Run):
    """A game run in a fresh folder that is also where the host saves pictures."""

    def __init__(self, cakeshop, script_text, *extra, size=SMALL, headless=True):
        work = tempfile.mkdtemp(prefix="startup-")
        super().__init__(cakeshop, script_text, *extra, work=work, size=size, headless=headless,
                         env_extra={"XDG_PICTURES_DIR": os.path.join(work, "Pictures")})


def near(colour, wanted, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def check_first_frames(cakeshop):
    run = Run(cakeshop, "frames 1\nshot {out}/loading.png\nframes 3\nshot {out}/title.png\n")
    check(run.status == 0, f"a start-up run exits 0 ({run.status}: {run.stderr})")
    created = run.first("window", op="create", index=0)
    title = run.first("scene", current=0)
    check(created is not None and created["frame"] == 0, "the loading window is created at launch (frame 0)")
    check(run.first("window", op="show", index=0) is not None, "the loading window is shown")
    check(title is not None and title["frame"] <= 3, "the title scene (0) is reached on the first frames")
    if title:
        check(title["previous"] == -1 and title["next"] == 1 and title["from"] == -1,
              f"scene 0 has no previous step, leads to 1 and was come to from nowhere ({title})")
    removed = run.first("window", op="remove", index=0)
    check(removed is not None and run.position(removed) > run.position(created),
          "the loading window is removed when the title scene is shown")
    bounce = run.first("sound", op="play", file="Sound/android/effect_loading_tantiao.ogg")
    check(bounce is not None, "the loading cupcake's bounce plays its sound")
    problems = [e["text"] for e in run.of("log")
                if e.get("tag") in ("skeleton", "particles", "ui") or "LoadingWindow" in e.get("text", "")]
    check(not problems, f"the loading window's layout, sheet and skeleton load cleanly ({problems})")

    state = run.state()
    check(state.get("scene") == {"current": 0, "previous": -1, "next": 1, "comeFrom": -1},
          f"the final state names the title scene ({state.get('scene')})")
    check(state.get("metrics") == {"DZ_DEFAULT_W": 640, "DZ_DEFAULT_H": 960, "DZ_SCALE_W": 1, "DZ_SCALE_H": 1,
                                   "GAME_DESTINY_X": 1, "GAME_DESTINY_Y": 1},
          f"a 640 x 960 frame gives the plain canvas ({state.get('metrics')})")
    check(state.get("soundOn") is True, "sound is on after a first launch")
    player = state.get("player", {})
    check(player.get("selectCakeMoldTag") == 301 and player.get("selectSaucerTag") == 901
          and player.get("selectCandleTag") == 1001 and player.get("miniFlag") is False,
          f"the cake being made starts from its defaults ({player})")
    check(player.get("fruit", {}).get("fruitType") == 0 and player.get("decorations") == [],
          "no fruit is chosen and nothing decorates the cake yet")

    has_title = run.first("window", op="create", index=1) is not None
    if has_title:
        check(state.get("windows") == [1], f"the title window is the one registered window ({state.get('windows')})")
        check(run.first("music", op="play", file="Sound/android/music_mian.ogg") is not None,
              "the title starts music_mian")
    else:
        check(state.get("windows") == [], f"without a title window nothing stays registered ({state.get('windows')})")
        print("note: there is no title window yet; its window and music are not checked")

    loading = picture(run.path("loading.png"))
    if check(loading is not None, "the loading screenshot is a PNG"):
        check(loading.size == (640, 960), f"the screenshot has the frame's size ({loading.size})")
        check(near(loading.getpixel((320, 600)), CREAM), "the loading window shows its cream wall")
        spread = ImageStat.Stat(loading).stddev
        check(max(spread) > 20, "the loading screen shows more than one colour (bunting, bar, cupcake)")
    check(picture(run.path("title.png")) is not None, "the title screenshot is a PNG")
    return run


def check_phone_metrics(cakeshop):
    run = Run(cakeshop, "frames 3\n", size=PHONE)
    metrics = run.state().get("metrics", {})
    expected = {"DZ_DEFAULT_W": 640, "DZ_DEFAULT_H": 1137.7778, "DZ_SCALE_W": 1, "DZ_SCALE_H": 1.1851852,
                "GAME_DESTINY_X": 1.6875, "GAME_DESTINY_Y": 1.6875}
    check(metrics.keys() == expected.keys() and all(abs(metrics[k] - v) < 1e-4 for k, v in expected.items()),
          f"a 1080 x 1920 phone gets the taller canvas ({metrics})")


SECOND_LOADING = "frames 3\ngoto-scene 1\nframes 30\nshot {out}/second.png\nwait-scene 2 4\n"


def check_second_loading(cakeshop):
    run = Run(cakeshop, SECOND_LOADING)
    check(run.status == 0, f"the second loading window leads on to scene 2 in time ({run.status}: {run.stderr})")
    shown = run.first("scene", current=1)
    gate = run.first("scene", current=2)
    check(run.first("window", op="create", index=2) is not None, "scene 1 shows the second loading window")
    if check(shown is not None and gate is not None, "scenes 1 and 2 follow each other"):
        check(gate["previous"] == 1 and gate["from"] == 1, f"scene 2 was come to from scene 1 ({gate})")
        check(120 <= gate["frame"] - shown["frame"] <= 130, "the bar takes about two seconds (125 frames) to fill")
    check(len(run.of("sound", op="play", file="Sound/android/effect_loading_tantiao.ogg")) >= 3,
          "the cupcake bounces (and plays its sound) all the while")
    check(run.first("host", method="isNativeLoaded") is not None, "the window asks the host for a native ad")
    check(run.first("host", method="showNativeAdForLoading") is None, "with no ad loaded none is shown")
    check(run.first("host", method="hideNativeAd") is not None, "the full bar hides the native ad")
    second = picture(run.path("second.png"))
    if check(second is not None, "the second loading screenshot is a PNG"):
        check(near(second.getpixel((320, 430)), CREAM), "without an ad the upper screen shows the wall")

    ad = Run(cakeshop, SECOND_LOADING, "--host", "isNativeLoaded=1")
    check(ad.status == 0, f"a run with a native ad exits 0 ({ad.status}: {ad.stderr})")
    check(ad.first("host", method="showNativeAdForLoading") is not None, "a loaded native ad is shown while loading")
    framed = picture(ad.path("second.png"))
    if check(framed is not None, "the screenshot with the ad is a PNG"):
        check(near(framed.getpixel((320, 430)), AD_PANEL, 6), "the host draws the ad's frame in the upper screen")
        check(near(framed.getpixel((24, 300)), INK, 20), "the ad's frame has a dark border")
        check(near(framed.getpixel((150, 560)), CREAM), "the bar moved down out of the ad's way")
    return run


def check_background(cakeshop):
    run = Run(cakeshop, "frames 3\ngoto-scene 1\nframes 10\nbackground\nframes 200\nforeground\nwait-scene 2 4\n")
    check(run.status == 0, f"background and foreground keep the run going ({run.status}: {run.stderr})")
    back = run.first("app", op="foreground")
    gate = run.first("scene", current=2)
    check(back is not None and gate is not None and run.position(back) < run.position(gate),
          "the bar does not fill while the app is in the background")


def check_exit_codes(cakeshop):
    run = Run(cakeshop, "frames 2\nwait-scene\n")
    check(run.status == 2 and "line 2" in run.stderr, f"a bad line exits 2 naming line 2 ({run.status}: {run.stderr})")
    run = Run(cakeshop, "frames 2\nwait-scene 5 0.5\n")
    check(run.status == 3, f"an unreached wait-scene exits 3 ({run.status}: {run.stderr})")
    check(run.state().get("scene", {}).get("current") == 0, "the final state is written after a failed wait")
    for bad in ("isNativeLoded=1", "isNativeLoaded=maybe", "showPopAD=1"):
        run = Run(cakeshop, "frames 1\n", "--host", bad)
        check(run.status == 2 and "--host" in run.stderr, f"--host {bad} exits 2 with a reason ({run.stderr})")
    run = Run(cakeshop, "frames 1\n", "--host", "isNativeWithPop=TRUE", "--host", "getCaptureImgPath=/tmp/x.jpg")
    check(run.status == 0, f"well-formed host answers are accepted ({run.stderr})")


def check_determinism(cakeshop, first):
    again = Run(cakeshop, "frames 1\nshot {out}/loading.png\nframes 3\nshot {out}/title.png\n")
    strip = [e for e in first.events if e["event"] != "log"]
    check(strip == [e for e in again.events if e["event"] != "log"], "two runs of one script write the same trace")
    with open(first.path("loading.png"), "rb") as a, open(again.path("loading.png"), "rb") as b:
        check(a.read() == b.read(), "two runs of one script draw the same pixels")


def check_exit_flow(cakeshop, first):
    """The back key on the title asks with the host's tick and cross; the tick leaves only after its
    delay, the cross stays, and a tick tapped in time ends the program."""
    if first.first("window", op="create", index=1) is None:
        return
    script = ("wait 1.5\nkey back\nwait 0.2\ntap-node HostExitYes\nwait 0.2\ntap-node HostExitNo\nwait 0.2\n"
              "key back\nwait 1.6\ntap-node HostExitYes\nframes 120\n")
    run = Run(cakeshop, script)
    asks = run.of("host", method="ExitAD")
    check(run.status == 0 and len(asks) == 2, f"each back key on the title asks to leave ({run.status}, {len(asks)})")
    leaving = run.first("log", tag="host", text="leaving from the title")
    # 90 frames, then 12 + 2 before the early tick and 12 + 2 before the cross; the tick tapped
    # after the delay ends the run long before the last 120 frames.
    check(leaving is not None and leaving["frame"] > 200, f"only the tick after its delay leaves ({leaving})")
    check(run.state().get("frame", 10**9) <= 260, "the tick ends the program at once")


def check_window_host(cakeshop):
    if not check(shutil.which("xvfb-run") is not None, "xvfb-run is installed"):
        return
    run = Run(cakeshop, "frames 3\nshot {out}/window.png\nquit\n", headless=False)
    check(run.status == 0, f"the game runs in a window under Xvfb ({run.status}: {run.stderr})")
    check(run.first("scene", current=0) is not None, "the window host reaches the title scene")
    check(picture(run.path("window.png")) is not None, "the window host saves its screenshot")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    cakeshop = sys.argv[1]
    first = check_first_frames(cakeshop)
    check_phone_metrics(cakeshop)
    check_second_loading(cakeshop)
    check_background(cakeshop)
    check_exit_codes(cakeshop)
    check_determinism(cakeshop, first)
    check_exit_flow(cakeshop, first)
    check_window_host(cakeshop)
    return check.finish("startup")


if __name__ == "__main__":
    sys.exit(main())
