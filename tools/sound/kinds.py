"""Kinds of sound: each turns a small description (a dict) into mono samples.

A description names its kind and duration ("dur", seconds) and a "gain"; "extra" adds other
descriptions over the whole length, "layers" adds short ones at offsets ("at", seconds); "lowpass"
(Hz) softens the sum. In a loop ("loop": True) everything placed wraps around
the end, and every steady part repeats a whole number of times per loop, so the last sample
flows into the first.
"""

import numpy as np

from .synth import (RATE, adsr, band, fade_edges, frequency, glide, highpass, lowpass, noise, partials,
                   perc, phase, place, samples, sweep_filter, swell, times)

# Partial ratio, amplitude, decay relative to the note's decay.
TIMBRES = {
    "bell": [(1, 1.0, 1.0), (2.0, 0.35, 0.6), (3.0, 0.15, 0.4), (4.16, 0.07, 0.25), (5.43, 0.04, 0.2)],
    "glock": [(1, 1.0, 1.0), (2.76, 0.22, 0.3), (5.4, 0.1, 0.15), (8.93, 0.04, 0.08)],
    "marimba": [(1, 1.0, 1.0), (3.93, 0.18, 0.2), (9.9, 0.03, 0.06)],
    "music_box": [(1, 1.0, 1.0), (2, 0.3, 0.5), (3, 0.1, 0.3), (5.04, 0.05, 0.15)],
    "soft": [(1, 1.0, 1.0), (2, 0.12, 0.5)],
    "warm": [(1, 1.0, 1.0), (2, 0.3, 0.8), (3, 0.15, 0.6), (4, 0.06, 0.5), (5, 0.03, 0.4)],
}

# Formant centre (Hz), level, bandwidth (Hz) of a child-like voice.
VOWELS = {
    "a": [(1000, 1.0, 130), (1550, 0.6, 140), (3000, 0.25, 250)],
    "o": [(600, 1.0, 110), (1000, 0.6, 120), (3000, 0.15, 250)],
    "u": [(420, 1.0, 100), (950, 0.35, 120), (2800, 0.1, 250)],
    "e": [(600, 1.0, 110), (2300, 0.5, 150), (3200, 0.2, 250)],
    "i": [(380, 1.0, 90), (2800, 0.45, 150), (3500, 0.2, 250)],
    "m": [(300, 1.0, 90), (1300, 0.08, 200), (2500, 0.03, 300)],
}


def colored(count, rng, center, octaves):
    """Band noise with unit RMS."""
    signal = band(noise(count, rng), center, octaves)
    return signal / (np.std(signal) + 1e-12)


def loop_frequency(freq, count, loop):
    """In a loop, rounds a frequency to a whole number of cycles per loop."""
    if not loop:
        return freq
    seconds = count / RATE
    return max(1, round(freq * seconds)) / seconds


def voiced_note(freq, length, timbre, attack, decay):
    """One struck note that dies away to silence within its own length."""
    spectrum = [(ratio, amp, decay * rel) for ratio, amp, rel in TIMBRES[timbre]]
    tone = partials(freq, length, spectrum) * perc(length, attack, decay)
    return fade_edges(tone, 0.0, 0.02)


def note_times(desc, n_notes):
    if "at" in desc:
        return list(desc["at"])
    step = desc.get("step", 0.1)
    return [i * step for i in range(n_notes)]


def notes_as_chords(desc):
    return [entry if isinstance(entry, list) else [entry] for entry in desc["notes"]]


def chime(desc, count, rng, loop):
    """Struck notes one after another (or chords): chimes, dings, music-box figures."""
    out = np.zeros(count)
    chords = notes_as_chords(desc)
    gains = desc.get("gains", [1.0] * len(chords))
    decay = desc.get("decay", 0.25)
    for at, chord, gain in zip(note_times(desc, len(chords)), chords, gains):
        length = min(count, samples(desc.get("length", decay * 6)))
        for name in chord:
            tone = voiced_note(frequency(name), length, desc.get("timbre", "bell"), desc.get("attack", 0.004), decay)
            place(out, samples(at), gain * tone / len(chord), circular=loop)
    return out


def beep(desc, count, rng, loop):
    """Held soft tones with a gentle start and end: countdown and ready beeps."""
    out = np.zeros(count)
    chords = notes_as_chords(desc)
    length = samples(desc.get("length", 0.15))
    for at, chord in zip(note_times(desc, len(chords)), chords):
        env = adsr(length, desc.get("attack", 0.01), 0.04, desc.get("sustain", 0.7), desc.get("release", 0.06))
        for name in chord:
            tone = partials(frequency(name), length, [(1, 1.0, None), (2, 0.18, None), (3, 0.06, None)])
            place(out, samples(at), tone * env / len(chord), circular=loop)
    return out


def sweep(desc, count, rng, loop):
    """A tone that glides between two pitches, optionally with vibrato: lifts, drops, blips."""
    freq = glide(frequency(desc["from"]), frequency(desc["to"]), count, desc.get("curve", 1.0))
    if "vibrato" in desc:
        rate, depth = desc["vibrato"]
        freq = freq * (1.0 + depth * np.sin(2 * np.pi * rate * times(count)))
    tone = partials(freq, count, [(r, a, None) for r, a, _ in TIMBRES[desc.get("timbre", "soft")]])
    shape = desc.get("envelope", "swell")
    if shape == "swell":
        env = swell(count, desc.get("peak_at", 0.3), 1.0)
    else:
        env = perc(count, desc.get("attack", 0.006), desc.get("decay", 0.1))
    return tone * env


def spring(desc, count, rng, loop):
    """A boing: a pitch that wobbles around its centre and settles."""
    t = times(count)
    centre = frequency(desc["freq"])
    rate, depth, settle = desc.get("wobble", (11.0, 0.25, 0.12))
    drift = glide(1.0, desc.get("drift", 1.0), count)
    freq = centre * drift * (1.0 + depth * np.sin(2 * np.pi * rate * t) * np.exp(-t / settle))
    tone = partials(freq, count, [(1, 1.0, None), (2, 0.2, None), (3, 0.05, None)])
    return tone * perc(count, desc.get("attack", 0.004), desc.get("decay", 0.12))


def pop(desc, count, rng, loop):
    """A bubble or plop: a short tone whose pitch rises (or falls) fast while it dies away."""
    sweep_count = min(count, samples(desc.get("sweep", 0.04)))
    freq = np.concatenate((glide(frequency(desc["from"]), frequency(desc["to"]), sweep_count, desc.get("curve", 1.0)),
                           np.full(count - sweep_count, frequency(desc["to"]))))
    tone = partials(freq, count, [(1, 1.0, None), (2, 0.12, None)])
    return tone * perc(count, desc.get("attack", 0.003), desc.get("decay", 0.05))


def knock(desc, count, rng, loop):
    """A short knock or tick: a falling tone with a touch of bright noise at its start."""
    t = times(count)
    start = frequency(desc.get("freq", 1500))
    drop = desc.get("drop", 0.6)
    freq = start * (drop + (1.0 - drop) * np.exp(-t / desc.get("drop_time", 0.008)))
    decay = desc.get("decay", 0.015)
    tone = partials(freq, count, [(1, 1.0, None), (2.02, 0.25, None)]) * perc(count, desc.get("attack", 0.0015), decay)
    tick = colored(count, rng, desc.get("tick_center", 3500), 1.5)
    tick *= perc(count, 0.0006, desc.get("tick_decay", 0.003)) * desc.get("tick", 0.3)
    return tone + tick


def burst(desc, count, rng, loop):
    """A struck noise: cracks, chops, crunches, shutters, grains."""
    signal = colored(count, rng, desc.get("center", 2500), desc.get("octaves", 1.5))
    return signal * perc(count, desc.get("attack", 0.001), desc.get("decay", 0.01))


def whoosh(desc, count, rng, loop):
    """Noise through a filter whose centre sweeps: air, breath, slurps, rising rockets."""
    start, end = desc.get("from", 400), desc.get("to", 3000)
    cutoff = glide(start, end, count, desc.get("curve", 1.0))
    # The sweeping filter lets some hiss through far above its centre; air has none up there.
    source = lowpass(noise(count, rng), 2.0 * max(start, end), 2)
    signal = sweep_filter(source, cutoff, desc.get("resonance", 1.5), desc.get("mode", "band"))
    signal /= np.std(signal) + 1e-12
    return signal * swell(count, desc.get("peak_at", 0.5), desc.get("power", 1.5))


def modulation(desc, count, loop):
    """Amplitude pulses: [(pulses per sound, depth 0..1, sharpness)], whole pulses in a loop."""
    t = np.arange(count) / count
    env = np.ones(count)
    for pulses, depth, sharpness in desc.get("pulses", []):
        wave = (0.5 + 0.5 * np.cos(2 * np.pi * pulses * t)) ** sharpness
        env *= 1.0 - depth + depth * wave
    return env


def bed(desc, count, rng, loop):
    """Steady noise (pours, hiss, whisk strokes) with optional pulses; a swell unless it loops."""
    if "cutoff" in desc:
        signal = lowpass(noise(count, rng), desc["cutoff"], desc.get("order", 2))
    else:
        signal = band(noise(count, rng), desc.get("center", 1500), desc.get("octaves", 2.0))
    if "highpass" in desc:
        signal = highpass(signal, desc["highpass"])
    signal /= np.std(signal) + 1e-12
    signal *= modulation(desc, count, loop)
    if not loop:
        signal *= swell(count, desc.get("peak_at", 0.3), desc.get("power", 1.0))
    return signal


def hum(desc, count, rng, loop):
    """A motor or oven hum: a harmonic series, a slow beat and an optional pulse."""
    base = loop_frequency(frequency(desc["freq"]), count, loop)
    tone = partials(base, count, [(k + 1, a, None) for k, a in enumerate(desc.get("harmonics", [1.0, 0.5, 0.25]))])
    if "beat" in desc:
        cycles, level = desc["beat"]
        second = loop_frequency(base + cycles * RATE / count, count, loop)
        tone += level * partials(second, count, [(1, 1.0, None), (2, 0.4, None)])
    return tone * modulation(desc, count, loop)


def sparkle(desc, count, rng, loop):
    """Little glassy pings at scattered times, thinning out unless the sound loops."""
    out = np.zeros(count)
    pool = [frequency(n) for n in desc.get("notes", ["C6", "E6", "G6", "A6", "C7"])]
    span = desc.get("span", count / RATE)
    decay = desc.get("decay", 0.08)
    for i in range(desc.get("count", 8)):
        fraction = (i + rng.uniform(0.0, 0.8)) / desc.get("count", 8)
        at = span * (fraction if loop else fraction ** desc.get("thinning", 1.6))
        length = min(count, samples(decay * 6))
        tone = voiced_note(pool[int(rng.integers(len(pool)))], length, desc.get("timbre", "glock"), 0.002, decay)
        place(out, samples(at), rng.uniform(0.45, 1.0) * tone, circular=loop)
    return out


def bubbles(desc, count, rng, loop):
    """Many small rising blips: water and batter bubbling."""
    out = np.zeros(count)
    low, high = desc.get("range", (500, 1400))
    for _ in range(desc.get("count", 12)):
        start = rng.uniform(low, high)
        length = samples(desc.get("length", 0.05))
        blip = pop({"from": start, "to": start * desc.get("rise", 1.6), "sweep": desc.get("length", 0.05) * 0.8,
                    "decay": desc.get("decay", 0.015), "attack": 0.002}, length, rng, False)
        at = int(rng.integers(count if loop else max(1, count - length)))
        place(out, at, rng.uniform(0.4, 1.0) * fade_edges(blip, 0.0, 0.005), circular=loop)
    return out


def formant_gain(freq, formants):
    gain = np.zeros_like(freq)
    for centre, level, width in formants:
        gain += level * np.exp(-0.5 * ((freq - centre) / width) ** 2)
    return gain + 0.01


def syllable(part, rng):
    """One voiced syllable: a pitch track, a vowel (or a move between two), a breathy onset."""
    count = samples(part["dur"])
    t = times(count)
    f0 = glide(part["pitch"][0], part["pitch"][1], count)
    rate, depth = part.get("vibrato", (6.0, 0.0))
    f0 = f0 * (1.0 + depth * np.sin(2 * np.pi * rate * t))
    start_vowel, end_vowel = (part["vowel"] * 2)[:2] if isinstance(part["vowel"], str) else part["vowel"]
    blend = np.linspace(0.0, 1.0, count)[:, None]
    formants = [
        ((1 - blend[:, 0]) * a[0] + blend[:, 0] * b[0], a[1], a[2])
        for a, b in zip(VOWELS[start_vowel], VOWELS[end_vowel])
    ]
    base = phase(f0, count)
    voiced = np.zeros(count)
    for k in range(1, int(5000 / part["pitch"][0]) + 1):
        voiced += formant_gain(k * f0, formants) * np.sin(k * base) / np.sqrt(k)
    voiced /= np.max(np.abs(voiced)) + 1e-12
    voiced *= adsr(count, part.get("attack", 0.02), 0.03, 0.8, part.get("release", 0.05))
    breath = colored(count, rng, 1800, 2.0) * perc(count, 0.004, 0.03) * part.get("breath", 0.0)
    return part.get("gain", 1.0) * (voiced + 0.3 * breath)


def voice(desc, count, rng, loop):
    """Short cartoon voices made of syllables: laughing, a little cry, a happy hum while eating."""
    out = np.zeros(count)
    for part in desc["syllables"]:
        place(out, samples(part["at"]), syllable(part, rng), circular=loop)
    return out


KINDS = {
    "chime": chime, "beep": beep, "sweep": sweep, "spring": spring, "pop": pop, "knock": knock,
    "burst": burst, "whoosh": whoosh, "bed": bed, "hum": hum, "sparkle": sparkle, "bubbles": bubbles,
    "voice": voice,
}


def render(desc, rng):
    """Samples of one description, layers included, before levels and edges are set."""
    count = samples(desc["dur"])
    loop = desc.get("loop", False)
    out = np.zeros(count)
    if "kind" in desc:
        out += desc.get("gain", 1.0) * KINDS[desc["kind"]](desc, count, rng, loop)
    for part in desc.get("extra", []):
        out += render(dict(part, dur=desc["dur"], loop=loop), rng)
    for layer in desc.get("layers", []):
        part = dict(layer)
        at = part.pop("at", 0.0)
        part.setdefault("dur", desc["dur"] - at)
        part["loop"] = False
        # A layer ends at silence so nothing is cut off where it stops or where a loop wraps.
        signal = fade_edges(render(part, rng), 0.0, 0.008)
        place(out, samples(at), signal, circular=loop)
    if "lowpass" in desc:
        out = lowpass(out, desc["lowpass"], 4) if loop else unwrapped_lowpass(out, desc["lowpass"])
    return out


def unwrapped_lowpass(signal, cutoff):
    """Filters a one-shot without letting its tail ring into its start."""
    pad = samples(0.05)
    padded = np.concatenate((np.zeros(pad), signal, np.zeros(pad)))
    return lowpass(padded, cutoff, 4)[pad:pad + len(signal)]
