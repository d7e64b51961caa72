"""What the ten ingredient skeletons share: bones, slots, the touch box and the nine animations.

Each ingredient stands on its origin (the middle of its base) so it rests exactly where the station
puts it. Bones: root > body (the whole container) > effect (where the pour comes out; the sugar
shaker adds effect01 and effect02 for its other holes) > stream (hangs straight down from the
mouth whatever the tilt). Slot "001" on the body holds the bounding box "001" that outlines it.

Animations (the names of Config/SkMaterial.json's rows):
- "idle" (1.0 s): stands and breathes once.
- "remind_take_up" (1.0 s, looped by the station): hops and wiggles: "pick me up".
- "take_up" (0.4 s): a little tilt in the hand.
- "effect_take_up" (0.3 s): pops up as the finger takes it.
- "effect_put_down" / "effect_on_bowl" (0.3 s): squashes as it lands.
- "remind_on_bowl" (0.5 s, twice): leans towards the bowl: "tap me".
- "pour": tips over the bowl to the left, holds while it pours, stands up again. Its "sound" event
  carries the ingredient's sound id; its "effect" events name the particle file of the pour.
"""

def box(width, height, margin=8):
    """The touch outline: the body's rectangle with a little margin, from the base up."""
    w = width / 2 + margin
    return {"box": [[-w, -margin], [w, -margin], [w, height + margin], [-w, height + margin]]}


def shadow_part(width):
    return {"size": [width + 20, 26], "shapes": [
        {"ellipse": [(width + 20) / 2, 13, (width + 10) / 2, 9], "fill": "ink 18%", "style": "flat"},
    ]}


def stream_part(colour, length=150):
    """A falling ribbon of liquid, hanging down from its top middle."""
    return {"size": [26, length], "shapes": [
        {"rect": [5, 0, 16, length - 6], "radius": 8, "fill": colour, "outline": 2.5},
        {"line": [[10, 8], [10, length - 30]], "width": 3, "fill": "white 55%", "style": "flat"},
    ]}


def squash(time, amount=0.1):
    """Land: wide and flat, then back."""
    return [[0, 1, 1, "ease-out"], [time * 0.35, 1 + amount, 1 - amount, "ease"], [time, 1, 1]]


def pour_animation(pour_seconds, angle, lift, sound, effect, effect_times, stream):
    """Tip over to the left (counter-clockwise), hold, stand up again by the end."""
    tip = 0.4
    back = max(pour_seconds - 0.45, tip + 0.1)
    animation = {
        "bones": {"body": {
            "rotate": [[0, 0, "ease"], [tip, angle, "stepped"], [back, angle, "ease"], [pour_seconds, 0]],
            "translate": [[0, 0, 0, "ease"], [tip, -10, lift, "stepped"], [back, -10, lift, "ease"],
                          [pour_seconds, 0, 0]],
        }},
        "events": [[0.3, "sound", {"int": sound}]],
    }
    if effect:
        animation["events"] += [[t, "effect", {"string": effect}] for t in effect_times]
    if stream:
        animation["slots"] = {"stream": {
            "attachment": [[0, None], [tip, "stream"], [back, None]],
            "color": [[0, "ffffff00", "stepped"], [tip, "ffffff00", "ease"], [tip + 0.2, "ffffffff", "stepped"],
                      [back - 0.2, "ffffffff", "ease"], [back, "ffffff00"]],
        }}
    return animation


def ingredient(name, body, width, height, sound, pour_seconds, mouth, angle=105, lift=None, effect=None,
               effect_times=(0.45, 1.5), extra_effect_bones=(), stream=None, extra_parts=None, extra_slots=(),
               extra_bones=(), extra_animation_keys=None, about=""):
    """The skeleton description of one ingredient.

    body: the body's part (painted y down); width, height: its size in units; mouth: (x, y) of the
    pour's exit on the body, skeleton units from the base middle; stream: the liquid colour, or None.
    """
    lift = height * 0.55 if lift is None else lift
    parts = {"body": body, "shadow": shadow_part(width)}
    if stream:
        parts["stream"] = stream_part(stream)
    parts.update(extra_parts or {})

    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "effect", "parent": "body", "x": mouth[0], "y": mouth[1]}]
    bones += [{"name": bone, "parent": "body", "x": x, "y": y} for bone, x, y in extra_effect_bones]
    bones += [{"name": "stream", "parent": "effect", "transform": "onlyTranslation"}]
    bones += list(extra_bones)

    slots = [{"name": "shadow", "bone": "root", "attachment": "shadow"},
             {"name": "stream", "bone": "stream"},
             {"name": "body", "bone": "body", "attachment": "body"}]
    slots += list(extra_slots)
    slots += [{"name": "001", "bone": "body", "attachment": "001"}]

    attachments = {
        "shadow": {"shadow": {"part": "shadow", "y": 2}},
        "body": {"body": {"part": "body", "y": height / 2}},
        "001": {"001": box(width, height)},
    }
    if stream:
        attachments["stream"] = {"stream": {"part": "stream", "y": -75}}
    for slot in extra_slots:
        if "attachment" in slot and slot["attachment"] in (extra_parts or {}):
            attachments.setdefault(slot["name"], {})[slot["attachment"]] = {"part": slot["attachment"]}

    hop = {"translate": [[0, 0, 0, "ease-out"], [0.22, 0, 26, "ease-in"], [0.44, 0, 0, "stepped"], [1.0, 0, 0]],
           "scale": [[0, 1, 1, "stepped"], [0.44, 1, 1, "ease-out"], [0.52, 1.1, 0.9, "ease"], [0.7, 1, 1]],
           "rotate": [[0, 0, "ease"], [0.11, 6, "ease"], [0.33, -6, "ease"], [0.44, 0]]}
    animations = {
        "idle": {"bones": {"body": {"scale": [[0, 1, 1, "ease"], [0.5, 1.02, 0.98, "ease"], [1.0, 1, 1]]}}},
        "remind_take_up": {"bones": {"body": hop}},
        "take_up": {"bones": {"body": {"rotate": [[0, 0, "ease"], [0.2, -6, "ease"], [0.4, 0]]}}},
        "effect_take_up": {"bones": {"body": {"scale": [[0, 1, 1, "ease-out"], [0.12, 1.12, 1.12, "ease"],
                                                        [0.3, 1, 1]]}}},
        "effect_put_down": {"bones": {"body": {"scale": squash(0.3)}}},
        "effect_on_bowl": {"bones": {"body": {"scale": squash(0.3, 0.08)}}},
        "remind_on_bowl": {"bones": {"body": {"rotate": [[0, 0, "ease"], [0.2, 14, "ease"], [0.5, 0]]}}},
        "pour": pour_animation(pour_seconds, angle, lift, sound, effect, effect_times, stream),
    }
    for animation, keys in (extra_animation_keys or {}).items():
        for section, timelines in keys.items():
            animations[animation].setdefault(section, {}).update(timelines)

    events = {"sound": {"int": 0}}
    if effect:
        events["effect"] = {"string": ""}
    return {"name": name, "folder": "Ani", "about": about, "parts": parts, "bones": bones, "slots": slots,
            "attachments": attachments, "events": events, "animations": animations}

