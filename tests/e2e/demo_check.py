#!/usr/bin/env python3
"""The headless demo scripts/run plays where there is no display (tools/demo/demo.script): it plays
the whole route (every scene in the route's order, back to the title), leaves one picture of each
station, each showing the station (neither blank nor black), and the contact sheet puts them all on
one page; quickly, as a person waiting for it expects.

usage: demo_check.py CAKESHOP
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

from cakeshop_run import Checks, Run
from route_check import SCENES, is_station

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEMO = os.path.join(REPOSITORY, "tools", "demo", "demo.script")
STATIONS = ["loading", "title", "second-loading", "cold-store", "ingredients", "fruit", "stirring", "mould", "oven",
            "saucer", "decoration", "candles", "photo", "share", "eating"]
SECONDS = 60


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    check = Checks()
    with open(DEMO) as f:
        script = f.read()
    check("build/demo/" in script, "the demo writes its pictures in build/demo/")
    work = tempfile.mkdtemp(prefix="demo-")
    started = time.monotonic()
    run = Run(argv[1], script.replace("build/demo/", "{out}/"), work=work, size="1080x1920",
              env_extra={"XDG_PICTURES_DIR": os.path.join(work, "pictures")})
    seconds = time.monotonic() - started
    check(run.status == 0, f"exit status {run.status}: {run.stderr[-400:]}")
    check(seconds < SECONDS, f"the demo takes {seconds:.1f} s, at most {SECONDS}")
    scenes = [e.get("current") for e in run.of("scene")]
    check(scenes == SCENES, f"scenes {scenes}, expected the whole route {SCENES}")
    shots = sorted(os.path.basename(p) for p in glob.glob(run.path("[0-9][0-9]-*.png")))
    expected = [f"{i + 1:02d}-{name}.png" for i, name in enumerate(STATIONS)]
    check(shots == expected, f"pictures {shots}, expected {expected}")
    for shot in shots:
        ok, why = is_station(run.path(shot))
        check(ok, f"{shot} shows the station ({why})")
    sheet = subprocess.run(["/usr/bin/python3", "-m", "tools.demo.contact_sheet", run.work], cwd=REPOSITORY,
                           capture_output=True, text=True)
    check(sheet.returncode == 0, f"the contact sheet: {sheet.stderr.strip()}")
    if sheet.returncode == 0:
        with Image.open(run.path("sheet.png")) as image:
            rows = (len(STATIONS) + 3) // 4
            check(image.size[0] > 4 * 200 and image.size[1] > rows * 400, f"the sheet holds them all ({image.size})")
    photos = glob.glob(os.path.join(work, "pictures", "Cake Shop", "*.jpg"))
    check(len(photos) == 1, f"the demo's photo is kept with its pictures, found {photos}")
    shutil.rmtree(work, ignore_errors=True)
    return check.finish("demo_check")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
