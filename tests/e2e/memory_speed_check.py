#!/usr/bin/env python3
"""Headless runs keep their memory flat and run far faster than real time.

Memory: a run stays 10 minutes (game time) on the title and on the ingredient station; the memory
it holds after 3 and 10 minutes (the resident size its `--stats` events report) may not be more than
after 1 minute (a few MB of slack), and its peak may not pass 200 MB. Within one run, so the
scheduling of start-up's background decoding, which moves the start-up peak from run to run, does
not count. Speed: the ingredient route (no shots) played five
times at least 100 times faster than real time (game seconds over the run's processor seconds,
start-up included, so that tests sharing the machine do not count). Under the sanitizers only the flatness is checked (their own memory and time differ).

usage: memory_speed_check.py CAKESHOP
"""
import json
import os
import subprocess
import sys
import tempfile
import time

from cakeshop_run import HERE, SIZE, Checks, sanitized

MINUTES = [1, 3, 10]
GROWTH_ALLOWED_KB = 8 * 1024
LIMIT_KB = 200 * 1024
SPEED_WANTED = 100
ROUNDS = 5
SCENES = {"title": "wait 1\n", "ingredients": "wait 1\ngoto-scene 3\n"}


def measure(cakeshop, script, work, name, *extra):
    """(peak resident KB, wall seconds, processor seconds, exit status) of one headless run."""
    path = os.path.join(work, name + ".script")
    with open(path, "w") as f:
        f.write(script)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=0")
    start = time.monotonic()
    process = subprocess.Popen([cakeshop, "--headless", "--size", SIZE, "--script", path,
                                "--data-dir", os.path.join(work, name), *extra],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(process.pid, 0)
    return (usage.ru_maxrss, time.monotonic() - start, usage.ru_utime + usage.ru_stime,
            os.waitstatus_to_exitcode(status))


def resident_kb_after(trace, minutes):
    """{minute: KB held} from the first stats event at or after each minute of game time."""
    with open(trace) as f:
        stats = [e for e in map(json.loads, f) if e["event"] == "stats"]
    held = {}
    for minute in minutes:
        at = next((e for e in stats if e["frame"] >= minute * 3600), stats[-1] if stats else {"rssMB": 0})
        held[minute] = int(at["rssMB"] * 1024)
    return held


def route_script():
    """The ingredient route without its shots, ROUNDS times (each from its goto-scene), and its
    length in game seconds."""
    with open(os.path.join(HERE, "select_material.script")) as f:
        lines = [line for line in f if not line.startswith("shot")]
    seconds = 0.0
    for line in lines:
        words = line.split()
        if words and words[0] == "wait":
            seconds += float(words[1])
        elif words and words[0] == "drag":
            seconds += float(words[5]) if len(words) > 5 else 0.5
    again = [line for line in lines if not line.startswith("wait-scene")]
    return "".join(lines) + "".join(again) * (ROUNDS - 1), seconds * ROUNDS


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    plain = not sanitized(argv[0])
    with tempfile.TemporaryDirectory(prefix="memory-") as work:
        for scene, start in SCENES.items():
            trace = os.path.join(work, scene + ".trace")
            peak, wall, _, status = measure(argv[0], start + f"wait {MINUTES[-1] * 60}\n", work, scene,
                                            "--stats", "--trace", trace)
            check(status == 0, f"{scene}: exit status {status}")
            held = resident_kb_after(trace, MINUTES)
            print(f"{scene}: {held[1] // 1024} / {held[3] // 1024} / {held[10] // 1024} MB after 1 / 3 / 10 min "
                  f"of game time, peak {peak // 1024} MB, {wall:.2f} s")
            for minutes in MINUTES[1:]:
                check(held[minutes] - held[1] <= GROWTH_ALLOWED_KB,
                      f"{scene}: {held[minutes] // 1024} MB after {minutes} min, {held[1] // 1024} MB after 1")
            if plain:
                check(peak <= LIMIT_KB, f"{scene}: peak {peak // 1024} MB")

        script, game_seconds = route_script()
        _, wall, processor, status = measure(argv[0], script, work, "route")
        check(status == 0, f"route: exit status {status}")
        # Judged by the processor time the run used: other tests may share the machine.
        speed = game_seconds / processor
        print(f"route: {game_seconds:.0f} game seconds in {wall:.2f} s ({processor:.2f} s of processor): "
              f"{game_seconds / wall:.0f} x real time")
        if plain:
            check(speed >= SPEED_WANTED, f"route at {speed:.0f} x real time, wanted {SPEED_WANTED}")
    return check.finish("memory and speed")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
