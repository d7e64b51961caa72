"""The mini-games' own sounds (Minigames/Sound/<stem>.ogg): 17 short effects in the game's soft style,
the reeling rope's loop, the win and lose jingles and three calm music loops, one a game.
Keys as in tools/sound/effects.py and tools/sound/music.py."""

FOLDER = "Minigames/Sound"

EFFECTS = {
    "catmiaomiao": {"dur": 0.6, "kind": "sweep", "from": 700, "to": 520, "curve": 0.6, "vibrato": (7.0, 0.03),
                    "timbre": "warm", "peak_at": 0.25},
    "coin1": {"dur": 0.3, "kind": "chime", "timbre": "bell", "notes": ["E6", "B6"], "step": 0.06, "decay": 0.1},
    "coin2": {"dur": 0.45, "kind": "chime", "timbre": "glock", "notes": ["C6", "E6", "G6", "C7"], "step": 0.05,
              "decay": 0.08},
    "decreasetime": {"dur": 0.5, "kind": "sweep", "from": 660, "to": 330, "curve": 0.9, "timbre": "warm",
                     "peak_at": 0.2},
    "increasetime": {"dur": 0.5, "kind": "sweep", "from": 330, "to": 660, "curve": 0.9, "timbre": "warm",
                     "peak_at": 0.3},
    "escape": {"dur": 0.45, "kind": "whoosh", "from": 600, "to": 2400, "resonance": 4.0, "peak_at": 0.6,
               "layers": [{"at": 0.25, "dur": 0.2, "kind": "chime", "timbre": "glock", "notes": ["A6"],
                           "decay": 0.05, "gain": 0.4}]},
    "hit1": {"dur": 0.14, "kind": "knock", "freq": 180, "drop": 0.6, "decay": 0.03, "tick": 0.15},
    "hit2": {"dur": 0.14, "kind": "knock", "freq": 200, "drop": 0.6, "decay": 0.03, "tick": 0.15},
    "hit3": {"dur": 0.14, "kind": "knock", "freq": 225, "drop": 0.6, "decay": 0.03, "tick": 0.15},
    "hit4": {"dur": 0.14, "kind": "knock", "freq": 250, "drop": 0.6, "decay": 0.03, "tick": 0.15},
    "hitmouse": {"dur": 0.35, "layers": [
        {"at": 0.0, "dur": 0.12, "kind": "knock", "freq": 160, "drop": 0.5, "decay": 0.04, "tick": 0.3},
        {"at": 0.05, "dur": 0.3, "kind": "pop", "from": 500, "to": 900, "decay": 0.08, "gain": 0.5}]},
    "rope": {"dur": 0.8, "loop": True, "kind": "bed", "center": 1800, "octaves": 1.5, "pulses": [(8, 0.6, 2.0)]},
    "button": {"dur": 0.09, "kind": "knock", "freq": 1250, "drop": 0.7, "decay": 0.014, "tick": 0.25,
               "tick_center": 3000},
    "321": {"dur": 0.25, "kind": "beep", "notes": ["G5"], "length": 0.16, "attack": 0.008},
    "go": {"dur": 0.5, "kind": "beep", "notes": [["C6", "E6", "G6"]], "length": 0.32, "sustain": 0.6},
    "damage": {"dur": 0.4, "layers": [
        {"at": 0.0, "dur": 0.2, "kind": "burst", "center": 900, "octaves": 2.0, "decay": 0.05},
        {"at": 0.1, "dur": 0.3, "kind": "pop", "from": 240, "to": 480, "decay": 0.08, "gain": 0.6}]},
    "junk": {"dur": 0.35, "kind": "knock", "freq": 320, "drop": 0.8, "decay": 0.05, "tick": 0.1},
    "gamewin": {"dur": 0.8, "kind": "chime", "timbre": "bell", "notes": ["C5", "E5", "G5", "C6", ["E6", "G6"]],
                "step": 0.09, "decay": 0.25},
    "gameover": {"dur": 0.8, "kind": "chime", "timbre": "bell", "notes": ["G5", "E5", "D5", "C5"], "step": 0.14,
                 "decay": 0.2},
}

MUSIC = {
    # Hit-the-mouse: G major, a bouncy marimba tune.
    "mousebg": {
        "tempo": 120,
        "chords": ["G", "Em", "C", "D", "G", "Em", "C D", "G", "C", "D", "Bm", "Em", "C", "D", "G", "D"],
        "melody": [
            "D5:.5 G5:.5 B5:1 A5:.5 G5:.5 B5:1", "E5:1 G5:1 B5:1.5 A5:.5", "G5:1 E5:1 C5:1 E5:1",
            "D5:.5 F#5:.5 A5:1 D6:1 A5:1", "B5:1.5 A5:.5 G5:1 D5:1", "E5:.5 F#5:.5 G5:1 B5:1 E6:1",
            "A5:1 C6:1 D6:1 F#5:1", "G5:3 R:1", "E5:1 G5:1 C6:1 B5:.5 A5:.5", "A5:1.5 F#5:.5 D5:1 F#5:1",
            "B5:1 F#5:1 D5:1 F#5:1", "G5:1.5 F#5:.5 E5:2", "E5:.5 G5:.5 C6:1 B5:1 G5:1", "A5:1 F#5:1 A5:1 D6:1",
            "B5:1 A5:.5 G5:.5 A5:1 B5:1", "A5:2 F#5:1 D5:1",
        ],
        "bass": "walk",
        "lead": "marimba",
    },
    # Fishing: D major, slow and rocking like the water.
    "fishbg": {
        "tempo": 96,
        "chords": ["D", "Bm", "G", "A", "D", "Bm", "G", "A", "G", "A", "F#m", "Bm", "G", "A", "D", "A"],
        "melody": [
            "F#5:1 A5:1 B5:1 A5:1", "D5:1.5 F#5:.5 D5:1 B4:1", "D5:1 G5:1 B5:1.5 A5:.5", "A5:1 E5:1 C#5:2",
            "F#5:1 A5:1 D6:1 B5:1", "B5:1.5 A5:.5 F#5:1 D5:1", "G5:1.5 F#5:.5 E5:1 D5:1", "E5:3 R:1",
            "B4:1 D5:1 G5:1.5 F#5:.5", "E5:1 C#5:1 E5:1 A5:1", "F#5:1.5 A5:.5 C#6:1 A5:1", "B5:2 F#5:1 D5:1",
            "G5:1 B5:1 D6:1 B5:1", "A5:1.5 F#5:.5 E5:1 C#5:1", "D5:1 F#5:1 A5:1 F#5:1", "A4:2 C#5:1 E5:1",
        ],
        "bass": "half",
        "lead": "pluck",
    },
    # Find-the-cat: F major, tiptoeing.
    "catbg": {
        "tempo": 108,
        "chords": ["F", "Dm", "Bb", "C", "F", "Dm", "Gm C", "F", "Bb", "C", "Am", "Dm", "Bb", "C", "F", "C"],
        "melody": [
            "C5:.5 F5:.5 A5:1 G5:.5 F5:.5 A5:1", "D5:1 F5:1 A5:1.5 G5:.5", "F5:1 D5:1 Bb4:1 D5:1",
            "C5:.5 E5:.5 G5:1 C6:1 G5:1", "A5:1.5 G5:.5 F5:1 C5:1", "D5:.5 E5:.5 F5:1 A5:1 D6:1",
            "G5:1 Bb5:1 C6:1 E5:1", "F5:3 R:1", "D5:1 F5:1 Bb5:1 A5:.5 G5:.5", "G5:1.5 E5:.5 C5:1 E5:1",
            "A5:1 E5:1 C5:1 E5:1", "F5:1.5 E5:.5 D5:2", "D5:.5 F5:.5 Bb5:1 A5:1 F5:1", "G5:1 E5:1 G5:1 C6:1",
            "A5:1 G5:.5 F5:.5 G5:1 A5:1", "G5:2 E5:1 C5:1",
        ],
        "bass": "walk",
        "lead": "marimba",
    },
}
