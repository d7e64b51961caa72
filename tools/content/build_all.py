#!/usr/bin/env python3
"""Rebuilds every content file from its description under tools/ and says which files changed.

    python3 -m tools.content.build_all            (or scripts/content)

The steps, in order: the game's sounds; the picture sets, the sample skeleton, armature and
particles of the gallery; the two characters; the first windows and every station folder of
tools/content/ that has a build.py (found, so a new station is built too); the web page's icons.
Every generator writes the same bytes for the same description, so with nothing changed under
tools/ the committed content stays byte-identical and nothing is listed.

Prints each file under Resources/ and host/web/page/ that is new, changed or gone, then a count;
exits non-zero when a step fails (naming it), 0 otherwise, whether or not files changed.
"""

import hashlib
import pathlib
import subprocess
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.content.build_all")

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
TOOLS = REPOSITORY / "tools"
# Where the generators write.
OUTPUTS = [REPOSITORY / "Resources", REPOSITORY / "host" / "web" / "page"]
PYTHON = "/usr/bin/python3"


def _described(folder, *names):
    return [str(TOOLS / folder / name) for name in names]


def content_folders():
    """The station folders of tools/content/ with a build.py, by name."""
    return sorted(path.parent.name for path in (TOOLS / "content").glob("*/build.py"))


def steps():
    """(module, arguments) of every generator, in build order."""
    result = [
        ("tools.sound.build", []),
        ("tools.art.build", _described("art/sets", "gallery.json", "grownups.json", "album.json")),
        ("tools.skeleton.build_skeleton", _described("skeleton/skeletons", "cupcake.py")),
        ("tools.armature.build", _described("armature/sets", "shownext.py")),
        ("tools.particles.build", _described("particles/effects", "gallery.py")),
        ("tools.skeleton.build_skeleton", _described("content/characters", "ani_nvhai.py", "shou.py")),
        ("tools.content.build", []),
    ]
    result += [(f"tools.content.{folder}.build", []) for folder in content_folders()]
    result.append(("tools.web.icons", []))
    return result


def fingerprints(roots, base=REPOSITORY):
    """file path relative to base -> SHA-256 of its bytes, for every file under roots."""
    prints = {}
    for root in roots:
        for path in sorted(root.rglob("*")):
            if path.is_file():
                prints[path.relative_to(base).as_posix()] = hashlib.sha256(path.read_bytes()).hexdigest()
    return prints


def differences(before, after):
    """(mark, path) for each file new (+), changed (M) or gone (-), by path."""
    marks = []
    for path in sorted(set(before) | set(after)):
        if path not in before:
            marks.append(("+", path))
        elif path not in after:
            marks.append(("-", path))
        elif before[path] != after[path]:
            marks.append(("M", path))
    return marks


def run(step):
    module, arguments = step
    result = subprocess.run([PYTHON, "-m", module, *arguments], cwd=REPOSITORY, capture_output=True, text=True)
    if result.returncode != 0:
        detail = (result.stderr.strip() or result.stdout.strip()).splitlines()
        reason = detail[-1] if detail else f"exit status {result.returncode}"
        sys.stderr.write(f"build_all: {module} {' '.join(arguments)} failed: {reason}\n")
    return result.returncode


def main(argv):
    if argv:
        print(__doc__)
        return 2
    before = fingerprints(OUTPUTS)
    status = 0
    for step in steps():
        print(f"build_all: {step[0]}", flush=True)
        status = run(step)
        if status != 0:
            break
    changed = differences(before, fingerprints(OUTPUTS))
    for mark, path in changed:
        print(f"{mark} {path}")
    print(f"build_all: {len(changed)} file(s) changed" if changed else "build_all: no file changed")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
