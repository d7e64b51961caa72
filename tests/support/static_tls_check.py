#!/usr/bin/env python3
"""Under the leak checker every thread-local block a drawing program touches is static TLS: the
checker's guess at the bounds of any other block can read a bogus range and crash the check at
the exit. The sanitizer runtime, asked to talk (verbosity=2), says for each block it meets
whether it is static; a program that draws (GL, so the driver's LLVM runs) must meet no other
kind. "{tmp}" in an argument, or in the file given to the program's standard input, stands for
a fresh temporary folder.

usage: static_tls_check.py [--stdin FILE] PROGRAM [ARGUMENT]...
"""
import os
import subprocess
import sys
import tempfile

# The runtime's words for a block outside static TLS: it then guesses from glibc's version.
GUESSES = ("suspected", "Can't guess glibc version")


def main():
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=1:verbosity=2")
    args = sys.argv[1:]
    stdin_text = ""
    if args[0] == "--stdin":
        with open(args[1]) as f:
            stdin_text = f.read()
        args = args[2:]
    with tempfile.TemporaryDirectory(prefix="static-tls-") as tmp:
        command = [arg.replace("{tmp}", tmp) for arg in args]
        run = subprocess.run(command, env=env, input=stdin_text.replace("{tmp}", tmp).encode(),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
    lines = run.stdout.decode("utf-8", "replace").splitlines()
    blocks = [line for line in lines if "__tls_get_addr: static tls" in line]
    guessed = [line for line in lines if "__tls_get_addr" in line and any(g in line for g in GUESSES)]
    failures = []
    if run.returncode != 0:
        failures.append("the program failed (exit %d)" % run.returncode)
    if not blocks:
        failures.append("the runtime reported no thread-local block: not a sanitizer build, or it kept quiet")
    failures += ["a block outside static TLS: " + line for line in guessed]
    for failure in failures:
        print("FAIL:", failure)
    print("%d static thread-local blocks, %d outside" % (len(blocks), len(guessed)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
