"""Divides the game's content for the web page into two packages: the first holds what the loading
screens, the title and its corners (the parents' door and page, the album, the resting screen,
the mini-games' loading screen) need, and downloads before the title; the later one holds the
stations' and the mini-games' content, fetched in the background once the title shows. Each part
becomes a folder of links to the files in Resources/, which the page's packager packs whole.

    python3 -m tools.web.content_parts RESOURCES OUTPUT   (makes OUTPUT/first and OUTPUT/later)
"""

import fnmatch
import os
import shutil
import sys

# Relative to Resources/. Every sound is loaded when the game starts; the gate's sheet is taken
# while the second loading screen shows.
FIRST = (
    "Config/*",
    "Shaders/*",
    "Sound/*",
    "Particles/*",
    "Album/*",
    "GrownUps/*",
    "Ani/loading.*",
    "Ani/fengmian.*",
    "Ani/start.*",
    "Ani/shou.*",
    "Ani/ani_nvhai.*",
    "UI/LoadingWindow.*",
    "UI/MainWindow.*",
    "UI/MenuWindow.*",
    "UI/MessageBoxWindow.*",
    "UI/ShareWindow.*",
    "UI/GateWindow.*",
    "Minigames/xiaoyouxi_minigame.png",
    "Minigames/Mini_UI_Loading.json",
    "Minigames/Common/mini_ui_bg.png",
    "Minigames/Common/mini_ui_loading*.png",
)
# Never downloaded: the engine's showcase, and the pipeline's notes and code.
LEFT_OUT = ("gallery/*", "*.md", "*.py", "*__pycache__*")


def matches(name, patterns):
    return any(fnmatch.fnmatchcase(name, pattern) for pattern in patterns)


def parts(resources):
    """(first, later): the files of each part, relative to resources, sorted."""
    first, later = [], []
    for folder, dirs, files in os.walk(resources):
        dirs.sort()
        for file in sorted(files):
            name = os.path.relpath(os.path.join(folder, file), resources).replace(os.sep, "/")
            if matches(name, LEFT_OUT):
                continue
            (first if matches(name, FIRST) else later).append(name)
    return first, later


def link_tree(resources, names, out):
    """out/<name> linked to resources/<name> for each name."""
    for name in names:
        target = os.path.join(out, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        os.symlink(os.path.abspath(os.path.join(resources, name)), target)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    resources, out = argv[1], argv[2]
    shutil.rmtree(out, ignore_errors=True)
    for part, names in zip(("first", "later"), parts(resources)):
        os.makedirs(os.path.join(out, part))
        link_tree(resources, names, os.path.join(out, part))


if __name__ == "__main__":
    if not __package__:
        sys.exit("run from the repository root: python3 -m tools.web.content_parts")
    main(sys.argv)
