"""The two background loops, written as chord and note lists and rendered in stereo.

Each track is a whole number of bars. Notes are placed on a circular timeline, so a note that
rings past the end of the last bar sounds over the start of the first, and the room echo is a
circular convolution: the loop has no seam at all.
"""

import math

import numpy as np

from .kinds import TIMBRES, colored
from .synth import RATE, adsr, fade_edges, frequency, lowpass, noise, partials, perc, place, samples

CHORD_STEPS = {"": (0, 4, 7), "m": (0, 3, 7)}

# music_mian: the title. C major, an unhurried marimba tune over a soft pad.
TITLE = {
    "tempo": 96,
    "chords": ["C", "G", "Am", "F", "C", "F", "G", "C", "F", "G", "Em", "Am", "F", "C", "G", "G"],
    "melody": [
        "E5:1 G5:1 A5:1 G5:1", "D5:1.5 E5:.5 D5:1 B4:1", "C5:1 E5:1 A5:1.5 G5:.5", "F5:1 E5:1 C5:2",
        "E5:1 G5:1 C6:1 A5:1", "A5:1.5 G5:.5 F5:1 A5:1", "G5:1.5 F5:.5 E5:1 D5:1", "C5:3 R:1",
        "A4:1 C5:1 F5:1.5 E5:.5", "D5:1 B4:1 D5:1 G5:1", "E5:1.5 G5:.5 B5:1 G5:1", "A5:2 E5:1 C5:1",
        "F5:1 A5:1 C6:1 A5:1", "G5:1.5 E5:.5 C5:1 E5:1", "D5:1 E5:1 G5:1 D5:1", "G4:2 B4:1 D5:1",
    ],
    "bass": "half",
    "lead": "marimba",
}

# music_play: during play. F major, a brighter plucked tune with a walking bass.
PLAY = {
    "tempo": 112,
    "chords": ["F", "Dm", "Bb", "C", "F", "Dm", "Gm C", "F", "Bb", "C", "Am", "Dm", "Bb", "C", "F", "C"],
    "melody": [
        "C5:.5 F5:.5 A5:1 G5:.5 F5:.5 A5:1", "D5:1 F5:1 A5:1.5 G5:.5", "F5:1 D5:1 Bb4:1 D5:1",
        "C5:.5 E5:.5 G5:1 C6:1 G5:1", "A5:1.5 G5:.5 F5:1 C5:1", "D5:.5 E5:.5 F5:1 A5:1 D6:1",
        "G5:1 Bb5:1 C6:1 E5:1", "F5:3 R:1", "D5:1 F5:1 Bb5:1 A5:.5 G5:.5", "G5:1.5 E5:.5 C5:1 E5:1",
        "A5:1 E5:1 C5:1 E5:1", "F5:1.5 E5:.5 D5:2", "D5:.5 F5:.5 Bb5:1 A5:1 F5:1", "G5:1 E5:1 G5:1 C6:1",
        "A5:1 G5:.5 F5:.5 G5:1 A5:1", "G5:2 E5:1 C5:1",
    ],
    "bass": "walk",
    "lead": "pluck",
}


def chord_tones(symbol, octave):
    """Frequencies of a major or minor triad, e.g. "Bb" or "Am", with its root in octave."""
    root = symbol.rstrip("m")
    quality = symbol[len(root):]
    base = frequency(f"{root}{octave}")
    return [base * 2.0 ** (step / 12.0) for step in CHORD_STEPS[quality]]


def parse_line(line):
    """ "E5:1 R:.5 G5:1.5" -> [(note or None, beats)]."""
    events = []
    for token in line.split():
        name, beats = token.split(":")
        events.append((None if name == "R" else name, float(beats)))
    return events


def bar_chords(symbol):
    """A bar holds one chord, or two ("Gm C") that share it equally."""
    parts = symbol.split()
    return [(part, 4.0 / len(parts), i * 4.0 / len(parts)) for i, part in enumerate(parts)]


def pan_gains(pan):
    angle = (pan + 1.0) * math.pi / 4.0
    return math.cos(angle), math.sin(angle)


class Track:
    """A stereo circular timeline measured in beats."""

    def __init__(self, tempo, bars):
        self.beat = 60.0 / tempo
        self.length = samples(bars * 4 * self.beat)
        self.mix = np.zeros((self.length, 2))

    def add(self, beat, signal, gain, pan=0.0):
        left, right = pan_gains(pan)
        start = samples(beat * self.beat)
        place(self.mix[:, 0], start, gain * left * signal, circular=True)
        place(self.mix[:, 1], start, gain * right * signal, circular=True)


def struck(freq, timbre, decay, attack=0.004):
    length = samples(decay * 6)
    spectrum = [(ratio, amp, decay * rel) for ratio, amp, rel in TIMBRES[timbre]]
    return fade_edges(partials(freq, length, spectrum) * perc(length, attack, decay), 0.0, 0.03)


def pluck(freq, decay=0.5):
    """A soft plucked string: upper harmonics die away sooner than the fundamental."""
    length = samples(decay * 5)
    spectrum = [(k, 1.0 / k ** 1.3, decay / k ** 0.7) for k in range(1, 9)]
    return fade_edges(partials(freq, length, spectrum) * perc(length, 0.003, decay * 2.0), 0.0, 0.03)


def bass_note(freq, seconds):
    length = samples(seconds)
    tone = partials(freq, length, [(1, 1.0, None), (2, 0.25, None), (3, 0.06, None)])
    return tone * adsr(length, 0.01, 0.25, 0.6, min(0.08, seconds / 3))


def pad_note(freq, seconds, detune_cents):
    length = samples(seconds + 0.6)
    tuned = freq * 2.0 ** (detune_cents / 1200.0)
    tone = partials(tuned, length, [(1, 1.0, None), (2, 0.18, None), (3, 0.08, None), (4, 0.03, None)])
    return tone * adsr(length, 0.45, 0.3, 0.8, 0.6)


def shaker(rng):
    length = samples(0.08)
    return fade_edges(colored(length, rng, 7000, 1.2) * perc(length, 0.004, 0.02), 0.0, 0.01)


def add_melody(track, song):
    beat = 0.0
    for line in song["melody"]:
        for name, beats in parse_line(line):
            if name:
                freq = frequency(name)
                if song["lead"] == "marimba":
                    tone = struck(freq, "marimba", 0.45)
                    track.add(beat, tone, 0.5, -0.2)
                    track.add(beat + 0.75, tone, 0.16, 0.55)  # a quiet echo on the other side
                else:
                    tone = pluck(freq)
                    track.add(beat, tone, 0.5, -0.15)
                    track.add(beat + 0.5, tone, 0.12, 0.5)
            beat += beats


def add_harmony(track, song):
    for bar, symbol in enumerate(song["chords"]):
        for chord, beats, offset in bar_chords(symbol):
            start = bar * 4 + offset
            seconds = beats * track.beat
            for i, freq in enumerate(chord_tones(chord, 4)):
                track.add(start, pad_note(freq, seconds, -3.0), 0.07, -0.7 + 0.1 * i)
                track.add(start, pad_note(freq, seconds, 3.0), 0.07, 0.7 - 0.1 * i)
            add_bass(track, song["bass"], chord, start, beats)
            add_arpeggio(track, song, chord, start, beats, bar)


def add_bass(track, style, chord, start, beats):
    root, _, fifth = chord_tones(chord, 2)
    if style == "half":
        steps = [(root, 2.0), (fifth, 2.0)]
    else:
        steps = [(root, 1.0), (fifth, 1.0), (root * 2.0, 1.0), (fifth, 1.0)]
    at = 0.0
    for freq, length in steps:
        if at >= beats:
            break
        length = min(length, beats - at)
        track.add(start + at, bass_note(freq, length * track.beat * 0.95), 0.42)
        at += length


def add_arpeggio(track, song, chord, start, beats, bar):
    """Eighth notes through the chord: softly all along in play music, and in the second half of
    the title music."""
    if song["lead"] == "marimba" and bar < 8:
        return
    tones = chord_tones(chord, 5)
    order = [0, 1, 2, 1]
    for step in range(int(beats * 2)):
        tone = struck(tones[order[step % 4]], "music_box", 0.18)
        track.add(start + step * 0.5, tone, 0.09, 0.45)


def add_rhythm(track, song, bars, rng):
    for eighth in range(bars * 8):
        if eighth % 2 == 1:
            track.add(eighth * 0.5, shaker(rng), 0.05, 0.25)
    if song["lead"] == "pluck":
        knock = partials(180.0, samples(0.12), [(1, 1.0, 0.03), (2.3, 0.3, 0.01)])
        knock = fade_edges(knock * perc(len(knock), 0.002, 0.04), 0.0, 0.02)
        for beat in range(bars * 4):
            if beat % 2 == 1:
                track.add(beat, knock, 0.12)


def room(mix, rng):
    """A small warm room as a circular convolution, different on each side for width."""
    out = np.empty_like(mix)
    length = len(mix)
    tail = samples(1.2)
    t = np.arange(tail) / RATE
    for side in range(2):
        response = np.zeros(length)
        response[:tail] = lowpass(noise(tail, rng), 4500) * np.exp(-t / 0.3)
        response /= np.sqrt(np.sum(response ** 2))
        wet = np.fft.irfft(np.fft.rfft(mix[:, side]) * np.fft.rfft(response), length)
        out[:, side] = mix[:, side] + 0.3 * wet
    return out


def render_song(song, rng):
    bars = len(song["chords"])
    track = Track(song["tempo"], bars)
    add_melody(track, song)
    add_harmony(track, song)
    add_rhythm(track, song, bars, rng)
    mixed = room(track.mix, rng)
    return np.stack([lowpass(mixed[:, side], 9000) for side in range(2)], axis=1)


MUSIC = {"music_mian": TITLE, "music_play": PLAY}
