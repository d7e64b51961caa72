"""What the two stirring tools share: a tool stands on its origin's bone "tool", plays "stand"
(resting on the table: settles once) and "naqi" (held: wobbles in the hand, looped), and carries
two bounding boxes: "001" in slot "001" outlines the resting tool, "002" in slot "002" the held
one, a little larger so a moving finger keeps it.
"""


def box(left, bottom, right, top):
    return {"box": [[left, bottom], [right, bottom], [right, top], [left, top]]}


def tool(name, parts, slots, attachments, rest_box, held_box, naqi, extra_bones=(), about=""):
    """The skeleton description: parts and their slots (drawn in order, on bone "tool" unless they
    say otherwise), the two outlines as (left, bottom, right, top) and the held animation's keys."""
    bones = [{"name": "root"}, {"name": "tool", "parent": "root"}] + list(extra_bones)
    slots = list(slots) + [{"name": "001", "bone": "tool", "attachment": "001"},
                           {"name": "002", "bone": "tool", "attachment": "002"}]
    attachments = dict(attachments)
    attachments["001"] = {"001": box(*rest_box)}
    attachments["002"] = {"002": box(*held_box)}
    animations = {
        # Starts from the setup pose, so the resting outline is the drawn one.
        "stand": {"bones": {"tool": {"rotate": [[0, 0, "ease"], [0.1, 4, "ease"], [0.2, -3, "ease"], [0.3, 0]],
                                     "scale": [[0, 1, 1, "ease"], [0.15, 1.04, 0.96, "ease"], [0.3, 1, 1]]}}},
        "naqi": naqi,
    }
    return {"name": name, "folder": "Ani", "about": about, "parts": parts, "bones": bones, "slots": slots,
            "attachments": attachments, "animations": animations}
