#!/usr/bin/env python3
"""Builds the mini-game area's content from the descriptions beside this file.

    python3 -m tools.content.minigames.build [--out DIR]      # default: Resources/

- minigame_pictures.py  the screens' backgrounds, bars, buttons and panels, the count-down, the coin
                        and the clock, each game's icon, name and preview, the hit-the-mouse field
                        -> Minigames/Common/, Minigames/HitMouse/, Minigames/FindCat/, Minigames/Fishing/
- hitmouse_sheet.py     the escape penalties' seconds -> Minigames/HitMouse/hitmouse.png + .plist
- hitmouse_armature.py  the mice and the hammer (HitMouseAni) -> Minigames/HitMouse/HitMouseAni.json + sheet
- hitmouse_particles.py the puff and the stars of a hit -> Minigames/HitMouse/*.plist + textures
- fishing_findcat_pictures.py  fishing's sea, sky and line, find-the-cat's room -> Minigames/Fishing/, FindCat/
- fishing_sheet.py      the fish, the boat, the hook, the clocks' seconds, the bite's flash
                        -> Minigames/Fishing/Fishing.png + .plist
- fishing_particles.py  the rising bubbles -> Minigames/Fishing/effect_diaoyu_paopao.plist + texture
- findcat_armature.py   the box and its cat (FindCatAni) -> Minigames/FindCat/FindCatAni.json + sheet
- minigame_sounds.py    the 22 sounds and music loops of the table -> Minigames/Sound/*.ogg

The layouts Resources/Minigames/*.json are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.minigames.build [--out DIR]")
from tools.content import build as content_runner  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
STEPS = [
    ("tools.art.build", "minigame_pictures.py"),
    ("tools.art.build", "hitmouse_sheet.py"),
    ("tools.armature.build", "hitmouse_armature.py"),
    ("tools.particles.build", "hitmouse_particles.py"),
    ("tools.art.build", "fishing_findcat_pictures.py"),
    ("tools.art.build", "fishing_sheet.py"),
    ("tools.particles.build", "fishing_particles.py"),
    ("tools.armature.build", "findcat_armature.py"),
    ("tools.sound.build", "minigame_sounds.py"),
]

if __name__ == "__main__":
    sys.exit(content_runner.main(sys.argv[1:], HERE, STEPS, __doc__))
