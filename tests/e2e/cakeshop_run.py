"""Runs the cakeshop program for the end-to-end checks and reads what it leaves behind: the exit
status, stderr, the trace (one JSON event a line), screenshots.

Imported by the *_check.py scripts next to it; not a check by itself.
"""
import json
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = "640x960"
TIMEOUT = 300  # seconds a run may take
# From the title into a mini-game: the game-pad button, the game's item in the list ({item}, e.g.
# "Item_1": the list follows the game table), its Start; then the game is under way.
ENTER_MINI_GAME = """wait-scene 0 30
wait 1
tap-node Button_MiniGame
wait 3.3
tap-node {item}
wait 0.5
tap-node Button_Start
wait 3
"""


class Checks:
    """Collects failed conditions; each is printed as it happens."""

    def __init__(self):
        self.failures = []

    def __call__(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL:", message)
        return condition

    def finish(self, name):
        """Prints the summary and returns the exit status of the check."""
        print(f"{name}: {'FAILED' if self.failures else 'passed'}: {len(self.failures)} failure(s)")
        return 1 if self.failures else 0


def run_program(args, env_extra=None, timeout=TIMEOUT):
    """One run of a command line with SDL's dummy audio driver; the finished process."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.update(env_extra or {})
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env)


def sanitized(cakeshop):
    """Whether the program was built with the address sanitizer (its own memory and time differ)."""
    with open(cakeshop, "rb") as f:
        return b"__asan_init" in f.read()


def read_trace(path):
    """The events of a trace file; empty when the run wrote none."""
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


class Run:
    """One run of cakeshop on a script, in a work folder (a fresh one unless given).

    script: the script's text, "{out}" standing for the work folder; script_file: a file in
    tests/e2e read the same way instead. data_dir: the app's data folder (work/data by default).
    extra: more options; gallery: the engine gallery instead of the game; headless=False runs the
    window host under Xvfb on a screen of screen pixels. trace_name names the trace file, so runs sharing a folder keep theirs.
    """

    def __init__(self, cakeshop, script=None, *extra, script_file=None, work=None, data_dir=None, size=SIZE,
                 headless=True, gallery=False, env_extra=None, timeout=TIMEOUT, trace_name="trace.jsonl",
                 prefix="cakeshop-", screen="1280x1024"):
        self.work = work or tempfile.mkdtemp(prefix=prefix)
        if script_file is not None:
            with open(os.path.join(HERE, script_file)) as f:
                script = f.read()
        script_path = os.path.join(self.work, "script.txt")
        with open(script_path, "w") as f:
            f.write((script or "").replace("{out}", self.work))
        self.trace_path = os.path.join(self.work, trace_name)
        args = [cakeshop]
        if headless:
            args.append("--headless")
        if gallery:
            args.append("--gallery")
        args += ["--script", script_path, "--trace", self.trace_path,
                 "--data-dir", data_dir or os.path.join(self.work, "data"), "--size", size, *extra]
        if not headless:
            args = [shutil.which("xvfb-run") or "xvfb-run", "-a", "-s", f"-screen 0 {screen}x24", *args]
        result = run_program(args, env_extra, timeout)
        self.status = result.returncode
        self.stderr = result.stderr.strip()
        self.events = read_trace(self.trace_path)

    def of(self, name, **fields):
        """Events of a kind whose fields have the given values."""
        return [e for e in self.events if e["event"] == name and all(e.get(k) == v for k, v in fields.items())]

    def first(self, name, **fields):
        found = self.of(name, **fields)
        return found[0] if found else None

    def position(self, event):
        return self.events.index(event) if event in self.events else -1

    def state(self):
        """The state event the run ended on; empty when the trace does not end with one."""
        return self.events[-1] if self.events and self.events[-1]["event"] == "state" else {}

    def last_state(self):
        """The last state event, even if windows dying after it still logged."""
        states = self.of("state")
        return states[-1] if states else {}

    def path(self, name):
        return os.path.join(self.work, name)


def picture(path):
    """The screenshot as RGB, or None when it is missing, empty or not a PNG."""
    from PIL import Image

    if not os.path.exists(path) or os.path.getsize(path) == 0:
        return None
    try:
        with Image.open(path) as image:
            return image.convert("RGB") if image.format == "PNG" else None
    except OSError:
        return None


def difference(a_path, b_path):
    """Mean absolute difference per channel (0..255) of two pictures; 255 when their sizes differ."""
    from PIL import Image, ImageChops

    a = Image.open(a_path).convert("RGB")
    b = Image.open(b_path).convert("RGB")
    if a.size != b.size:
        return 255.0
    histogram = ImageChops.difference(a, b).histogram()
    total = sum(value * (index % 256) for index, value in enumerate(histogram))
    return total / (a.size[0] * a.size[1] * 3)
