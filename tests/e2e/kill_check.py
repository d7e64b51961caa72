#!/usr/bin/env python3
"""A kill at any moment loses nothing written before it: the game is killed (SIGKILL) as soon as
the title's sound switch has reached the settings file, and as soon as a picture has been saved;
the next launch starts with the sound off, and the picture is a whole PNG.

usage: kill_check.py CAKESHOP
"""
import os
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


def run_until(cakeshop, script, work, written):
    """Starts a run that would go on for hours and kills it the moment written() is true; whether
    it came true."""
    path = os.path.join(work, "script.txt")
    with open(path, "w") as f:
        f.write(script.replace("{out}", work) + "wait 100000\n")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    process = subprocess.Popen([cakeshop, "--headless", "--size", SIZE, "--script", path,
                                "--data-dir", os.path.join(work, "data")],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    deadline = time.monotonic() + PATIENCE_SECONDS
    try:
        while time.monotonic() < deadline and process.poll() is None:
            if written():
                process.send_signal(signal.SIGKILL)
                return True
            time.sleep(POLL_SECONDS)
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
    return check.finish("kill")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
