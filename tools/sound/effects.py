"""The game's sound effects, one description per file (see kinds.py for what the keys mean).

Soft attacks, rounded tones and filtered noise, so that a click or a chime stays pleasant the
fiftieth time. Sounds marked "loop" are played looping by the game (machines, pours, the Next
glow) and repeat without a click.
"""

PENTATONIC_HIGH = ["C6", "D6", "E6", "G6", "A6", "C7"]

EFFECTS = {
    # Electric mixer running: a motor whirr with beaters swishing the batter.
    "effect_automaticmixerworking": {
        "dur": 0.8, "loop": True, "kind": "hum", "freq": 185, "harmonics": [0.6, 1.0, 0.55, 0.35, 0.2, 0.1, 0.05], "beat": (3, 0.35),
        "pulses": [(12, 0.25, 1.0)],
        "extra": [{"kind": "bed", "center": 1400, "octaves": 1.6, "pulses": [(12, 0.6, 2.0)], "gain": 0.35}],
        "lowpass": 3500,
    },
    "effect_beginbutton": {
        "dur": 0.55, "kind": "chime", "timbre": "bell", "notes": ["C6", "G6"], "step": 0.09, "decay": 0.16,
        "layers": [{"at": 0.0, "kind": "knock", "freq": 900, "decay": 0.012, "tick": 0.2, "gain": 0.5}],
    },
    # The button click: a small wooden "tok".
    "effect_button": {
        "dur": 0.09, "kind": "knock", "freq": 1250, "drop": 0.7, "decay": 0.014, "tick": 0.25,
        "tick_center": 3000,
    },
    "effect_countdown": {
        "dur": 0.25, "kind": "beep", "notes": ["A5"], "length": 0.16, "attack": 0.008,
    },
    # Knife chop, one per loop: the game loops it while the knife cuts.
    "effect_cutfruit": {
        "dur": 0.45, "loop": True,
        "layers": [
            {"at": 0.02, "dur": 0.08, "kind": "burst", "center": 3200, "octaves": 1.2, "decay": 0.006},
            {"at": 0.02, "dur": 0.12, "kind": "knock", "freq": 210, "drop": 0.6, "decay": 0.03, "tick": 0.0},
            {"at": 0.03, "dur": 0.1, "kind": "burst", "center": 900, "octaves": 1.5, "decay": 0.018, "gain": 0.5},
        ],
    },
    # Bite and munch: two crunches.
    "effect_eat": {
        "dur": 0.38,
        "layers": [
            {"at": 0.0, "dur": 0.12, "kind": "burst", "center": 2200, "octaves": 2.0, "attack": 0.003, "decay": 0.03},
            {"at": 0.0, "dur": 0.1, "kind": "knock", "freq": 320, "decay": 0.03, "tick": 0.0, "gain": 0.5},
            {"at": 0.17, "dur": 0.14, "kind": "burst", "center": 1700, "octaves": 2.0, "attack": 0.004, "decay": 0.035,
             "gain": 0.8},
            {"at": 0.17, "dur": 0.1, "kind": "knock", "freq": 280, "decay": 0.03, "tick": 0.0, "gain": 0.4},
        ],
    },
    # Firework: a rising whistle, a soft pop and a crackle of sparkles.
    "effect_firework": {
        "dur": 0.8,
        "layers": [
            {"at": 0.0, "dur": 0.3, "kind": "whoosh", "from": 600, "to": 3200, "resonance": 4.0, "peak_at": 0.8,
             "gain": 0.45},
            {"at": 0.27, "dur": 0.2, "kind": "knock", "freq": 160, "drop": 0.5, "decay": 0.06, "tick": 0.3,
             "tick_center": 1200},
            {"at": 0.3, "dur": 0.5, "kind": "sparkle", "notes": PENTATONIC_HIGH, "count": 12, "decay": 0.05,
             "gain": 0.6},
        ],
    },
    # Fruit falling into the bowl: a round plop.
    "effect_fruitfallin": {
        "dur": 0.22, "kind": "pop", "from": 260, "to": 620, "sweep": 0.05, "decay": 0.045, "curve": 0.6,
    },
    "effect_go": {
        "dur": 0.5, "kind": "beep", "notes": [["C6", "E6", "G6"]], "length": 0.32, "sustain": 0.6,
        "layers": [{"at": 0.0, "kind": "chime", "timbre": "bell", "notes": ["C7"], "decay": 0.12, "gain": 0.3}],
    },
    # Cheer chime: a bright rising arpeggio.
    "effect_great": {
        "dur": 0.8, "kind": "chime", "timbre": "bell", "notes": ["C5", "E5", "G5", "C6", ["E6", "G6"]],
        "step": 0.075, "decay": 0.22, "gains": [0.7, 0.75, 0.8, 0.9, 1.0],
        "layers": [{"at": 0.3, "dur": 0.5, "kind": "sparkle", "notes": PENTATONIC_HIGH, "count": 6, "gain": 0.25}],
    },
    # Hand whisk: four strokes per loop with a faint clink of the wires.
    "effect_handbeatermix": {
        "dur": 0.8, "loop": True, "kind": "bed", "center": 2600, "octaves": 1.8, "pulses": [(4, 0.85, 3.0)],
        "layers": [
            {"at": 0.05, "dur": 0.2, "kind": "chime", "timbre": "glock", "notes": ["E7"], "decay": 0.03, "gain": 0.2},
            {"at": 0.45, "dur": 0.2, "kind": "chime", "timbre": "glock", "notes": ["D7"], "decay": 0.03, "gain": 0.15},
        ],
    },
    "effect_jacksup": {
        "dur": 0.35, "kind": "sweep", "from": 330, "to": 760, "curve": 0.8, "vibrato": (14.0, 0.015),
        "timbre": "warm", "peak_at": 0.35,
    },
    # Egg cracking on the bowl's rim, and the egg slipping out.
    "effect_kickegg": {
        "dur": 0.3,
        "layers": [
            {"at": 0.0, "dur": 0.05, "kind": "burst", "center": 3000, "octaves": 1.4, "decay": 0.004},
            {"at": 0.0, "dur": 0.06, "kind": "knock", "freq": 480, "decay": 0.018, "tick": 0.0, "gain": 0.6},
            {"at": 0.02, "dur": 0.05, "kind": "burst", "center": 2100, "octaves": 1.4, "decay": 0.006, "gain": 0.8},
            {"at": 0.055, "dur": 0.06, "kind": "burst", "center": 1500, "octaves": 1.6, "decay": 0.01, "gain": 0.55},
            {"at": 0.14, "dur": 0.13, "kind": "pop", "from": 300, "to": 520, "decay": 0.035, "gain": 0.45},
        ],
    },
    # A ladle of jam: a gooey dollop.
    "effect_ladlejam": {
        "dur": 0.45,
        "layers": [
            {"at": 0.0, "dur": 0.35, "kind": "whoosh", "from": 900, "to": 260, "resonance": 5.0, "peak_at": 0.25,
             "curve": 0.7, "gain": 0.7},
            {"at": 0.18, "dur": 0.2, "kind": "pop", "from": 180, "to": 340, "decay": 0.06},
        ],
    },
    # The logo jingle.
    "effect_logo": {
        "dur": 0.8, "kind": "chime", "timbre": "music_box", "notes": ["G5", "C6", "E6", ["G6", "C6"]],
        "step": 0.11, "decay": 0.28,
    },
    # Losing: a gentle "aww" that falls, never harsh.
    "effect_lose": {
        "dur": 0.75,
        "layers": [
            {"at": 0.0, "dur": 0.3, "kind": "sweep", "from": "E5", "to": "D5", "timbre": "warm", "vibrato": (5.5, 0.01),
             "peak_at": 0.2},
            {"at": 0.28, "dur": 0.47, "kind": "sweep", "from": "C5", "to": "A4", "timbre": "warm",
             "vibrato": (5.5, 0.012), "peak_at": 0.15},
        ],
    },
    "effect_machinebutton": {
        "dur": 0.14,
        "layers": [
            {"at": 0.0, "dur": 0.06, "kind": "knock", "freq": 1800, "drop": 0.7, "decay": 0.006, "tick": 0.3},
            {"at": 0.035, "dur": 0.1, "kind": "knock", "freq": 240, "drop": 0.7, "decay": 0.025, "tick": 0.1,
             "gain": 0.8},
        ],
    },
    # A machine running: hum plus a soft chug.
    "effect_machineworking": {
        "dur": 0.8, "loop": True, "kind": "hum", "freq": 110, "harmonics": [1.0, 0.7, 0.45, 0.3, 0.15, 0.08],
        "beat": (1, 0.3), "pulses": [(2, 0.3, 2.0)],
        "extra": [{"kind": "bed", "cutoff": 500, "pulses": [(4, 0.8, 4.0)], "gain": 0.5}],
        "lowpass": 3000,
    },
    # Ice cream being made: a swirl that rises and a little sparkle.
    "effect_makeicescream": {
        "dur": 0.75,
        "layers": [
            {"at": 0.0, "dur": 0.6, "kind": "whoosh", "from": 500, "to": 2400, "resonance": 3.0, "peak_at": 0.6,
             "gain": 0.6},
            {"at": 0.0, "dur": 0.6, "kind": "sweep", "from": "C5", "to": "G5", "timbre": "soft",
             "vibrato": (9.0, 0.02), "peak_at": 0.6, "gain": 0.35},
            {"at": 0.45, "dur": 0.3, "kind": "chime", "timbre": "glock", "notes": ["G6", "C7"], "step": 0.06,
             "decay": 0.07, "gain": 0.4},
        ],
    },
    # Fridge door: the seal letting go and a soft thump.
    "effect_openfridge": {
        "dur": 0.42,
        "layers": [
            {"at": 0.0, "dur": 0.18, "kind": "whoosh", "from": 300, "to": 900, "resonance": 1.2, "peak_at": 0.4,
             "gain": 0.5},
            {"at": 0.06, "dur": 0.08, "kind": "pop", "from": 400, "to": 700, "decay": 0.012, "gain": 0.5},
            {"at": 0.1, "dur": 0.3, "kind": "knock", "freq": 120, "drop": 0.7, "decay": 0.07, "tick": 0.15,
             "tick_center": 900},
        ],
    },
    # Picking something up.
    "effect_pitchon": {
        "dur": 0.16, "kind": "pop", "from": 600, "to": 1250, "sweep": 0.06, "decay": 0.04,
    },
    # Thick batter pouring: a low glug with slow blubs.
    "effect_pourbatter": {
        "dur": 0.8, "loop": True, "kind": "bed", "cutoff": 700, "order": 2, "pulses": [(2, 0.35, 1.0)],
        "layers": [
            {"at": 0.1, "dur": 0.15, "kind": "pop", "from": 150, "to": 260, "decay": 0.04, "gain": 0.5},
            {"at": 0.5, "dur": 0.15, "kind": "pop", "from": 170, "to": 300, "decay": 0.04, "gain": 0.4},
        ],
    },
    # Ice-cream powder: a fine, soft hiss.
    "effect_pouringicecreampowder": {
        "dur": 0.8, "loop": True, "kind": "bed", "center": 3500, "octaves": 1.5, "pulses": [(3, 0.25, 1.0)],
        "extra": [{"kind": "sparkle", "notes": ["C7", "E7", "G7"], "count": 6, "decay": 0.01, "gain": 0.15}],
    },
    # Jam pouring: a soft gloopy stream.
    "effect_pouringjam": {
        "dur": 0.7, "kind": "bed", "cutoff": 900, "pulses": [(5, 0.4, 1.5)], "peak_at": 0.25,
        "layers": [
            {"at": 0.12, "dur": 0.15, "kind": "pop", "from": 200, "to": 380, "decay": 0.04, "gain": 0.5},
            {"at": 0.4, "dur": 0.15, "kind": "pop", "from": 230, "to": 420, "decay": 0.04, "gain": 0.4},
        ],
    },
    # Water pouring: a bright stream full of little bubbles.
    "effect_pouringwater": {
        "dur": 0.8, "loop": True, "kind": "bed", "center": 1500, "octaves": 1.6, "pulses": [(5, 0.2, 1.0)],
        "gain": 0.22,
        "extra": [{"kind": "bubbles", "count": 26, "range": (600, 1600), "rise": 1.6, "length": 0.06,
                   "decay": 0.02}],
    },
    "effect_progressbargrow": {
        "dur": 0.45, "kind": "sweep", "from": "C5", "to": "C6", "timbre": "soft", "curve": 1.0, "peak_at": 0.5,
        "layers": [{"at": 0.28, "dur": 0.17, "kind": "chime", "timbre": "glock", "notes": ["E6"], "decay": 0.05,
                    "gain": 0.5}],
    },
    # Something put in the right place: a friendly two-note ding.
    "effect_propsputright": {
        "dur": 0.45, "kind": "chime", "timbre": "bell", "notes": ["E6", "A6"], "step": 0.08, "decay": 0.14,
    },
    "effect_ready": {
        "dur": 0.4, "kind": "beep", "notes": [["G5", "B5"]], "length": 0.25, "sustain": 0.6,
    },
    # Sugar sprinkle: many tiny grains.
    "effect_spillsuger": {
        "dur": 0.7, "kind": "sparkle", "timbre": "glock", "notes": ["C7", "D7", "E7", "G7", "A7"], "count": 18,
        "decay": 0.012, "thinning": 1.2, "span": 0.6,
        "extra": [{"kind": "bed", "center": 4500, "octaves": 1.5, "peak_at": 0.3, "gain": 0.1}],
    },
    # The Next button's glow: a soft shimmer that repeats.
    "effect_sweeplight": {
        "dur": 0.8, "loop": True, "kind": "sparkle", "notes": PENTATONIC_HIGH[:5], "count": 4, "decay": 0.12,
        "timbre": "bell",
        "extra": [{"kind": "bed", "center": 5500, "octaves": 1.5, "pulses": [(1, 1.0, 2.0)], "gain": 0.05}],
    },
    # Taking a prop: a quick lift.
    "effect_takeprops": {
        "dur": 0.18, "kind": "pop", "from": 420, "to": 900, "sweep": 0.08, "decay": 0.05, "curve": 0.7,
    },
    # The start button: a cheerful run up.
    "game_start_btn": {
        "dur": 0.6, "kind": "chime", "timbre": "marimba", "notes": ["C5", "E5", "G5", "C6", "E6"], "step": 0.06,
        "decay": 0.18,
    },
    "item_jacksdown": {
        "dur": 0.35, "kind": "sweep", "from": 760, "to": 330, "curve": 1.2, "vibrato": (14.0, 0.015),
        "timbre": "warm", "peak_at": 0.25,
    },
    # The machine's indicator stepping along: three little ticks.
    "item_machineindicatormove": {
        "dur": 0.3,
        "layers": [
            {"at": 0.0, "dur": 0.05, "kind": "knock", "freq": 2200, "decay": 0.005, "tick": 0.15},
            {"at": 0.09, "dur": 0.05, "kind": "knock", "freq": 2400, "decay": 0.005, "tick": 0.15},
            {"at": 0.18, "dur": 0.08, "kind": "knock", "freq": 2640, "decay": 0.006, "tick": 0.15},
        ],
    },
    # The fruit button appearing, repeated while it waits: a bubbly pop and a glint.
    "item_nextaddfruitbuttonapper": {
        "dur": 0.8, "loop": True,
        "layers": [
            {"at": 0.02, "dur": 0.15, "kind": "pop", "from": 400, "to": 900, "decay": 0.04},
            {"at": 0.1, "dur": 0.35, "kind": "chime", "timbre": "glock", "notes": ["G6", "C7"], "step": 0.07,
             "decay": 0.06, "gain": 0.45},
        ],
    },
    # Well done: a short fanfare that lands on a full chord.
    "item_welldone": {
        "dur": 0.8, "kind": "chime", "timbre": "warm", "notes": ["G4", "C5", "E5", ["G5", "C5", "E5"]],
        "at": [0.0, 0.1, 0.2, 0.32], "decay": 0.25, "gains": [0.7, 0.75, 0.8, 1.0],
        "layers": [{"at": 0.32, "kind": "chime", "timbre": "bell", "notes": [["C6", "G6"]], "decay": 0.2,
                    "gain": 0.4}],
    },
    # An ornament landing on the cake.
    "effect_ornamentfall": {
        "dur": 0.3,
        "layers": [
            {"at": 0.0, "dur": 0.1, "kind": "knock", "freq": 380, "decay": 0.02, "tick": 0.1, "gain": 0.6},
            {"at": 0.0, "dur": 0.3, "kind": "chime", "timbre": "glock", "notes": ["A6"], "decay": 0.06},
        ],
    },
    # Camera shutter: open and close.
    "menuframe_camera": {
        "dur": 0.24,
        "layers": [
            {"at": 0.0, "dur": 0.05, "kind": "knock", "freq": 2600, "drop": 0.8, "decay": 0.004, "tick": 0.5,
             "tick_center": 5000},
            {"at": 0.004, "dur": 0.06, "kind": "burst", "center": 4500, "octaves": 1.5, "decay": 0.01, "gain": 0.4},
            {"at": 0.1, "dur": 0.06, "kind": "knock", "freq": 1900, "drop": 0.8, "decay": 0.006, "tick": 0.4,
             "tick_center": 4000},
            {"at": 0.104, "dur": 0.08, "kind": "burst", "center": 3500, "octaves": 1.5, "decay": 0.012, "gain": 0.35},
        ],
    },
    # Blowing out the candle: a soft breath.
    "effect_chui": {
        "dur": 0.7, "kind": "whoosh", "from": 1800, "to": 700, "resonance": 0.9, "mode": "low", "peak_at": 0.3,
        "power": 1.2,
        "extra": [{"kind": "bed", "center": 2500, "octaves": 2.0, "peak_at": 0.3, "gain": 0.35}],
    },
    # A little cry: two whimpers, soft and short.
    "effect_cry": {
        "dur": 0.8, "kind": "voice",
        "syllables": [
            {"at": 0.0, "dur": 0.3, "pitch": (520, 440), "vowel": ("u", "a"), "vibrato": (7.0, 0.03), "breath": 0.4},
            {"at": 0.34, "dur": 0.44, "pitch": (500, 380), "vowel": ("u", "a"), "vibrato": (7.0, 0.04),
             "breath": 0.4, "gain": 0.9},
        ],
    },
    # Flour pouring: a soft powdery whoosh.
    "effect_daomianfen": {
        "dur": 0.7, "kind": "bed", "cutoff": 1800, "order": 2, "highpass": 250, "peak_at": 0.25,
        "pulses": [(3, 0.3, 1.0)],
        "extra": [{"kind": "bed", "center": 4000, "octaves": 1.5, "peak_at": 0.3, "gain": 0.1}],
    },
    # The girl eating: "mm-nom" with a crunch.
    "effect_girl_eat": {
        "dur": 0.62, "kind": "voice",
        "syllables": [
            {"at": 0.0, "dur": 0.2, "pitch": (360, 400), "vowel": "m", "gain": 0.8},
            {"at": 0.25, "dur": 0.3, "pitch": (420, 380), "vowel": ("m", "o"), "gain": 0.9},
        ],
        "layers": [
            {"at": 0.2, "dur": 0.1, "kind": "burst", "center": 2200, "octaves": 2.0, "attack": 0.003, "decay": 0.025,
             "gain": 0.25},
        ],
    },
    # Oven button: a knob click and a short beep.
    "effect_kaoxiangbutton": {
        "dur": 0.25,
        "layers": [
            {"at": 0.0, "dur": 0.05, "kind": "knock", "freq": 1600, "decay": 0.006, "tick": 0.3},
            {"at": 0.04, "dur": 0.2, "kind": "beep", "notes": ["E6"], "length": 0.11, "gain": 0.7},
        ],
    },
    # The oven working: a warm, even hum.
    "effect_kaoxiangworking": {
        "dur": 0.8, "loop": True, "kind": "hum", "freq": 100, "harmonics": [1.0, 0.6, 0.35, 0.18, 0.08],
        "pulses": [(1, 0.12, 1.0)],
        "extra": [{"kind": "bed", "cutoff": 900, "order": 2, "gain": 0.12}],
        "lowpass": 2500,
    },
    # Laughing: "ha-ha-ha-ha", falling a little.
    "effect_laugh": {
        "dur": 0.8, "kind": "voice",
        "syllables": [
            {"at": 0.0, "dur": 0.13, "pitch": (560, 520), "vowel": "a", "breath": 1.0, "attack": 0.015},
            {"at": 0.17, "dur": 0.13, "pitch": (540, 500), "vowel": "a", "breath": 1.0, "attack": 0.015, "gain": 0.95},
            {"at": 0.34, "dur": 0.13, "pitch": (520, 470), "vowel": "a", "breath": 1.0, "attack": 0.015, "gain": 0.9},
            {"at": 0.51, "dur": 0.2, "pitch": (500, 430), "vowel": ("a", "e"), "breath": 1.0, "attack": 0.015,
             "gain": 0.8},
        ],
    },
    # Mouth watering: a little slurp.
    "effect_liukoushui": {
        "dur": 0.5,
        "layers": [
            {"at": 0.0, "dur": 0.32, "kind": "whoosh", "from": 500, "to": 2600, "resonance": 6.0, "peak_at": 0.7,
             "curve": 1.3},
            {"at": 0.3, "dur": 0.15, "kind": "pop", "from": 500, "to": 1100, "decay": 0.03, "gain": 0.6},
        ],
    },
    # The dial needle stepping: one small tick.
    "effect_zhizhenmove": {
        "dur": 0.06, "kind": "knock", "freq": 2800, "drop": 0.8, "decay": 0.005, "tick": 0.2, "tick_center": 5000,
    },
    # Oven door: a soft clunk with a short metal ring.
    "effect_kaoxiangmen": {
        "dur": 0.45,
        "layers": [
            {"at": 0.0, "dur": 0.25, "kind": "knock", "freq": 140, "drop": 0.7, "decay": 0.05, "tick": 0.25,
             "tick_center": 1500},
            {"at": 0.005, "dur": 0.4, "kind": "chime", "timbre": "bell", "notes": ["E5"], "decay": 0.07,
             "gain": 0.25},
        ],
    },
    # Loading bounce: a springy boing.
    "effect_loading_tantiao": {
        "dur": 0.4, "kind": "spring", "freq": 330, "wobble": (12.0, 0.18, 0.1), "drift": 1.25, "decay": 0.12,
    },
    # "Not now": a soft, low two-note "boop-boop" going down, for a touch the game cannot take yet.
    "effect_notnow": {
        "dur": 0.32, "kind": "pop", "from": 420, "to": 300, "sweep": 0.06, "attack": 0.012, "decay": 0.05, "curve": 0.6,
        "layers": [{"at": 0.13, "dur": 0.17, "kind": "pop", "from": 330, "to": 240, "sweep": 0.06, "decay": 0.05,
                    "attack": 0.012, "curve": 0.6, "gain": 0.8}],
        "lowpass": 2500,
    },
    # A heart tile of the title tapped: one round glockenspiel note with a little shimmer.
    "effect_heartnote": {
        "dur": 0.45, "kind": "chime", "timbre": "glock", "notes": ["E6"], "decay": 0.14,
        "layers": [{"at": 0.03, "dur": 0.35, "kind": "sparkle", "notes": PENTATONIC_HIGH, "count": 3, "gain": 0.2}],
    },
}
