#!/usr/bin/env python3
"""Builds every sound of the game into Resources/Sound/android/ as Ogg Vorbis.

    python3 -m tools.sound.build [--only NAME ...] [--out DIR] [--wav DIR]
    python3 -m tools.sound.build DESCRIPTION.py [--only NAME ...] [--out ROOT] [--wav DIR]

A description file defines FOLDER (under Resources/, or under --out ROOT), EFFECTS and MUSIC in
the forms of effects.py and music.py; its sounds are built instead of the game's own.

Effects are mono, peaks at -3 dBFS; the two music loops are stereo, peaks at -9 dBFS. The
random parts are seeded from each file's name and oggenc gets a fixed stream serial, so two
runs write the same bytes.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import wave
import zlib

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.sound.build [DESCRIPTION] [...]")
from tools.art.descriptions import load_module  # noqa: E402
from tools.art.pyenv import ensure_numpy  # noqa: E402

ensure_numpy()

import numpy as np  # noqa: E402

from .effects import EFFECTS  # noqa: E402
from .kinds import render  # noqa: E402
from .music import MUSIC, render_song  # noqa: E402
from .synth import RATE, fade_edges, normalize, rotate_to_quiet_crossing  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUTPUT = os.path.join(REPOSITORY, "Resources", "Sound", "android")
EFFECT_PEAK_DBFS = -3.0
MUSIC_PEAK_DBFS = -9.0
QUALITY = "4"
# Everything above this is rolled off: effects stay soft on small speakers and never hiss.
EFFECT_LOWPASS_HZ = 10000


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


def make_effect(name):
    desc = dict(EFFECTS[name])
    desc.setdefault("lowpass", EFFECT_LOWPASS_HZ)
    signal = render(desc, np.random.default_rng(seed_of(name)))
    if not desc.get("loop"):
        return fade_edges(signal)
    # A loop of separate events already starts and ends in silence; keep its first event on time.
    edges_quiet = max(abs(signal[0]), abs(signal[-1])) < 1e-3 * np.max(np.abs(signal))
    return signal if edges_quiet else rotate_to_quiet_crossing(signal)


def make_music(name):
    return render_song(MUSIC[name], np.random.default_rng(seed_of(name)))


def write_wav(path, signal):
    pcm = np.clip(np.round(signal * 32767.0), -32767, 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(1 if pcm.ndim == 1 else pcm.shape[1])
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as source:
        pcm = np.frombuffer(source.readframes(source.getnframes()), dtype="<i2")
        return pcm.reshape(-1, source.getnchannels()) / 32768.0


def encode(signal, ogg_path, name, work_dir):
    wav_path = os.path.join(work_dir, name + ".wav")
    write_wav(wav_path, signal)
    serial = str(seed_of(name) & 0x7FFFFFFF)
    subprocess.run(["oggenc", "--quiet", "-q", QUALITY, "-s", serial, "-o", ogg_path, wav_path], check=True)
    return wav_path


def decoded_peak(ogg_path, work_dir):
    decoded = os.path.join(work_dir, "decoded.wav")
    subprocess.run(["oggdec", "--quiet", "-o", decoded, ogg_path], check=True)
    return float(np.max(np.abs(read_wav(decoded))))


def build(name, out_dir, work_dir, wav_dir):
    signal = make_music(name) if name in MUSIC else make_effect(name)
    target = MUSIC_PEAK_DBFS if name in MUSIC else EFFECT_PEAK_DBFS
    signal = normalize(signal, target)
    # Written beside the target and renamed, so an interrupted run never leaves half a file.
    partial = os.path.join(out_dir, "." + name + ".ogg.part")
    encode(signal, partial, name, work_dir)
    # Lossy coding moves the peaks of short, sharp sounds; one correction pass lands on target.
    signal = signal * (10.0 ** (target / 20.0) / decoded_peak(partial, work_dir))
    wav_path = encode(signal, partial, name, work_dir)
    if wav_dir:
        shutil.copyfile(wav_path, os.path.join(wav_dir, name + ".wav"))
    os.replace(partial, os.path.join(out_dir, name + ".ogg"))
    return len(signal) / RATE


def load_description(path):
    """Takes a description file's sounds in place of the game's own; answers its output folder."""
    module = load_module("sound_description", path)
    EFFECTS.clear()
    EFFECTS.update(getattr(module, "EFFECTS", {}))
    MUSIC.clear()
    MUSIC.update(getattr(module, "MUSIC", {}))
    return module.FOLDER


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("description", nargs="?", help="a description file of other sounds")
    parser.add_argument("--only", nargs="+", metavar="NAME", help="build only these sounds")
    parser.add_argument("--out", help="output folder (default: Resources/Sound/android; with a description, "
                                      "the root its folder lies under, default Resources/)")
    parser.add_argument("--wav", help="also keep the WAV files in this folder")
    args = parser.parse_args()
    if args.description:
        folder = load_description(args.description)
        args.out = os.path.join(args.out or os.path.join(REPOSITORY, "Resources"), folder)
    elif not args.out:
        args.out = OUTPUT

    names = list(MUSIC) + list(EFFECTS)
    if args.only:
        unknown = sorted(set(args.only) - set(names))
        if unknown:
            parser.error("unknown sound(s): " + ", ".join(unknown))
        names = [n for n in names if n in args.only]
    if shutil.which("oggenc") is None:
        sys.exit("sound tools: oggenc not found; install the Debian package vorbis-tools")
    os.makedirs(args.out, exist_ok=True)
    if args.wav:
        os.makedirs(args.wav, exist_ok=True)
    total = 0
    with tempfile.TemporaryDirectory() as work_dir:
        for name in names:
            seconds = build(name, args.out, work_dir, args.wav)
            size = os.path.getsize(os.path.join(args.out, name + ".ogg"))
            total += size
            print(f"{name:34s} {seconds:6.2f} s {size / 1024:8.1f} KiB")
    print(f"{len(names)} files, {total / 1024 / 1024:.2f} MiB in {args.out}")


if __name__ == "__main__":
    main()
