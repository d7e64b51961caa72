#!/usr/bin/env python3
"""Builds the content of the first windows from the descriptions beside this file.

    python3 -m tools.content.build [--out DIR]      # default: Resources/

- loading_window.py   pictures of the loading windows  -> UI/LoadingWindow.png + .plist
- loading.py          the hopping cupcake skeleton     -> Ani/loading.json, .atlas, .png
- welldone.py         the well-done banner skeleton    -> Ani/welldone.json, .atlas, .png
- particles.py        fireworks and banner bursts      -> Particles/*.plist + textures

Resources/Config/UIPaths.json and the layouts under Resources/UI/*.json are written by hand.
Same descriptions, same bytes: rebuild and commit the outputs with the descriptions.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

# (tool module, description) in build order.
STEPS = [
    ("tools.art.build", "loading_window.py"),
    ("tools.skeleton.build_skeleton", "loading.py"),
    ("tools.skeleton.build_skeleton", "welldone.py"),
    ("tools.particles.build", "particles.py"),
]


def build(out=None, here=HERE, steps=STEPS):
    """Runs every step of a content folder; returns the first failing exit status, or 0."""
    for tool, description in steps:
        command = ["/usr/bin/python3", "-m", tool, os.path.join(here, description)]
        if out:
            command += ["--out", os.path.abspath(out)]
        result = subprocess.run(command, capture_output=True, text=True, cwd=REPO)
        if result.returncode != 0:
            sys.stderr.write(f"content: {description}: {result.stderr.strip() or result.stdout.strip()}\n")
            return result.returncode
    return 0


def main(argv, here=HERE, steps=STEPS, usage=__doc__):
    """The command line of a content folder's build.py: [--out DIR]."""
    out = None
    if argv[:1] == ["--out"] and len(argv) == 2:
        out = argv[1]
    elif argv:
        print(usage)
        return 2
    return build(out, here, steps)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
