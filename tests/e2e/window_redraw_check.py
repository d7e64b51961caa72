#!/usr/bin/env python3
"""End-to-end check of the window's partial redraw: after seconds of frames that redrew only what
changed, the window shows what the same frame drawn whole shows.

usage: window_redraw_check.py CAKESHOP

The title plays in a window under Xvfb, whose screen is readable as a file (-fbdir). Its
`stats` events say how much of the window each frame redrew: less than all of it once the title
stands (its sign and buttons move), more than nothing. Then the main loop stops (`background`),
so the window keeps its last frame, and a `shot` draws that frame again whole, at the window's
size; the window's pixels, read from the screen, must be that shot's.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from cakeshop_run import Checks, picture, read_trace

# The frame size is the window's size: the screen has room for it, so the window is not scaled.
SIZE = (360, 640)
SCREEN = (800, 900)
TITLE_SECONDS = 3
# How long the stopped window stays up for the screen to be read.
HOLD_SECONDS = 6
# Channel difference allowed between the window and the shot (both 8 bits a channel).
TOLERANCE = 2

check = Checks()


def read_xwd(path):
    """(width, height, rows of RGB tuples) of an X window dump of a 24/32-bit TrueColor screen."""
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    if bits_per_pixel != 32:
        raise ValueError(f"{bits_per_pixel} bits a pixel")
    offset = header_size + ncolors * 12
    rows = []
    for y in range(height):
        row = data[offset + y * bytes_per_line:offset + y * bytes_per_line + width * 4]
        if byte_order == 0:  # least significant byte first: B, G, R, X
            rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, len(row), 4)])
        else:
            rows.append([(row[i + 1], row[i + 2], row[i + 3]) for i in range(0, len(row), 4)])
    return width, height, rows


def differing(screen_rows, left, top, shot):
    """Pixels of the shot that the screen, from (left, top), shows otherwise."""
    width, height = shot.size
    pixels = shot.load()
    count = 0
    for y in range(height):
        row = screen_rows[top + y]
        for x in range(width):
            a = row[left + x]
            b = pixels[x, y]
            if max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2])) > TOLERANCE:
                count += 1
    return count


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    if not check(shutil.which("xvfb-run") is not None, "xvfb-run is installed"):
        return check.finish("window redraw")
    work = tempfile.mkdtemp(prefix="window-redraw-")
    screen_dir = os.path.join(work, "screen")
    os.mkdir(screen_dir)
    shot_path = os.path.join(work, "shot.png")
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(f"wait-scene 0 20\nwait {TITLE_SECONDS}\nbackground\nshot {shot_path}\nwait {HOLD_SECONDS}\nquit\n")
    trace = os.path.join(work, "trace.jsonl")
    args = ["xvfb-run", "-a", "-s", f"-screen 0 {SCREEN[0]}x{SCREEN[1]}x24 -fbdir {screen_dir}", argv[0],
            "--script", script, "--trace", trace, "--data-dir", os.path.join(work, "data"),
            "--size", f"{SIZE[0]}x{SIZE[1]}", "--stats"]
    program = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                               env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    screen = None
    deadline = time.monotonic() + 60
    while program.poll() is None and time.monotonic() < deadline and not os.path.exists(shot_path):
        time.sleep(0.1)
    if os.path.exists(shot_path):
        time.sleep(1.0)  # the shot is written; the window has shown its last frame since
        screen = read_xwd(os.path.join(screen_dir, "Xvfb_screen0"))
    try:
        _, stderr = program.communicate(timeout=120)
    except subprocess.TimeoutExpired:
        program.kill()
        _, stderr = program.communicate()
    if not check(program.returncode == 0 and screen is not None,
                 f"the window runs under Xvfb and shoots ({program.returncode}: {stderr[-300:]})"):
        return check.finish("window redraw")

    events = read_trace(trace)
    title = [e["frame"] for e in events if e["event"] == "scene" and e.get("current") == 0]
    stopped = [e["frame"] for e in events if e["event"] == "app" and e.get("op") == "background"]
    # Whole seconds of the standing title: from a second after it came to the stop.
    standing = [e for e in events if e["event"] == "stats" and title and stopped and
                title[0] + 60 < e["frame"] <= stopped[0]]
    check(standing and all(0 < e["redrawnPercent"] < 100 for e in standing),
          f"the standing title redraws part of the window a frame: {[e.get('redrawnPercent') for e in standing]}")

    shot = picture(shot_path)
    if not check(shot is not None and shot.size == SIZE, f"the shot is a {SIZE} picture"):
        return check.finish("window redraw")
    width, height, rows = screen
    # The window opens centred on the screen.
    left, top = (width - SIZE[0]) // 2, (height - SIZE[1]) // 2
    wrong = differing(rows, left, top, shot)
    check(wrong == 0, f"the window shows the frame drawn whole: {wrong} of {SIZE[0] * SIZE[1]} pixels differ")
    result = check.finish("window redraw")
    if result == 0:
        shutil.rmtree(work, ignore_errors=True)
    return result


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
