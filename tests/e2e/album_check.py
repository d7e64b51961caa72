#!/usr/bin/env python3
"""End-to-end check of the cake album, by touch, headless at 640x960: two photos saved in two
routes (the cake as it comes, and one decorated with a candle) go into the album; after a restart
the title's album button shows both, newest first; a tap shows one large, a swipe the next, the play button
shows them in turn with music; a restart shows them again; a damaged entry and a damaged copy are
skipped with one log line each; an empty album shows its plate and a Play button that starts a cake.

usage: album_check.py CAKESHOP
"""
import glob
import json
import os
import shutil
import sys
import tempfile

from PIL import Image, ImageChops, ImageStat

import route_check
from cakeshop_run import Checks, Run
from grownups_check import OPEN_GATE, asked_for

SAVE_PHOTO = """wait 2
tap-node Button_Camera
wait 1.2
tap-node Button_photos
wait 1.5
tap-node Button_close
wait 1
"""
OPEN_ALBUM = """goto-scene 0
wait 2
tap-node Button_Album
wait 0.5
"""
# Where the large view shows a copy (design units = pixels at 640x960): under a 140-unit top bar,
# above a 120-unit date line, 40 units from the sides.
TOP_BAR, BOTTOM, SIDE, WIDTH, HEIGHT = 140, 120, 40, 640, 960


def two_routes():
    decorated = route_check.station("decoration")(1.0) + route_check.candle(1.0)
    return ("wait-scene 0 10\nwait 0.5\ngoto-scene 11\n" + SAVE_PHOTO +
            "goto-scene 9\n" + "\n".join(decorated) + "\n" + SAVE_PHOTO)


def thumbnail_rect(copy_size, index):
    """Where the grid shows cake `index`: three 200-unit columns, 176 units wide, under the top bar."""
    w, h = copy_size
    left = (WIDTH - 3 * 200) // 2 + 200 * (index % 3) + 12
    top = TOP_BAR + 20 + (index // 3) * (round(176 * h / w) + 56)
    return left, top, left + 176, top + round(176 * h / w)


def large_rect(copy_size):
    w, h = copy_size
    room = HEIGHT - TOP_BAR - BOTTOM
    scale = min((WIDTH - 2 * SIDE) / w, room / h)
    shown_w, shown_h = round(w * scale), round(h * scale)
    centre_y = TOP_BAR + room / 2  # from the top
    left, top = round(WIDTH / 2 - shown_w / 2), round(centre_y - shown_h / 2)
    return left, top, left + shown_w, top + shown_h


def likeness(shot_path, photo_path, rect):
    """Mean difference (0..255) between the shot inside rect and the photo scaled to it."""
    with Image.open(shot_path) as shot, Image.open(photo_path) as photo:
        inset = 6  # the edges blur in both scalings
        crop = shot.convert("RGB").crop(rect).resize((rect[2] - rect[0], rect[3] - rect[1]))
        wanted = photo.convert("RGB").resize(crop.size)
        box = (inset, inset, crop.size[0] - inset, crop.size[1] - inset)
        return sum(ImageStat.Stat(ImageChops.difference(crop.crop(box), wanted.crop(box))).mean) / 3


def album_logs(run):
    return [e["text"] for e in run.of("log") if e.get("tag") in ("AlbumWindow", "CakeAlbum")]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    cakeshop = argv[0]
    check = Checks()
    work = tempfile.mkdtemp(prefix="album-")
    data, pictures = os.path.join(work, "data"), os.path.join(work, "Pictures")
    env = {"XDG_PICTURES_DIR": pictures}

    routes = Run(cakeshop, two_routes(), "--seed", "3", work=work, data_dir=data, env_extra=env,
                 trace_name="routes.jsonl")
    check(routes.status == 0, f"routes: exit {routes.status}: {routes.stderr[-400:]}")
    check(routes.last_state().get("album") == 2, f"the trace counts two cakes: {routes.last_state().get('album')}")
    first = Run(cakeshop, "wait-scene 0 10\nwait 1\n" + OPEN_ALBUM + """shot {out}/grid.png
tap-node AlbumWindow/Cake_0
wait 0.5
shot {out}/newest.png
drag 520 500 120 500 0.3
wait 0.5
shot {out}/swiped.png
tap-node AlbumWindow/Button_Close
wait 0.3
tap-node AlbumWindow/Button_Slideshow
wait 0.5
shot {out}/slide1.png
wait 2.5
shot {out}/slide2.png
wait 3
""", work=work, data_dir=data, env_extra=env, trace_name="first.jsonl")
    check(first.status == 0, f"first: exit {first.status}: {first.stderr[-400:]}")
    photos = sorted(glob.glob(os.path.join(pictures, "Cake Shop", "*.jpg")))
    if not check(len(photos) == 2, f"two photos saved in the pictures folder: {photos}"):
            return check.finish("album")
    older, newer = photos
    check("the album opens with 2 cakes" in album_logs(first), f"the album opens with both: {album_logs(first)}")

    with Image.open(os.path.join(data, "Album", "cake-1.jpg")) as copy:
        rect, size = large_rect(copy.size), copy.size
    for index, wanted, other in ((0, newer, older), (1, older, newer)):
        where = thumbnail_rect(size, index)
        own, others = likeness(first.path("grid.png"), wanted, where), likeness(first.path("grid.png"), other, where)
        check(own < 14 and own < others,
              f"the grid shows {os.path.basename(wanted)} at {index} ({own:.1f}, the other {others:.1f})")
    for shot, wanted, other in (("newest.png", newer, older), ("swiped.png", older, newer),
                                ("slide1.png", newer, older), ("slide2.png", older, newer)):
        own, others = likeness(first.path(shot), wanted, rect), likeness(first.path(shot), other, rect)
        check(own < 12 and own < others, f"{shot} shows {os.path.basename(wanted)} ({own:.1f}, the other {others:.1f})")

    starts = [e for e in first.of("log", tag="AlbumWindow") if e["text"] == "the slideshow starts"]
    ends = [e for e in first.of("log", tag="AlbumWindow") if e["text"] == "the slideshow ends"]
    music = [e for e in first.of("music", op="play") if starts and e["frame"] >= starts[0]["frame"]]
    check(starts and ends and ends[0]["frame"] > starts[0]["frame"], "the slideshow plays to its end")
    check(music and music[0].get("file") == "Sound/android/music_play.ogg", f"with music: {music[:1]}")
    check(music and music[-1].get("file") == "Sound/android/music_mian.ogg", "and the title's music after it")

    again = Run(cakeshop, "wait-scene 0 10\nwait 1\n" + OPEN_ALBUM, work=work, data_dir=data, env_extra=env,
                trace_name="again.jsonl")
    check("the album opens with 2 cakes" in album_logs(again), f"another restart shows both again: {album_logs(again)}")

    damaged = shutil.copytree(data, os.path.join(work, "damaged"))
    listed = json.load(open(os.path.join(damaged, "Album", "album.json")))
    listed["cakes"].append({"id": "not a number"})
    json.dump(listed, open(os.path.join(damaged, "Album", "album.json"), "w"))
    with open(os.path.join(damaged, "Album", "cake-1.jpg"), "wb") as copy:
        copy.write(b"not a picture")
    skipped = Run(cakeshop, "wait-scene 0 10\nwait 1\n" + OPEN_ALBUM + "tap-node AlbumWindow/Button_Close\nwait 0.5\n" +
                  "tap-node Button_Album\nwait 0.5\n", work=work, data_dir=damaged, env_extra=env,
                  trace_name="damaged.jsonl")
    logs = album_logs(skipped)
    check(skipped.status == 0, f"damaged: exit {skipped.status}: {skipped.stderr[-300:]}")
    check(logs.count("the album opens with 1 cakes") == 2, f"the damaged copy is left out: {logs}")
    check(sum("entry 2 of the album's list is damaged" in t for t in logs) == 1 and
          sum("cake-1.jpg does not read" in t for t in logs) == 1, f"each logged once: {logs}")

    empty = Run(cakeshop, "wait-scene 0 10\nwait 1\n" + OPEN_ALBUM + "tap-node AlbumWindow/Button_Play\nwait 2\n",
                work=work, data_dir=os.path.join(work, "empty"), env_extra=env, trace_name="empty.jsonl")
    check("the album opens with 0 cakes" in album_logs(empty), "a new album is empty")
    check(1 in [e["current"] for e in empty.of("scene")], "its Play button starts a cake")

    # A grown-up takes one cake out (asked first), then all of them; the photos stay.
    deleting = shutil.copytree(data, os.path.join(work, "deleting"))
    probe = Run(cakeshop, OPEN_GATE, "--seed", "7", work=work, data_dir=shutil.copytree(data, os.path.join(work, "probe")),
                env_extra=env, trace_name="probe.jsonl")
    keys = "".join(f"tap-node ParentsGate/Key_{digit}\n" for digit in asked_for(probe))
    removed = Run(cakeshop, OPEN_GATE + keys + """wait 0.5
shot {out}/page_album.png
tap-node GrownUpsPage/Album_DeleteOne
wait 0.5
tap-node AlbumWindow/Cake_0
wait 0.6
tap-node Button_Yes
wait 1
tap-node AlbumWindow/Button_Close
wait 0.5
tap-node GrownUpsPage/Album_DeleteAll
wait 0.6
tap-node Button_No
wait 1
""", "--seed", "7", work=work, data_dir=deleting, env_extra=env, trace_name="removed.jsonl")
    check(removed.status == 0, f"delete one: exit {removed.status}: {removed.stderr[-300:]}")
    check(removed.last_state().get("album") == 1, f"one cake taken out: {removed.last_state().get('album')}")
    check(any("cake 2 taken out" in t for t in album_logs(removed)), f"the newest one: {album_logs(removed)}")
    emptied = Run(cakeshop, OPEN_GATE + keys + """wait 0.5
tap-node GrownUpsPage/Album_DeleteAll
wait 0.6
tap-node Button_Yes
wait 1
""", "--seed", "7", work=work, data_dir=deleting, env_extra=env, trace_name="emptied.jsonl")
    check(emptied.last_state().get("album") == 0, f"then all of them: {emptied.last_state().get('album')}")
    check(len(glob.glob(os.path.join(pictures, "Cake Shop", "*.jpg"))) == 2, "the photos themselves stay")

    return check.finish("album")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
