#!/usr/bin/env python3
"""The include-direction check: the repository passes, and a small tree with each kind of wrong
include fails on exactly that line; units including one another in a loop fail unless the loop
is one still listed as known."""
import pathlib
import sys
import tempfile

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.dev.test_check_includes")
from . import check_includes  # noqa: E402

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]

CASES = [
    # (file, include, refused)
    ("engine/render/Renderer.cpp", "game/data/Player.h", True),
    ("engine/render/Renderer.cpp", "engine/core/GLView.h", True),
    ("engine/platform/Log.cpp", "engine/render/Image.h", True),
    ("engine/scene/Node.cpp", "engine/core/Director.h", False),
    ("game/shell/WindowsManager.cpp", "host/app/GameHost.h", True),
    ("game/shell/WindowsManager.cpp", "game/cooking/SelectMaterial.h", True),
    ("game/util/GTools.cpp", "game/platform/QorJni.h", True),
    ("game/data/ConfigManager.cpp", "game/shell/WindowsPathTbl.h", True),
    ("game/shell/WindowBase.cpp", "engine/render/detail/Batch.h", True),
    ("game/brand_new/Thing.cpp", "game/util/GTools.h", True),
    ("engine/render/Renderer.cpp", "engine/render/detail/Batch.h", False),
    ("host/gl/SdlGLView.cpp", "engine/render/detail/GLContext.h", False),
    ("game/cooking/SelectMaterial.cpp", "game/shell/WindowBase.h", False),
    ("game/app/WindowFactory.cpp", "game/cooking/SelectMaterial.h", False),
    ("host/app/main.cpp", "game/app/GameApp.h", False),
    ("game/util/GTools.cpp", "rapidjson/document.h", False),
]


SHELL_LOOP = {"game/shell/WindowBase.cpp": ["game/shell/SceneManager.h"],
              "game/shell/SceneManager.cpp": ["game/shell/WindowBase.h"]}

LOOP_CASES = [
    # (files and the game headers they include, the loops listed as known, refused)
    ({"game/decoration/Piece.cpp": ["game/decoration/PieceList.h"],
      "game/decoration/PieceList.h": ["game/decoration/Piece.h"]}, [], True),
    ({"game/decoration/Piece.cpp": ["game/decoration/Piece.h"],
      "game/decoration/PieceList.h": ["game/decoration/Piece.h"],
      "game/decoration/PieceList.cpp": ["game/decoration/PieceList.h", "game/decoration/Piece.h"]}, [], False),
    (SHELL_LOOP, [], True),
    (SHELL_LOOP, [{"game/shell/WindowBase", "game/shell/SceneManager", "game/shell/WindowsManager"}], False),
]


def loop_failures():
    failures = []
    listed = check_includes.KNOWN_LOOPS
    for files, known, refused in LOOP_CASES:
        check_includes.KNOWN_LOOPS = known
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for layer in check_includes.LAYERS:
                (root / layer).mkdir()
            for file, includes in files.items():
                path = root / file
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text("".join(f'#include "{include}"\n' for include in includes))
            found = check_includes.check(root)
            if bool(found) != refused or (refused and not found[0].startswith("include loop among")):
                failures.append(f"{sorted(files)}: expected {'a loop' if refused else 'nothing'}, got {found}")
    check_includes.KNOWN_LOOPS = listed
    return failures


def main():
    failures = loop_failures()
    repository_problems = check_includes.check(REPOSITORY)
    if repository_problems:
        failures.append("the repository itself: " + "; ".join(repository_problems))
    for file, include, refused in CASES:
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for layer in check_includes.LAYERS:
                (root / layer).mkdir()
            path = root / file
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(f'#include <vector>\n#include "{include}"\n')
            found = check_includes.check(root)
            expected = [f"{file}:2: {include}"] if refused else []
            if [problem.split(": ", 2)[0] + ": " + problem.split(": ", 2)[1] for problem in found] != expected:
                failures.append(f"{file} including {include}: expected {expected}, got {found}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
