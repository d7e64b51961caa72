#!/usr/bin/python3
"""Writes the small content the shell tests run on: the UI path table, two layouts, three sprite
sheets, the loading and well-done skeletons and two particle files. Run from this folder; the
output is committed beside this script."""

import json
import os
import shutil

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
GALLERY_PARTICLES = os.path.join(HERE, "..", "..", "..", "..", "Resources", "gallery", "particles")


def write(path, text):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


def picture(path, size, colour):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    Image.new("RGBA", size, colour).save(full)


def sheet(name, colour):
    picture(f"sheets/{name}.png", (16, 16), colour)
    write(f"sheets/{name}.plist", f"""<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>frames</key>
	<dict>
		<key>{name}_tile.png</key>
		<dict>
			<key>frame</key>
			<string>{{{{0,0}},{{16,16}}}}</string>
			<key>offset</key>
			<string>{{0,0}}</string>
			<key>rotated</key>
			<false/>
			<key>sourceColorRect</key>
			<string>{{{{0,0}},{{16,16}}}}</string>
			<key>sourceSize</key>
			<string>{{16,16}}</string>
		</dict>
	</dict>
	<key>metadata</key>
	<dict>
		<key>format</key>
		<integer>2</integer>
		<key>size</key>
		<string>{{16,16}}</string>
		<key>textureFileName</key>
		<string>{name}.png</string>
	</dict>
</dict>
</plist>
""")


def skeleton(name, animations, events):
    picture(f"Ani/{name}.png", (8, 8), (255, 200, 0, 255))
    write(f"Ani/{name}.atlas", f"""
{name}.png
size: 8,8
format: RGBA8888
filter: Linear,Linear
repeat: none
dot
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
""")
    doc = {
        "skeleton": {"spine": "3.8.99"},
        "bones": [{"name": "root"}],
        "slots": [{"name": "dot", "bone": "root", "attachment": "dot"}],
        "skins": {"default": {"dot": {"dot": {"width": 8, "height": 8}}}},
        "events": events,
        "animations": animations,
    }
    write(f"Ani/{name}.json", json.dumps(doc, indent=1) + "\n")


def rotate(duration):
    return {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": duration, "angle": 90}]}}}


def main():
    rows = [
        {"ID": 0, "File": "UI/Loading.json", "ImgPath": "null", "PlistPath": "null"},
        {"ID": 2, "File": "UI/Loading.json", "ImgPath": "sheets/second.png", "PlistPath": "sheets/second.plist"},
        {"ID": 3, "File": "UI/Station.json", "ImgPath": "sheets/a.png", "PlistPath": "sheets/a.plist"},
        {"ID": 4, "File": "UI/Station.json", "ImgPath": "sheets/b.png", "PlistPath": "sheets/b.plist"},
        {"ID": 5, "File": "UI/Station.json", "ImgPath": "sheets/c.png", "PlistPath": "sheets/c.plist"},
        {"ID": 6, "File": "UI/Station.json", "ImgPath": "null", "PlistPath": "null", "Note": "no sheet"},
        # A later row with the same ID replaces the earlier one.
        {"ID": 7, "File": "UI/Old.json", "ImgPath": "null", "PlistPath": "null"},
        {"ID": 7, "File": "UI/Station.json"},
        "not a row",
    ]
    write("Config/UIPaths.json", json.dumps(rows, indent=1) + "\n")

    picture("UI/white.png", (8, 8), (255, 255, 255, 255))
    loading = {
        "type": "Layout", "name": "Root", "size": [640, 960],
        "children": [
            {"type": "ImageView", "name": "bg", "image": "UI/white.png", "size": [640, 960], "position": [320, 480]},
            {"type": "ImageView", "name": "Image_LoadingBarBg", "image": "UI/white.png", "size": [400, 40],
             "position": [320, 200]},
            {"type": "LoadingBar", "name": "ProgressBar", "image": "UI/white.png", "size": [380, 30],
             "position": [320, 200], "percent": 50},
        ],
    }
    write("UI/Loading.json", json.dumps(loading, indent=1) + "\n")
    station = {
        "type": "Layout", "name": "Root", "size": [640, 960],
        "children": [
            {"type": "Button", "name": "Button_Return", "normal": "UI/white.png", "size": [80, 80],
             "position": [60, 900]},
            {"type": "Button", "name": "Button_Next", "normal": "UI/white.png", "size": [80, 80],
             "position": [580, 900]},
            {"type": "Button", "name": "Button_OK", "normal": "UI/white.png", "size": [160, 80],
             "position": [320, 120], "visible": False},
            {"type": "Layout", "name": "Panel_bg", "size": [600, 300], "position": [20, 0]},
        ],
    }
    write("UI/Station.json", json.dumps(station, indent=1) + "\n")

    for name, colour in (("second", (200, 0, 0, 255)), ("a", (0, 200, 0, 255)), ("b", (0, 0, 200, 255)),
                         ("c", (200, 200, 0, 255))):
        sheet(name, colour)

    # The well-done animation: half a second of "animation" with a star burst and an accent
    # sound, and quarter-second variants.
    welldone = {"animation": rotate(0.5)}
    welldone["animation"]["events"] = [
        {"time": 0.1, "name": "effect_star1", "string": "star.plist"},
        {"time": 0.2, "name": "sound", "int": 11},
    ]
    for variant in ("animation2", "animation3", "animation4"):
        welldone[variant] = rotate(0.25)
    skeleton("welldone", welldone, {
        "effect_lizi_zhuanquan": {"string": ""}, "effect_star1": {"string": ""}, "effect_star2": {"string": ""},
        "sound": {"int": 0},
    })
    loading_ani = {"animation": rotate(0.5)}
    loading_ani["animation"]["events"] = [{"time": 0.25, "name": "sound", "int": 52}]
    skeleton("loading", loading_ani, {"sound": {"int": 0}})

    os.makedirs(os.path.join(HERE, "Particles"), exist_ok=True)
    shutil.copy(os.path.join(GALLERY_PARTICLES, "firework.plist"), os.path.join(HERE, "Particles/effect_yanhua.plist"))
    shutil.copy(os.path.join(GALLERY_PARTICLES, "sparkle.plist"), os.path.join(HERE, "Particles/star.plist"))
    for texture in ("particle_spark.png", "particle_sparkle.png"):
        shutil.copy(os.path.join(GALLERY_PARTICLES, texture), os.path.join(HERE, "Particles", texture))


if __name__ == "__main__":
    main()
