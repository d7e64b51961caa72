#!/usr/bin/env python3
"""A kill at any moment loses nothing written before it: the game is killed (SIGKILL) as soon as
the title's sound switch has reached the settings file, as soon as a picture has been saved, and
as soon as anything shows in the photo folder while the child's photo is saved; the next launch
starts with the sound off, the picture is a whole PNG, and the photo folder holds only whole
numbered JPEG photos (other programs read it).

usage: kill_check.py CAKESHOP
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

from cakeshop_run import SIZE, Checks, Run, picture

STORE = "UserDefault.json"
SOUND_OFF = '"IS_SOUND_ON":{"bool":false}'
POLL_SECONDS = 0.002
PATIENCE_SECONDS = 60
PHOTO = "wait-scene 0 10\nwait 1\ngoto-scene 11\nwait 3\ntap-node Button_Camera\nwait 2\ntap-node Button_photos\n"
PHOTO_KILLS = 3


def run_until(cakeshop, script, work, written, poll_seconds=POLL_SECONDS, env_extra=None):
    """Starts a run that would go on for hours and kills it the moment written() is true; whether
    it came true."""
    path = os.path.join(work, "script.txt")
    with open(path, "w") as f:
        f.write(script.replace("{out}", work) + "wait 86400\n")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0", **(env_extra or {}))
    process = subprocess.Popen([cakeshop, "--headless", "--size", SIZE, "--script", path,
                                "--data-dir", os.path.join(work, "data")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    deadline = time.monotonic() + PATIENCE_SECONDS
    try:
        while time.monotonic() < deadline and process.poll() is None:
            if written():
                process.send_signal(signal.SIGKILL)
                return True
            time.sleep(poll_seconds)
        return False
    finally:
        process.kill()
        process.wait()


def contains(path, text):
    try:
        with open(path) as f:
            return text in f.read()
    except OSError:
        return False


def whole_jpeg(path):
    from PIL import Image

    try:
        with Image.open(path) as image:
            image.load()  # a cut file fails here
            return image.format == "JPEG"
    except OSError:
        return False


def listed(folder):
    try:
        return os.listdir(folder)
    except OSError:
        return []


def check_photo_kills(check, cakeshop, work):
    """Killed the moment the photo folder shows anything, a few times over (the folder keeps what
    the kills left): only whole photos under their numbered names."""
    pictures = os.path.join(work, "Pictures")
    folder = os.path.join(pictures, "Cake Shop")
    for kill in range(PHOTO_KILLS):
        before = len(listed(folder))
        seen = run_until(cakeshop, PHOTO, work, lambda: len(listed(folder)) > before, poll_seconds=0,
                         env_extra={"XDG_PICTURES_DIR": pictures})
        check(seen, f"kill {kill + 1}: the photo never showed in the folder")
    for name in sorted(listed(folder)):
        check(re.fullmatch(r"cake-\d{4}\.jpg", name) and whole_jpeg(os.path.join(folder, name)),
              f"the photo folder holds {name}, not a whole numbered photo")


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="kill-") as work:
        store = os.path.join(work, "data", STORE)
        switched = run_until(argv[0], "wait-scene 0 10\nwait 1.2\ntap-node Button_Sound_On\n", work,
                             lambda: contains(store, SOUND_OFF))
        check(switched, "the sound switch never reached the settings file")
        again = Run(argv[0], "wait-scene 0 10\nwait 1\n", data_dir=os.path.join(work, "data"), prefix="kill-")
        check(again.status == 0, f"the launch after the kill: exit status {again.status}: {again.stderr[-300:]}")
        check(again.last_state().get("soundOn") is False, "the sound came back on after the kill")

        photo = os.path.join(work, "photo.png")
        saved = run_until(argv[0], "wait-scene 0 10\nwait 1\nshot {out}/photo.png\n", work,
                          lambda: os.path.exists(photo))
        check(saved, "the picture was never saved")
        image = picture(photo)
        check(image is not None and image.size == (640, 960), f"the picture is not a whole 640x960 PNG: {image}")

        check_photo_kills(check, argv[0], work)
    return check.finish("kill")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
