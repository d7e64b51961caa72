#!/usr/bin/env python3
"""End-to-end check of the program as a parent meets it on a desktop: without a display and without
--headless it says what to do and stops at once; the log shows warnings only, unless --verbose;
build/bin/cakeshop is the release program whatever was built last; a landscape --size plays the
portrait game letterboxed.

usage: desktop_check.py CAKESHOP
"""
import os
import shutil
import sys
import time

from cakeshop_run import Checks, Run, picture, run_program

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def check_no_display(check, cakeshop):
    env = {"DISPLAY": "", "WAYLAND_DISPLAY": "", "SDL_VIDEODRIVER": ""}
    started = time.monotonic()
    result = run_program([cakeshop, "--data-dir", os.path.join(ROOT, "build", "no-display-data")], env, timeout=30)
    took = time.monotonic() - started
    lines = result.stderr.strip().splitlines()
    check(result.returncode == 1, f"no display: exit 1, not {result.returncode}")
    check(took < 2.0, f"no display: it stops within 2 s (took {took:.1f} s)")
    check(len(lines) == 1 and "--headless" in lines[0] and "DISPLAY" in lines[0],
          f"no display: one line that names --headless and DISPLAY: {lines}")


def check_log_levels(check, cakeshop):
    quiet = Run(cakeshop, "wait-scene 0 10\nwait 0.5\n")
    check(quiet.status == 0, f"a start-up run ends well ({quiet.status})")
    check(quiet.stderr == "", f"a good start-up writes nothing to stderr: {quiet.stderr[:300]!r}")
    check(quiet.first("log", tag="main") is not None, "the trace still keeps every log line")
    loud = Run(cakeshop, "wait-scene 0 10\n", "--verbose")
    check("[main] nativeAppInit" in loud.stderr, f"--verbose shows the information lines: {loud.stderr[:200]!r}")
    broken = Run(cakeshop, "wait-scene 0 10\n", "--resources", os.path.join(ROOT, "tests", "e2e"))
    check("[" in broken.stderr, f"a missing file is a warning shown by default: {broken.stderr[:200]!r}")


def check_release_link(check):
    link = os.path.join(ROOT, "build", "bin", "cakeshop")
    release = os.path.join(ROOT, "build", "release", "bin", "cakeshop")
    if os.path.lexists(link):
        check(os.path.realpath(link) == os.path.realpath(release),
              f"build/bin/cakeshop is the release program, not {os.path.realpath(link)}")
    with open(os.path.join(ROOT, "scripts", "run")) as f:
        check("game=build/release/bin/cakeshop" in f.read(), "scripts/run plays the release program")


def check_landscape(check, cakeshop):
    run = Run(cakeshop, "wait-scene 0 10\nwait 0.5\nshot {out}/landscape.png\n", size="1280x800")
    check(run.status == 0, f"a landscape size runs ({run.status}: {run.stderr[-200:]})")
    metrics = run.state().get("metrics", {})
    check(abs(metrics.get("DZ_DEFAULT_W", 0) - 640) < 1 and abs(metrics.get("DZ_DEFAULT_H", 0) - 960) < 2,
          f"the game keeps its portrait canvas in a landscape frame: {metrics}")
    shot = picture(run.path("landscape.png"))
    check(shot is not None and shot.size == (1280, 800), f"the screenshot is the whole frame: {shot and shot.size}")
    if shot is not None and shot.size == (1280, 800):
        check(shot.getpixel((20, 400)) == (0, 0, 0) and shot.getpixel((1260, 400)) == (0, 0, 0),
              "black bars left and right")
        check(shot.getpixel((640, 400)) != (0, 0, 0), "the game in the middle")


def check_landscape_window(check, cakeshop):
    if not shutil.which("xvfb-run"):
        return
    run = Run(cakeshop, "wait-scene 0 10\nquit\n", size="1280x800", headless=False)
    check(run.status == 0, f"a landscape window runs under Xvfb ({run.status}: {run.stderr[-200:]})")
    metrics = run.state().get("metrics", {})
    check(abs(metrics.get("DZ_DEFAULT_W", 0) - 640) < 1, f"the landscape window keeps the portrait canvas: {metrics}")


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    check_no_display(check, argv[1])
    check_log_levels(check, argv[1])
    check_release_link(check)
    check_landscape(check, argv[1])
    check_landscape_window(check, argv[1])
    return check.finish("desktop")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
