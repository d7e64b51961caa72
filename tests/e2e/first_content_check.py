#!/usr/bin/env python3
"""End-to-end check of the web page's first content package, played on the desktop program: with
only the first part's files (tools/web/content_parts.py) and the host saying the rest is still on
its way, the title, the parents' door and page, the album, the mini-games' loading screen and the
second loading screen play without a missing file, and both loading screens wait for the rest
instead of going on to what is not there. Without the wait the mini-games would miss their files.

usage: first_content_check.py CAKESHOP
"""
import os
import re
import subprocess
import sys
import tempfile

from cakeshop_run import Checks, Run
from grownups_check import OPEN_GATE, asked_for

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEED = "7"
PENDING = ("--host", "isContentPending=1")
# The title's corners, then Play: the second loading screen's bar is full after about two seconds.
CORNERS = OPEN_GATE + """KEYS
wait 1
drag-node GrownUpsPage/Slider_Music 200 0 0.3
tap-node GrownUpsPage/Button_Close
wait 0.5
tap-node Button_Album
wait 1
tap-node AlbumWindow/Button_Close
wait 0.5
tap-node Button_Sound_On
wait 0.3
tap-node Button_Sound_Off
wait 0.3
tap 320 360
wait-scene 1 3
wait 5
"""
MINI_GAMES = """wait-scene 0 30
wait 1
tap-node Button_MiniGame
wait 6
"""


def warnings(run):
    """The program's warnings (missing files among them) but its note on the sound device."""
    return [line for line in run.stderr.splitlines() if line and not line.startswith("audio:")]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    cakeshop = argv[0]
    check = Checks()
    work = tempfile.mkdtemp(prefix="first-content-")
    parts = os.path.join(work, "parts")
    subprocess.run([sys.executable, "-m", "tools.web.content_parts", os.path.join(REPOSITORY, "Resources"), parts],
                   cwd=REPOSITORY, check=True)
    first = ("--resources", os.path.join(parts, "first"))

    def run(name, script, *extra):
        return Run(cakeshop, script, "--seed", SEED, *extra, work=work, data_dir=os.path.join(work, name),
                   trace_name=name + ".jsonl")

    probe = run("probe", OPEN_GATE, *first, *PENDING)
    keys = "".join(f"tap-node ParentsGate/Key_{digit}\n" for digit in asked_for(probe))
    check(keys, "the gate says what it asks for")
    corners = run("corners", CORNERS.replace("KEYS\n", keys), *first, *PENDING)
    check(corners.status == 0, f"the title's corners play on the first part: exit {corners.status}: {corners.stderr[-300:]}")
    check(not warnings(corners), f"nothing the title and its corners need is missing: {warnings(corners)[:5]}")
    check(corners.of("log", tag="GrownUpsPage") and any("0 cakes" in e.get("text", "") for e in corners.of("log")),
          "the grown-ups page and the empty album opened")
    check([e["current"] for e in corners.of("scene")][-1:] == [1], "the full bar waits in scene 1 for the rest")
    check(corners.of("host", method="isContentPending"), "the full bar asks the host whether the content is there")

    mini = run("mini", MINI_GAMES, *first, *PENDING)
    check(mini.status == 0 and not warnings(mini), f"the mini-games' loading screen waits: {warnings(mini)[:5]}")
    check(len(mini.of("host", method="isContentPending")) > 5, "it asks again while it waits")
    # The same without the wait: the game list comes, and its pictures are not in the first part.
    unheld = run("unheld", MINI_GAMES, *first)
    check(any(re.search(r"Minigames/", line) for line in warnings(unheld)),
          f"the mini-games' own content is in the later part: {warnings(unheld)[:3]}")
    return check.finish("first_content")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
