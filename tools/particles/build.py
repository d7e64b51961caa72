#!/usr/bin/env python3
"""Builds particle effects, each an emitter plist and its texture PNG, from short descriptions.

    python3 -m tools.particles.build tools/particles/effects/gallery.py [more ...] [--out DIR]

A description file (Python defining EFFECTS, or JSON of the same shape) says where the effects go
and what each one is:

    EFFECTS = {
        "folder": "gallery/particles",              # under Resources/
        "effects": {
            "firework": {"kind": "firework", "colors": ["strawberry", "butter", "sky"]},
            "sparkle": {"kind": "sparkle", "colors": ["butter light"], "count": 30},
        },
    }

Kinds: firework, sparkle, stars, bubbles, smoke-puff, confetti. Each kind brings a whole emitter
(see KINDS below); an effect overrides what it names:

    colors      palette colours (tools/art/README.md); particles take their mean, varied over the range
    fade_to     the colour they fade into (default: the start colour, transparent)
    duration    seconds of emission, -1 = endless     count     the most particles alive at once
    rate        particles a second (default: count / life)
    life        seconds                               size      start size, design units
    end_size    end size (-1 = the start size)        speed     design units a second
    angle       degrees, 90 = up                      spread    angle variance, degrees
    gravity     [x, y] units a second squared         area      [x, y] emission area half-size
    spin        [start, end] degrees                  blend     "additive" or "alpha"
    texture     dot, spark, sparkle, star, bubble, confetti, puff

Same description, same bytes: textures are drawn with numpy and Pillow without any random or
time-dependent input, and plists are written with sorted keys.
"""

import math
import os
import plistlib
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.particles.build DESCRIPTION [...]")
from tools.art.descriptions import DescriptionError, load_description, run  # noqa: E402
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

DEFAULT_OUT = os.path.join(REPO, "Resources")
TEXTURE_SIZE = 64

GL_ONE = 1
GL_SRC_ALPHA = 770
GL_ONE_MINUS_SRC_ALPHA = 771
BLENDS = {"additive": (GL_SRC_ALPHA, GL_ONE), "alpha": (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA)}
TEXTURES = ("dot", "spark", "sparkle", "star", "bubble", "confetti", "puff")

# What each kind of effect is when the description names nothing else. Sizes and speeds in design
# units of the 640 x 960 canvas; life and durations in seconds.
KINDS = {
    # A burst of bright sparks in every direction that slow, fall and fade.
    "firework": {"duration": 0.1, "count": 150, "life": 1.2, "life_var": 0.3, "angle": 90, "spread": 180,
                 "speed": 260, "speed_var": 70, "gravity": [0, -220], "radial": -40, "size": 22, "size_var": 6,
                 "end_size": 4, "blend": "additive", "texture": "spark", "colors": ["butter", "strawberry", "sky"]},
    # A short twinkle of four-pointed glints around a spot.
    "sparkle": {"duration": 0.6, "count": 40, "life": 0.7, "life_var": 0.2, "angle": 90, "spread": 180,
                "speed": 50, "speed_var": 30, "gravity": [0, 0], "area": [30, 30], "size": 40, "size_var": 12,
                "end_size": 0, "spin": [0, 90], "blend": "additive", "texture": "sparkle",
                "colors": ["butter light", "white"]},
    # Stars that pop up, turn and fall.
    "stars": {"duration": 0.3, "count": 24, "life": 1.1, "life_var": 0.3, "angle": 90, "spread": 70,
              "speed": 240, "speed_var": 70, "gravity": [0, -420], "size": 40, "size_var": 8, "end_size": 22,
              "spin": [0, 360], "spin_var": 90, "blend": "alpha", "texture": "star", "colors": ["butter"]},
    # Bubbles that rise slowly, without end.
    "bubbles": {"duration": -1, "count": 40, "rate": 6, "life": 3.0, "life_var": 1.0, "angle": 90, "spread": 10,
                "speed": 80, "speed_var": 20, "gravity": [0, 10], "area": [200, 0], "size": 26, "size_var": 10,
                "end_size": -1, "blend": "alpha", "texture": "bubble", "colors": ["sky pale", "white"]},
    # A soft puff that swells and thins out.
    "smoke-puff": {"duration": 0.3, "count": 20, "life": 1.0, "life_var": 0.3, "angle": 90, "spread": 60,
                   "speed": 40, "speed_var": 20, "gravity": [0, 30], "area": [10, 10], "size": 60, "size_var": 20,
                   "end_size": 120, "alpha": 0.6, "blend": "alpha", "texture": "puff", "colors": ["cream", "white"]},
    # Paper bits thrown up that tumble down.
    "confetti": {"duration": 0.2, "count": 80, "life": 2.0, "life_var": 0.5, "angle": 90, "spread": 40,
                 "speed": 380, "speed_var": 110, "gravity": [0, -420], "size": 18, "size_var": 4, "end_size": -1,
                 "spin": [0, 720], "spin_var": 180, "blend": "alpha", "texture": "confetti",
                 "colors": ["strawberry", "mint", "sky", "butter", "grape"]},
}
EFFECT_KEYS = set().union(*KINDS.values()) | {"kind", "fade_to", "about"}


class EffectError(DescriptionError):
    """A description that cannot be built; the message says where and why."""


# ----------------------------------------------------------------------------------------------
# Textures: white pictures, premultiplied by nothing (the engine premultiplies on load); the
# particles' colours tint them.

def _grid():
    import numpy as np

    c = (np.arange(TEXTURE_SIZE, dtype=np.float64) + 0.5) / (TEXTURE_SIZE / 2) - 1.0
    return np.meshgrid(c, c)


def _smooth(edge):
    import numpy as np

    edge = np.clip(edge, 0.0, 1.0)
    return edge * edge * (3.0 - 2.0 * edge)


def _alpha_texture(alpha):
    import numpy as np
    from PIL import Image

    a = np.clip(np.round(alpha * 255.0), 0, 255).astype(np.uint8)
    rgba = np.dstack([np.full_like(a, 255)] * 3 + [a])
    return Image.fromarray(rgba, "RGBA")


def texture_image(kind):
    import numpy as np

    x, y = _grid()
    r = np.sqrt(x * x + y * y)
    if kind == "dot":
        return _alpha_texture(_smooth(1.0 - r))
    if kind == "spark":
        # A hot core in a soft glow.
        return _alpha_texture(np.maximum(_smooth(1.0 - r / 0.35), 0.55 * np.exp(-(r / 0.45) ** 2) * (r < 1)))
    if kind == "puff":
        return _alpha_texture(np.exp(-(r / 0.5) ** 2) * _smooth((1.0 - r) / 0.2))
    if kind == "sparkle":
        # Four thin rays and a small glow.
        rays = np.maximum(np.exp(-np.abs(x) / 0.06) * _smooth(1.0 - np.abs(y)),
                          np.exp(-np.abs(y) / 0.06) * _smooth(1.0 - np.abs(x)))
        return _alpha_texture(np.clip(rays + 0.6 * np.exp(-(r / 0.25) ** 2), 0.0, 1.0))
    if kind == "bubble":
        ring = np.exp(-((r - 0.82) / 0.09) ** 2)
        shine = 0.9 * np.exp(-(((x + 0.35) / 0.18) ** 2 + ((y + 0.35) / 0.12) ** 2))
        return _alpha_texture(np.clip(ring + shine + 0.12 * (r < 0.82), 0.0, 1.0) * (r < 1))
    if kind in ("star", "confetti"):
        from tools.art import painter

        canvas = painter.Canvas(TEXTURE_SIZE, TEXTURE_SIZE)
        half = TEXTURE_SIZE / 2
        if kind == "star":
            geometry = painter.star(half, half + 2, half - 4, inner=0.5, round=4)
        else:
            geometry = painter.rounded_rect(half - 22, half - 13, 44, 26, 6)
        canvas.shape(geometry, fill="white", outline=0)
        return canvas.to_image()
    raise EffectError(f"unknown texture '{kind}' ({', '.join(TEXTURES)})")


# ----------------------------------------------------------------------------------------------
# Emitters

def _number(desc, key, context):
    value = desc[key]
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise EffectError(f"{context}.{key}: expected a number, not {value!r}")
    return float(value)


def _pair(desc, key, context):
    value = desc[key]
    if (not isinstance(value, (list, tuple)) or len(value) != 2
            or not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)):
        raise EffectError(f"{context}.{key}: expected [x, y], not {value!r}")
    return float(value[0]), float(value[1])


def _colors(desc, context):
    from tools.art import painter

    names = desc["colors"]
    if isinstance(names, str):
        names = [names]
    if not isinstance(names, list) or not names:
        raise EffectError(f"{context}.colors: expected a list of palette colours")
    try:
        rgba = [painter.color(name) for name in names]
    except painter.ArtError as error:
        raise EffectError(f"{context}.colors: {error}") from None
    mean = [sum(c[i] for c in rgba) / len(rgba) for i in range(4)]
    spread = [(max(c[i] for c in rgba) - min(c[i] for c in rgba)) / 2 for i in range(4)]
    fade = desc.get("fade_to")
    if fade is None:
        end = mean[:3] + [0.0]
    else:
        try:
            end = list(painter.color(fade))
        except painter.ArtError as error:
            raise EffectError(f"{context}.fade_to: {error}") from None
    return mean, spread, end


def emitter(name, effect, folder_context):
    """The plist dictionary of one effect, and the texture kind it uses."""
    context = f"{folder_context}: effects.{name}"
    if not isinstance(effect, dict):
        raise EffectError(f"{context}: an effect is an object with a 'kind'")
    kind = effect.get("kind")
    if kind not in KINDS:
        raise EffectError(f"{context}.kind: expected one of {', '.join(KINDS)}, not {kind!r}")
    unknown = set(effect) - EFFECT_KEYS
    if unknown:
        raise EffectError(f"{context}: unknown keys {sorted(unknown)}")
    desc = dict(KINDS[kind])
    desc.update(effect)

    count = _number(desc, "count", context)
    if count < 1 or count != int(count) or count > 10000:
        raise EffectError(f"{context}.count: expected a whole number from 1 to 10000")
    life = _number(desc, "life", context)
    if life <= 0:
        raise EffectError(f"{context}.life: expected seconds above 0")
    duration = _number(desc, "duration", context)
    if duration <= 0 and duration != -1:
        raise EffectError(f"{context}.duration: expected seconds above 0, or -1 for endless")
    rate = _number(desc, "rate", context) if "rate" in desc else count / (duration if 0 < duration < life else life)
    blend = desc["blend"]
    if blend not in BLENDS:
        raise EffectError(f"{context}.blend: expected additive or alpha, not {blend!r}")
    mean, spread, end = _colors(desc, context)
    alpha = _number(desc, "alpha", context) if "alpha" in desc else mean[3]
    gravity = _pair(desc, "gravity", context)
    area = _pair(desc, "area", context) if "area" in desc else (0.0, 0.0)
    spin = _pair(desc, "spin", context) if "spin" in desc else (0.0, 0.0)
    spin_var = _number(desc, "spin_var", context) if "spin_var" in desc else 0.0

    def get(key, default=0.0):
        return _number(desc, key, context) if key in desc else default

    texture = desc["texture"]
    if texture not in TEXTURES:
        raise EffectError(f"{context}.texture: expected one of {', '.join(TEXTURES)}, not {texture!r}")
    d = {
        "emitterType": 0,
        "duration": duration,
        "maxParticles": int(count),
        "emissionRate": round(rate, 4),
        "particleLifespan": life,
        "particleLifespanVariance": get("life_var"),
        "angle": get("angle", 90.0),
        "angleVariance": get("spread"),
        "speed": get("speed"),
        "speedVariance": get("speed_var"),
        "gravityx": gravity[0],
        "gravityy": gravity[1],
        "radialAcceleration": get("radial"),
        "radialAccelVariance": 0.0,
        "tangentialAcceleration": get("tangential"),
        "tangentialAccelVariance": 0.0,
        "sourcePositionx": 0.0,
        "sourcePositiony": 0.0,
        "sourcePositionVariancex": area[0],
        "sourcePositionVariancey": area[1],
        "startParticleSize": get("size"),
        "startParticleSizeVariance": get("size_var"),
        "finishParticleSize": get("end_size", -1.0),
        "finishParticleSizeVariance": 0.0,
        "rotationStart": spin[0],
        "rotationStartVariance": spin_var,
        "rotationEnd": spin[1],
        "rotationEndVariance": spin_var,
        "maxRadius": 0.0,
        "maxRadiusVariance": 0.0,
        "minRadius": 0.0,
        "minRadiusVariance": 0.0,
        "rotatePerSecond": 0.0,
        "rotatePerSecondVariance": 0.0,
        "blendFuncSource": BLENDS[blend][0],
        "blendFuncDestination": BLENDS[blend][1],
        "textureFileName": f"particle_{texture}.png",
    }
    for prefix, values in (("startColor", mean[:3] + [alpha]), ("startColorVariance", spread[:3] + [0.0]),
                           ("finishColor", end), ("finishColorVariance", spread[:3] + [0.0])):
        for channel, value in zip(("Red", "Green", "Blue", "Alpha"), values):
            d[prefix + channel] = round(float(value), 4)
    return d, texture


def safe_folder(folder, context):
    if not isinstance(folder, str) or not folder or folder.startswith("/") or ".." in folder.split("/"):
        raise EffectError(f"{context}.folder: expected a folder inside Resources/, not {folder!r}")
    return folder


def build(filename, out_root=DEFAULT_OUT):
    """Writes every effect of the description; returns the written paths."""
    ensure_pillow_and_numpy()
    from tools.art import painter

    description = load_description(filename, "EFFECTS", EffectError)
    if not isinstance(description, dict) or not isinstance(description.get("effects"), dict):
        raise EffectError(f"{filename}: expected {{'folder': ..., 'effects': {{name: effect}}}}")
    folder = os.path.join(out_root, safe_folder(description.get("folder"), filename))
    written = []
    textures = set()
    for name, effect in description["effects"].items():
        if not isinstance(name, str) or not name or "/" in name or name.startswith("."):
            raise EffectError(f"{filename}: effect name {name!r} must be a plain file name")
        plist, texture = emitter(name, effect, filename)
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, name + ".plist")
        with open(target, "wb") as f:
            plistlib.dump(plist, f, fmt=plistlib.FMT_XML, sort_keys=True)
        written.append(target)
        textures.add(texture)
    for texture in sorted(textures):
        target = os.path.join(folder, f"particle_{texture}.png")
        painter.save_png(texture_image(texture), target)
        written.append(target)
    return written


def main(argv):
    return run(argv, build, "particles", "Build particle effects (plist + texture) from descriptions.", DEFAULT_OUT)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
