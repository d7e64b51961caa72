"""Signal building blocks: oscillators, envelopes, noise, filters, placement and levels.

Everything works on float64 numpy arrays at 44.1 kHz, values in -1..1. Nothing here reads the
clock or global random state, so the same arguments give the same samples every run.
"""

import math

import numpy as np

RATE = 44100

_NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return int(round(seconds * RATE))


def times(count):
    return np.arange(count) / RATE


def note(name):
    """Frequency in Hz of a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz)."""
    letter, rest = name[0].upper(), name[1:]
    step = _NOTE_STEPS[letter]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def frequency(value):
    return note(value) if isinstance(value, str) else float(value)


def phase(freq, count):
    """Running phase in radians for a constant or per-sample frequency, starting at 0."""
    if np.isscalar(freq):
        return 2.0 * math.pi * freq * times(count)
    steps = 2.0 * math.pi * np.asarray(freq, dtype=float) / RATE
    return np.concatenate(([0.0], np.cumsum(steps[:-1])))


def glide(start, end, count, curve=1.0):
    """Exponential sweep from start to end Hz; curve > 1 moves late, < 1 moves early."""
    x = np.linspace(0.0, 1.0, count) ** curve
    return start * (end / start) ** x


def partials(freq, count, spectrum):
    """Additive tone: spectrum is [(ratio, amplitude, decay seconds or None)], ratio times freq."""
    t = times(count)
    base = phase(freq, count)
    out = np.zeros(count)
    nyquist_guard = 0.45 * RATE
    top = freq if np.isscalar(freq) else float(np.max(freq))
    for ratio, amplitude, decay in spectrum:
        if ratio * top >= nyquist_guard:
            continue
        voice = amplitude * np.sin(ratio * base)
        if decay:
            voice *= np.exp(-t / decay)
        out += voice
    return out


def harmonic_series(freq, count, amplitudes):
    return partials(freq, count, [(k + 1, a, None) for k, a in enumerate(amplitudes)])


def perc(count, attack, decay):
    """Soft-attack percussive envelope: a raised-cosine rise over attack seconds, then exp decay."""
    t = times(count)
    rise = np.ones(count)
    attack_count = max(1, samples(attack))
    ramp = min(attack_count, count)
    rise[:ramp] = 0.5 - 0.5 * np.cos(np.pi * np.arange(ramp) / attack_count)
    fall = np.exp(-np.maximum(t - attack, 0.0) / decay)
    return rise * fall


def adsr(count, attack, decay, sustain, release):
    """Attack, decay to the sustain level, hold, and a release that ends at the last sample."""
    a, d, r = samples(attack), samples(decay), samples(release)
    hold = max(0, count - a - d - r)
    parts = [
        0.5 - 0.5 * np.cos(np.pi * np.arange(a) / max(a, 1)),
        sustain + (1.0 - sustain) * (0.5 + 0.5 * np.cos(np.pi * np.arange(d) / max(d, 1))),
        np.full(hold, sustain),
        sustain * (0.5 + 0.5 * np.cos(np.pi * np.arange(1, r + 1) / max(r, 1))),
    ]
    env = np.concatenate(parts)
    if len(env) < count:
        env = np.concatenate((env, np.zeros(count - len(env))))
    return env[:count]


def swell(count, peak_at=0.5, power=2.0):
    """Rise and fall of a breath or a whoosh: 0 at both ends, 1 at peak_at (0..1 of the length)."""
    x = np.linspace(0.0, 1.0, count)
    rise = np.clip(x / max(peak_at, 1e-6), 0.0, 1.0)
    fall = np.clip((1.0 - x) / max(1.0 - peak_at, 1e-6), 0.0, 1.0)
    return np.sin(0.5 * np.pi * np.minimum(rise, fall)) ** power


def fade_edges(signal, fade_in=0.004, fade_out=0.012):
    """Raised-cosine fades so a one-shot starts and ends exactly at silence."""
    out = signal.copy()
    n_in, n_out = min(samples(fade_in), len(out)), min(samples(fade_out), len(out))
    if n_in:
        out[:n_in] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(n_in) / n_in)
    if n_out:
        out[-n_out:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(1, n_out + 1) / n_out)
    return out


def noise(count, rng):
    return rng.standard_normal(count)


def shape_spectrum(signal, gain_of_frequency):
    """Zero-phase filtering by a gain curve over frequency (Hz). Circular: exactly right for a
    loop, and for stationary noise that is enveloped afterwards."""
    spectrum = np.fft.rfft(signal)
    freqs = np.fft.rfftfreq(len(signal), 1.0 / RATE)
    return np.fft.irfft(spectrum * gain_of_frequency(freqs), len(signal))


def band(signal, center, octaves):
    """Gaussian band on a log-frequency axis: octaves is the width at half power."""
    sigma = octaves / 2.355

    def gain(f):
        with np.errstate(divide="ignore"):
            distance = np.log2(np.maximum(f, 1.0) / center)
        return np.exp(-0.5 * (distance / sigma) ** 2)

    return shape_spectrum(signal, gain)


def lowpass(signal, cutoff, order=2):
    return shape_spectrum(signal, lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order)))


def highpass(signal, cutoff, order=2):
    def gain(f):
        ratio = np.maximum(f, 1e-3) / cutoff
        return 1.0 / np.sqrt(1.0 + ratio ** (-2 * order))

    return shape_spectrum(signal, gain)


def sweep_filter(signal, cutoff, resonance=2.0, mode="band"):
    """State-variable filter whose cutoff (Hz, constant or per sample) moves over time."""
    count = len(signal)
    cutoffs = np.broadcast_to(np.asarray(cutoff, dtype=float), (count,))
    coefficient = (2.0 * np.sin(np.pi * np.minimum(cutoffs, RATE / 6.0) / RATE)).tolist()
    damping = 1.0 / resonance
    low = band_state = 0.0
    out = [0.0] * count
    x = signal.tolist()
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    for i in range(count):
        f = coefficient[i]
        low += f * band_state
        high = x[i] - low - damping * band_state
        band_state += f * high
        out[i] = (low, band_state, high)[pick]
    return np.asarray(out)


def place(buffer, start, signal, circular=False):
    """Adds signal into buffer at sample start; circular wraps what runs past the end."""
    length = len(buffer)
    if circular:
        start %= length
        while len(signal):
            take = min(len(signal), length - start)
            buffer[start:start + take] += signal[:take]
            signal = signal[take:]
            start = 0
        return buffer
    if start >= length:
        return buffer
    take = min(len(signal), length - start)
    buffer[start:start + take] += signal[:take]
    return buffer


def peak_dbfs(signal):
    peak = float(np.max(np.abs(signal)))
    return -math.inf if peak == 0 else 20.0 * math.log10(peak)


def normalize(signal, target_dbfs):
    peak = float(np.max(np.abs(signal)))
    if peak == 0:
        return signal
    return signal * (10.0 ** (target_dbfs / 20.0) / peak)


def rotate_to_quiet_crossing(loop):
    """Turns a seamless loop so that it starts at its quietest upward zero crossing; the loop
    stays seamless and both its first and last samples are near zero."""
    mono = loop if loop.ndim == 1 else loop.mean(axis=1)
    following = np.roll(mono, -1)
    crossings = np.nonzero((mono <= 0.0) & (following > 0.0))[0]
    if len(crossings) == 0:
        return loop
    steepness = np.abs(following[crossings] - mono[crossings])
    start = int(crossings[np.argmin(steepness)]) + 1
    return np.roll(loop, -start, axis=0)
