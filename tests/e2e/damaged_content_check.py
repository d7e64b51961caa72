#!/usr/bin/env python3
"""Damaged content: every file under Resources removed in turn, and every file truncated to half
its length in turn, each under a short route (title, the ingredient station, a drag, the menu's
Return, the back key). No case may crash, hang or trip a sanitizer; the trace stays valid JSON
lines ending in the final state; a damaged configuration table is named in the log; and the
station is left by its Return button as long as the overlay that holds the button is whole.

Cases run in parallel, each worker on its own copy of Resources. The release build runs every
case (about a minute); under the sanitizers a fixed third of them runs.

usage: damaged_content_check.py CAKESHOP
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

from cakeshop_run import SIZE, Checks, sanitized

RESOURCES = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "Resources")
WORKERS = 4
TIMEOUT = 120
SANITIZED_SAMPLE = 3
ROUTE = """wait-scene 0 10
wait 1
tap 320 480
wait 1
goto-scene 3
wait 2
drag 100 610 290 400 0.5
wait 1
tap 64 896
wait 2
key back
wait 1
"""
# Without these the station has no Return button to leave by (the menu overlay that holds it).
HOLDS_THE_RETURN = ("UI/MenuWindow.json", "Config/UIPaths.json")


def cases():
    """("intact", "") first: the route itself must leave the station, or the sweep proves nothing."""
    files = sorted(os.path.relpath(os.path.join(folder, name), RESOURCES)
                   for folder, _, names in os.walk(RESOURCES) for name in names)
    return [("intact", "")] + [(kind, name) for name in files for kind in ("remove", "truncate")]


def damage(root, kind, name):
    path = os.path.join(root, name)
    if kind == "remove":
        os.remove(path)
    elif kind == "truncate":
        with open(path, "r+b") as f:
            f.truncate(os.path.getsize(path) // 2)


class Worker:
    """A copy of Resources and a folder for runs, one per thread."""

    local = threading.local()

    def __init__(self, base):
        self.folder = tempfile.mkdtemp(dir=base)
        self.resources = os.path.join(self.folder, "Resources")
        shutil.copytree(RESOURCES, self.resources)
        with open(os.path.join(self.folder, "route.script"), "w") as f:
            f.write(ROUTE)

    @classmethod
    def current(cls, base):
        if not hasattr(cls.local, "worker"):
            cls.local.worker = Worker(base)
        return cls.local.worker


def run_case(cakeshop, base, case):
    """The problems of one damaged run (empty when it behaved)."""
    kind, name = case
    worker = Worker.current(base)
    damage(worker.resources, kind, name)
    data = os.path.join(worker.folder, "data")
    shutil.rmtree(data, ignore_errors=True)
    trace_path = os.path.join(worker.folder, "trace.jsonl")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", ASAN_OPTIONS="detect_leaks=0")
    problems = []
    try:
        result = subprocess.run([cakeshop, "--headless", "--size", SIZE, "--resources", worker.resources,
                                 "--data-dir", data, "--script", os.path.join(worker.folder, "route.script"),
                                 "--trace", trace_path], capture_output=True, text=True, errors="replace",
                                timeout=TIMEOUT, env=env)
        status, stderr = result.returncode, result.stderr
    except subprocess.TimeoutExpired:
        status, stderr = None, ""
        problems.append(f"no end within {TIMEOUT} s")
    finally:
        if name:
            shutil.copy2(os.path.join(RESOURCES, name), os.path.join(worker.resources, name))
    if status is not None and status not in (0, 3):
        problems.append(f"exit status {status}: {stderr.strip().splitlines()[-3:]}")
    if "ERROR: AddressSanitizer" in stderr or "runtime error:" in stderr:
        problems.append("sanitizer report: " + stderr[-500:])
    events = []
    with open(trace_path, "rb") as f:
        for number, line in enumerate(f, 1):
            try:
                events.append(json.loads(line.decode("utf-8")))
            except (UnicodeDecodeError, json.JSONDecodeError) as error:
                problems.append(f"trace line {number} is not JSON: {error}")
                break
    if status is not None and (not events or events[-1].get("event") != "state"):
        problems.append("the trace does not end with the final state")
    logs = " ".join(e.get("text", "") for e in events if e.get("event") == "log")
    if name.startswith("Config/") and name not in logs:
        problems.append("no log line names the damaged table")
    state = events[-1] if events and events[-1].get("event") == "state" else {}
    if status == 0 and name not in HOLDS_THE_RETURN and state.get("scene", {}).get("current") == 3:
        problems.append("the station could not be left by its Return button")
    if kind == "intact" and (status != 0 or state.get("scene", {}).get("current") != 2):
        problems.append(f"the route on whole content ends with status {status} in {state.get('scene')}")
    return [f"{kind} {name}: {p}" for p in problems]


def main(argv):
    if len(argv) != 1:
        print(__doc__)
        return 2
    check = Checks()
    selected = cases()
    if sanitized(argv[0]):
        selected = selected[:1] + selected[1::SANITIZED_SAMPLE]
    with tempfile.TemporaryDirectory(prefix="damaged-") as base:
        with ThreadPoolExecutor(max_workers=WORKERS) as pool:
            results = list(pool.map(lambda case: run_case(argv[0], base, case), selected))
    for problems in results:
        for problem in problems:
            check(False, problem)
    print(f"damaged content: {len(selected) - 1} of {len(cases()) - 1} cases run")
    return check.finish("damaged content")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
