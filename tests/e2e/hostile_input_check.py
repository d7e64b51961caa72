#!/usr/bin/env python3
"""Command lines and scripts made to hurt: each case ends at once with its exit status and one
short line on standard error (no crash, no endless read, no name printed back in full).

usage: hostile_input_check.py CAKESHOP
"""
import os
import sys
import tempfile

from cakeshop_run import Checks, run_program

LONGEST_LINE = 200  # characters of the one line each case may print
SECONDS_ALLOWED = 30


def write(work, name, text):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def cases(work):
    """(what, extra arguments, exit status, words the line must hold)."""
    os.makedirs(os.path.join(work, "folder"))
    os.symlink(os.path.join(work, "nowhere"), os.path.join(work, "dangling"))
    plain_file = write(work, "plain-file", "not a folder\n")
    return [
        ("a script that is a folder", ["--script", os.path.join(work, "folder")], 2, "is a folder"),
        ("a script without line ends", ["--script", "/dev/zero"], 2, "longer than 64 KB"),
        ("a 1 MB node name", ["--script", write(work, "name.script", "tap-node " + "N" * 1_000_000 + "\n")],
         2, "longer than 64 KB"),
        ("wait 1e30", ["--script", write(work, "wait.script", "wait 1e30\n")], 2, "wait takes SECONDS"),
        ("a 1e9-second drag", ["--script", write(work, "drag.script", "drag 1 2 3 4 1e9\n")], 2, "drag takes"),
        ("a missing node with a long name",
         ["--script", write(work, "missing.script", "tap-node " + "M" * 60_000 + "\n")], 2, "(60000 bytes)"),
        ("resources that do not exist", ["--resources", os.path.join(work, "nowhere"), "--script", "/dev/null"],
         1, "no resources folder"),
        ("resources through a dangling link", ["--resources", os.path.join(work, "dangling"), "--script", "/dev/null"],
         1, "no resources folder"),
        ("resources that are a file", ["--resources", plain_file, "--script", "/dev/null"], 1, "no resources folder"),
        ("resources named by nothing", ["--resources", "", "--script", "/dev/null"], 2, "--resources"),
    ]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    with tempfile.TemporaryDirectory(prefix="hostile-") as work:
        for what, extra, status, words in cases(work):
            args = [argv[0], "--headless", "--data-dir", os.path.join(work, "data")] + extra
            try:
                run = run_program(args, env_extra={"ASAN_OPTIONS": "detect_leaks=0"}, timeout=SECONDS_ALLOWED)
            except Exception as error:  # the timeout: read or played on without end
                check(False, f"{what}: no end within {SECONDS_ALLOWED} s ({type(error).__name__})")
                continue
            # A bad command line is followed by the usage, as every option's is.
            lines = [line for line in run.stderr.splitlines() if not line.startswith(("usage:", " "))]
            check(run.returncode == status, f"{what}: exit status {run.returncode}, not {status}: {run.stderr[:300]}")
            check(len(lines) == 1 and len(lines[0]) <= LONGEST_LINE and words in lines[0],
                  f"{what}: not one short line holding {words!r}: {len(lines)} lines, {run.stderr[:300]!r}")
    return check.finish("hostile input")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
