#!/usr/bin/env python3
"""End-to-end checks of the host program on the engine gallery (cakeshop --gallery).

usage: gallery_check.py CAKESHOP [--update]

- the gallery screens match the committed screenshots in tests/e2e/gallery/ (--update rewrites them);
- two headless runs of one script give the same pixels and the same trace;
- a recorded session replays to the same trace;
- bad script lines exit 2 naming the line, an unreached wait-scene exits 3;
- under Xvfb, the window host shows what the headless host draws.
"""
import os
import shutil
import sys
import tempfile

from cakeshop_run import HERE, SIZE, Checks, Run, difference, run_program

REFERENCES = os.path.join(HERE, "gallery")
# Mean absolute difference per channel (0..255) that still counts as the same picture: the
# animation screen's particles and GL rounding may move a few pixels.
TOLERANCE = 1.5
GALLERY_TIMEOUT = 240  # seconds

check = Checks()


def run(cakeshop, work, script_text, *extra, headless=True):
    """A gallery run: its exit status and trace events."""
    result = Run(cakeshop, script_text, *extra, work=work, headless=headless, gallery=True, timeout=GALLERY_TIMEOUT)
    return result, result.events


def gallery_script():
    with open(os.path.join(HERE, "gallery.script")) as f:
        return f.read()


def check_screens(cakeshop, update):
    work = tempfile.mkdtemp(prefix="gallery-")
    result, trace = run(cakeshop, work, gallery_script())
    check(result.status == 0, f"gallery run exits 0 (got {result.status}: {result.stderr})")
    check(trace and trace[-1]["event"] == "state" and trace[-1]["screen"] == 3,
          "the final state names the last screen")
    for screen in range(4):
        shot = os.path.join(work, f"screen-{screen}.png")
        reference = os.path.join(REFERENCES, f"screen-{screen}.png")
        if not os.path.exists(shot):
            check(False, f"screen {screen} was saved")
            continue
        if update:
            shutil.copy(shot, reference)
            continue
        check(os.path.exists(reference), f"reference screenshot {reference} exists")
        if os.path.exists(reference):
            d = difference(shot, reference)
            check(d <= TOLERANCE, f"screen {screen} matches its reference (mean difference {d:.2f})")
    return work


def check_determinism(cakeshop):
    runs = []
    for _ in range(2):
        work = tempfile.mkdtemp(prefix="determinism-")
        _, trace = run(cakeshop, work, "goto-scene 3\nwait 1.5\ntap 320 480\nshot {out}/a.png\n")
        with open(os.path.join(work, "a.png"), "rb") as f:
            runs.append((trace, f.read()))
    check(runs[0][0] == runs[1][0], "two runs of one script write the same trace")
    check(runs[0][1] == runs[1][1], "two runs of one script draw the same pixels")


def check_record_and_replay(cakeshop):
    work = tempfile.mkdtemp(prefix="record-")
    recording = os.path.join(work, "recorded.script")
    script = "wait 0.2\ntap 100 100\ndrag 10 20 300 400 0.2\nkey back\nwait 0.1\n"
    _, first = run(cakeshop, work, script, "--record", recording)
    with open(recording) as f:
        recorded = f.read()
    _, second = run(cakeshop, work, recorded)
    touches = [e for e in first if e["event"] in ("touch", "key")]
    # tap: down, up; a 0.2 s drag: down, 12 moves, up; the key
    check(len(touches) == 2 + 14 + 1, f"the trace shows every touch and the key ({len(touches)})")
    check([e for e in second if e["event"] in ("touch", "key")] == touches,
          "the recording replays the same touches on the same frames")


def check_exit_codes(cakeshop):
    work = tempfile.mkdtemp(prefix="exits-")
    result, _ = run(cakeshop, work, "wait 0.1\ntap 1\n")
    check(result.status == 2 and "line 2" in result.stderr,
          f"a bad line exits 2 and names line 2 ({result.status}: {result.stderr})")
    result, _ = run(cakeshop, work, "wait-scene 9 0.5\n")
    check(result.status == 3, f"an unreached wait-scene exits 3 ({result.status})")
    result = run_program([cakeshop, "--gallery", "--size", "tall"], timeout=GALLERY_TIMEOUT)
    check(result.returncode == 2 and "--size" in result.stderr, "bad usage exits 2 with a reason")


def check_window_matches_headless(cakeshop, headless_work):
    xvfb = shutil.which("xvfb-run")
    check(xvfb is not None, "xvfb-run is installed")
    if not xvfb:
        return
    work = tempfile.mkdtemp(prefix="window-")
    result, _ = run(cakeshop, work, "goto-scene 1\nframes 2\nshot {out}/window.png\nquit\n", headless=False)
    check(result.status == 0, f"the window host runs under Xvfb ({result.status}: {result.stderr})")
    shot = os.path.join(work, "window.png")
    if os.path.exists(shot):
        d = difference(shot, os.path.join(headless_work, "screen-1.png"))
        check(d <= TOLERANCE, f"the window shows what headless draws (mean difference {d:.2f})")
    else:
        check(False, "the window host saved its screenshot")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    cakeshop = sys.argv[1]
    update = "--update" in sys.argv
    headless_work = check_screens(cakeshop, update)
    if not update:
        check_determinism(cakeshop)
        check_record_and_replay(cakeshop)
        check_exit_codes(cakeshop)
        check_window_matches_headless(cakeshop, headless_work)
    return check.finish("gallery")


if __name__ == "__main__":
    sys.exit(main())
