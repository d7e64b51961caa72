#!/usr/bin/env python3
"""Checks the game's sound files: every one exists and decodes, with the right length, level and
edges. Exits non-zero and names every problem when something is off.

    python3 -m tools.sound.test_sounds [FOLDER]      (default: Resources/Sound/android)
"""

import os
import subprocess
import sys
import tempfile
import wave

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.sound.test_sounds [FOLDER]")
from tools.art.pyenv import ensure_numpy  # noqa: E402

ensure_numpy()

import numpy as np  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDER = os.path.join(REPOSITORY, "Resources", "Sound", "android")

MUSIC = ["music_mian", "music_play"]
EFFECTS = [
    "effect_automaticmixerworking", "effect_beginbutton", "effect_button", "effect_countdown", "effect_cutfruit",
    "effect_eat", "effect_firework", "effect_fruitfallin", "effect_go", "effect_great", "effect_handbeatermix",
    "effect_jacksup", "effect_kickegg", "effect_ladlejam", "effect_logo", "effect_lose", "effect_machinebutton",
    "effect_machineworking", "effect_makeicescream", "effect_openfridge", "effect_pitchon", "effect_pourbatter",
    "effect_pouringicecreampowder", "effect_pouringjam", "effect_pouringwater", "effect_progressbargrow",
    "effect_propsputright", "effect_ready", "effect_spillsuger", "effect_sweeplight", "effect_takeprops",
    "game_start_btn", "item_jacksdown", "item_machineindicatormove", "item_nextaddfruitbuttonapper",
    "item_welldone", "effect_ornamentfall", "menuframe_camera", "effect_chui", "effect_cry", "effect_daomianfen",
    "effect_girl_eat", "effect_kaoxiangbutton", "effect_kaoxiangworking", "effect_laugh", "effect_liukoushui",
    "effect_zhizhenmove", "effect_kaoxiangmen", "effect_loading_tantiao", "effect_notnow",
    "effect_heartnote",
]
# Effects the game plays looping: they must repeat without a click.
LOOPED = {
    "effect_automaticmixerworking", "effect_cutfruit", "effect_handbeatermix", "effect_machineworking",
    "effect_pourbatter", "effect_pouringicecreampowder", "effect_pouringwater", "effect_sweeplight",
    "item_nextaddfruitbuttonapper", "effect_kaoxiangworking",
}

RATE = 44100
EFFECT_SECONDS = (0.05, 0.8)
MUSIC_SECONDS = (30.0, 60.0)
EFFECT_PEAK_DBFS = (-4.5, -1.5)
MUSIC_PEAK_DBFS = (-10.5, -7.5)
CLIP = 0.99
NEAR_ZERO = 0.03
MAX_BYTES = 4 * 1024 * 1024


def decode(path, work_dir):
    """Samples (frames x channels, -1..1) and the sample rate, or an error text."""
    out = os.path.join(work_dir, "decoded.wav")
    result = subprocess.run(["oggdec", "--quiet", "-o", out, path], capture_output=True, text=True)
    if result.returncode != 0:
        return None, None, "does not decode: " + (result.stderr.strip() or f"oggdec exit {result.returncode}")
    with wave.open(out, "rb") as source:
        pcm = np.frombuffer(source.readframes(source.getnframes()), dtype="<i2")
        frames = pcm.reshape(-1, source.getnchannels()) / 32768.0
        return frames, source.getframerate(), None


def seam_problem(frames):
    """How a loop's end meets its start: the jump there must look like any other step."""
    steps = np.abs(np.diff(frames, axis=0))
    typical = np.percentile(steps, 99.5, axis=0)
    jump = np.abs(frames[0] - frames[-1])
    if np.any(jump > np.maximum(2.0 * typical, 0.01)):
        return f"the loop clicks: end-to-start jump {jump.max():.4f}, typical step {typical.max():.4f}"
    return None


def check(name, frames, rate):
    problems = []
    music = name in MUSIC
    seconds = len(frames) / rate
    low, high = MUSIC_SECONDS if music else EFFECT_SECONDS
    if rate != RATE:
        problems.append(f"sample rate {rate}, expected {RATE}")
    if not music and frames.shape[1] != 1:
        problems.append(f"{frames.shape[1]} channels, effects are mono")
    if not low - 1e-3 <= seconds <= high + 1e-3:
        problems.append(f"lasts {seconds:.3f} s, expected {low}-{high} s")
    peak = float(np.max(np.abs(frames)))
    if peak >= CLIP:
        problems.append(f"clips (peak {peak:.3f})")
    peak_db = 20 * np.log10(max(peak, 1e-9))
    low_db, high_db = MUSIC_PEAK_DBFS if music else EFFECT_PEAK_DBFS
    if not low_db <= peak_db <= high_db:
        problems.append(f"peak {peak_db:.1f} dBFS, expected {low_db} to {high_db}")
    if music or name in LOOPED:
        problems.append(seam_problem(frames))
    if not music:
        for where, sample in (("starts", frames[0, 0]), ("ends", frames[-1, 0])):
            if abs(sample) > NEAR_ZERO:
                problems.append(f"{where} at {sample:+.3f}, not near silence")
    return [p for p in problems if p]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else FOLDER
    failures = []
    total = 0
    with tempfile.TemporaryDirectory() as work_dir:
        for name in MUSIC + EFFECTS:
            path = os.path.join(folder, name + ".ogg")
            if not os.path.isfile(path):
                failures.append(f"{name}: missing ({path})")
                continue
            total += os.path.getsize(path)
            frames, rate, error = decode(path, work_dir)
            problems = [error] if error else check(name, frames, rate)
            failures += [f"{name}: {p}" for p in problems]
    expected = {n + ".ogg" for n in MUSIC + EFFECTS}
    if os.path.isdir(folder):
        strays = sorted(f for f in os.listdir(folder) if f.endswith(".ogg") and f not in expected)
        failures += [f"{f}: not a sound of the game" for f in strays]
    if total > MAX_BYTES:
        failures.append(f"the set takes {total / 1024 / 1024:.1f} MiB, more than {MAX_BYTES // 1024 // 1024} MiB")
    for line in failures:
        print("FAIL", line)
    count = len(MUSIC) + len(EFFECTS)
    print(f"{count} sounds checked in {folder}: {'all good' if not failures else f'{len(failures)} problem(s)'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
