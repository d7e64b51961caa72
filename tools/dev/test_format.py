#!/usr/bin/env python3
"""Every C++ file of the repository is formatted as .clang-format says (scripts/test fails otherwise).

Formatting is checked, never changed here: `clang-format -i FILE` (or the whole list below) fixes it.
"""
import pathlib
import shutil
import subprocess
import sys

REPOSITORY = pathlib.Path(__file__).resolve().parents[2]
FOLDERS = ("engine", "game", "host", "tests", "bench")


def cpp_files():
    for folder in FOLDERS:
        for pattern in ("*.h", "*.cpp"):
            yield from sorted((REPOSITORY / folder).rglob(pattern))


def main():
    clang_format = shutil.which("clang-format")
    if clang_format is None:
        print("clang-format is not installed (scripts/setup installs it)")
        return 1
    files = [str(path) for path in cpp_files()]
    result = subprocess.run([clang_format, "--dry-run", "-Werror", *files], capture_output=True, text=True)
    if result.returncode != 0:
        unformatted = sorted({line.split(":", 1)[0] for line in result.stderr.splitlines() if ": error:" in line})
        for path in unformatted:
            print(f"not formatted: {pathlib.Path(path).relative_to(REPOSITORY)}")
        print(f"{len(unformatted)} file(s) differ from .clang-format; run clang-format -i on them")
        return 1
    print(f"{len(files)} C++ files follow .clang-format")
    return 0


if __name__ == "__main__":
    sys.exit(main())
