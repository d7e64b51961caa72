#!/usr/bin/env python3
"""Builds a skeleton from a small description: the parts painted in the house look and packed into
one atlas page, the text atlas, and the skeleton JSON the engine's skeleton runtime reads.

    python3 -m tools.skeleton.build_skeleton tools/skeleton/skeletons/cupcake.json [more ...] [--out DIR]

writes <out>/<folder>/<name>.png, <name>.atlas and <name>.json (out defaults to Resources/). The same
description always gives the same bytes. The format is described in tools/skeleton/README.md.
"""

import json
import math
import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.skeleton.build_skeleton DESCRIPTION [...]")
from tools.art.descriptions import load_description as load_shared_description  # noqa: E402
from tools.art.pyenv import ensure_pillow_and_numpy  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))

DEFAULT_OUT = os.path.join(REPO, "Resources")
FORMAT_VERSION = "3.7.94"  # the JSON layout written: skins as an object, curves as four numbers

TOP_KEYS = {"name", "folder", "about", "colors", "defaults", "scale", "padding", "parts", "bones", "slots",
            "attachments", "events", "animations"}
BONE_KEYS = {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY", "shearX", "shearY", "transform"}
SLOT_KEYS = {"name", "bone", "attachment", "color", "blend"}
REGION_KEYS = {"part", "x", "y", "rotation", "scale", "color"}
BOX_KEYS = {"box"}
EVENT_KEYS = {"int", "float", "string"}
BONE_TIMELINES = {"rotate": 1, "translate": 2, "scale": 2, "shear": 2}
# Named eases: cubic Bezier control points between two keys.
CURVES = {
    "ease": [0.42, 0.0, 0.58, 1.0],
    "ease-in": [0.42, 0.0, 1.0, 1.0],
    "ease-out": [0.0, 0.0, 0.58, 1.0],
    "overshoot": [0.34, 1.56, 0.64, 1.0],
}


class SkeletonError(Exception):
    """A description that cannot be built; the message says what and where."""


def _fail(context, message):
    raise SkeletonError(f"{context}: {message}")


def _number(value, context):
    if not isinstance(value, (int, float)) or isinstance(value, bool) or not math.isfinite(value):
        _fail(context, f"expected a number, got {value!r}")
    return value


def _tidy(value):
    """Rounds to 4 decimals and writes whole numbers without a fraction, so the JSON reads well."""
    value = round(float(value), 4)
    return int(value) if value == int(value) else value


def _check_keys(item, allowed, context):
    if not isinstance(item, dict):
        _fail(context, "expected an object")
    unknown = set(item) - allowed
    if unknown:
        _fail(context, f"unknown keys {sorted(unknown)}; allowed: {sorted(allowed)}")


def _color(value, context):
    text = value.lstrip("#") if isinstance(value, str) else ""
    if len(text) == 6:
        text += "ff"
    if len(text) != 8 or any(c not in "0123456789abcdefABCDEF" for c in text):
        _fail(context, f"a colour is \"rrggbb\" or \"rrggbbaa\", got {value!r}")
    return text.lower()


def _unique_name(item, taken, kind, context):
    name = item.get("name")
    if not isinstance(name, str) or not name or name in taken:
        _fail(context, f"every {kind} needs its own name, got {name!r}")
    return name


def _curve(value, context):
    if value in (None, "linear"):
        return None
    if value == "stepped":
        return "stepped"
    if isinstance(value, str) and value in CURVES:
        return CURVES[value]
    if isinstance(value, list) and len(value) == 4:
        return [_tidy(_number(v, context)) for v in value]
    _fail(context, f"a curve is linear, stepped, {', '.join(CURVES)} or [cx1, cy1, cx2, cy2]; got {value!r}")


class SkeletonBuilder:
    def __init__(self, description, source):
        _check_keys(description, TOP_KEYS, source)
        from tools.art import build as art_build

        self.art = art_build
        self.source = source
        self.d = description
        self.name = art_build.safe_relative(description.get("name", os.path.splitext(os.path.basename(source))[0]),
                                            f"{source}: name")
        if "/" in self.name:
            _fail(source, "the name is a file name without folders; use 'folder'")
        self.folder = art_build.safe_relative(description.get("folder", "Ani"), f"{source}: folder")
        self.scale = float(_number(description.get("scale", 1.0), f"{source}: scale"))
        self.padding = int(_number(description.get("padding", 2), f"{source}: padding"))
        self.bone_names = []
        self.slot_names = []
        self.attachment_names = {}
        self.event_names = set()

    # ----- pictures -----
    def paint_parts(self):
        parts = self.d.get("parts")
        if not isinstance(parts, dict) or not parts:
            _fail(self.source, "'parts' names at least one picture")
        painter = self.art.SetBuilder({"colors": self.d.get("colors") or {}, "defaults": self.d.get("defaults") or {},
                                       "scale": self.scale, "pictures": parts}, self.source)
        images = {}
        for name, desc in parts.items():
            context = f"{self.source}: parts.{name}"
            self.art.safe_relative(name, context)
            if isinstance(desc, dict) and "file" in desc:
                images[name] = self.load_part_file(desc, context)
            else:
                try:
                    images[name] = painter.draw_picture(name, desc)
                except self.art.SetError as error:
                    raise SkeletonError(str(error)) from None
        return images

    def load_part_file(self, desc, context):
        from PIL import Image

        _check_keys(desc, {"file"}, context)
        path = os.path.join(os.path.dirname(os.path.abspath(self.source)), desc["file"])
        try:
            return Image.open(path).convert("RGBA")
        except OSError as error:
            _fail(context, f"cannot read {desc['file']!r}: {error}")

    def pack(self, images):
        from tools.art.pack_sheet import PackError, pack

        try:
            sheet, plist = pack(sorted(images.items()), trim=True, padding=self.padding,
                                texture_file_name=self.name + ".png")
        except PackError as error:
            _fail(self.source, str(error))
        regions = {}
        for name, frame in plist["frames"].items():
            x, y, w, h = _ints(frame["frame"])
            left, top, _, _ = _ints(frame["sourceColorRect"])
            sw, sh = _ints(frame["sourceSize"])
            # The atlas measures the kept part's offset from the picture's bottom-left, y up.
            regions[name] = {"xy": (x, y), "size": (w, h), "orig": (sw, sh), "offset": (left, sh - top - h)}
        return sheet, regions

    def atlas_text(self, sheet, regions):
        lines = ["", f"{self.name}.png", f"size: {sheet.width},{sheet.height}", "format: RGBA8888",
                 "filter: Linear,Linear", "repeat: none"]
        for name in sorted(regions):
            r = regions[name]
            lines += [name, "  rotate: false", "  xy: %d, %d" % r["xy"], "  size: %d, %d" % r["size"],
                      "  orig: %d, %d" % r["orig"], "  offset: %d, %d" % r["offset"], "  index: -1"]
        return "\n".join(lines) + "\n"

    # ----- setup pose -----
    def bones(self):
        bones = self.d.get("bones")
        if not isinstance(bones, list) or not bones:
            _fail(self.source, "'bones' lists at least the root bone")
        out = []
        for index, bone in enumerate(bones):
            context = f"{self.source}: bones[{index}]"
            _check_keys(bone, BONE_KEYS, context)
            name = _unique_name(bone, self.bone_names, "bone", context)
            if (index > 0 or "parent" in bone) and bone.get("parent") not in self.bone_names:
                _fail(context, f"parent {bone.get('parent')!r} must be a bone listed before '{name}'")
            item = {"name": name}
            if "parent" in bone:
                item["parent"] = bone["parent"]
            for key in ("length", "x", "y", "rotation", "scaleX", "scaleY", "shearX", "shearY"):
                if key in bone:
                    item[key] = _tidy(_number(bone[key], f"{context}.{key}"))
            if "transform" in bone:
                if bone["transform"] not in ("normal", "onlyTranslation"):
                    _fail(context, "transform is 'normal' or 'onlyTranslation'")
                item["transform"] = bone["transform"]
            self.bone_names.append(name)
            out.append(item)
        return out

    def slots(self):
        slots = self.d.get("slots") or []
        out = []
        for index, slot in enumerate(slots):
            context = f"{self.source}: slots[{index}]"
            _check_keys(slot, SLOT_KEYS, context)
            name = _unique_name(slot, self.slot_names, "slot", context)
            if slot.get("bone") not in self.bone_names:
                _fail(context, f"bone {slot.get('bone')!r} does not exist")
            item = {"name": name, "bone": slot["bone"]}
            if "color" in slot:
                item["color"] = _color(slot["color"], context)
            if "attachment" in slot:
                item["attachment"] = slot["attachment"]
            if "blend" in slot:
                if slot["blend"] not in ("normal", "additive", "multiply", "screen"):
                    _fail(context, "blend is normal, additive, multiply or screen")
                item["blend"] = slot["blend"]
            self.slot_names.append(name)
            out.append(item)
        return out

    def skin(self, images):
        attachments = self.d.get("attachments") or {}
        _check_keys(attachments, set(self.slot_names), f"{self.source}: attachments (keys are slot names)")
        skin = {}
        for slot_name in self.slot_names:
            entries = attachments.get(slot_name) or {}
            if not isinstance(entries, dict):
                _fail(f"{self.source}: attachments.{slot_name}", "expected an object of attachments")
            skin_slot = {}
            for attachment_name, desc in entries.items():
                context = f"{self.source}: attachments.{slot_name}.{attachment_name}"
                skin_slot[attachment_name] = self.attachment(desc, images, context)
            if skin_slot:
                skin[slot_name] = skin_slot
            self.attachment_names[slot_name] = set(skin_slot)
        for index, slot in enumerate(self.d.get("slots") or []):
            if "attachment" in slot and slot["attachment"] not in self.attachment_names[slot["name"]]:
                _fail(f"{self.source}: slots[{index}]", f"attachment {slot['attachment']!r} is not described")
        return {"default": skin}

    def attachment(self, desc, images, context):
        if isinstance(desc, dict) and "box" in desc:
            _check_keys(desc, BOX_KEYS, context)
            points = desc["box"]
            if not isinstance(points, list) or len(points) < 3:
                _fail(context, "a box needs at least three points [x, y]")
            vertices = []
            for point in points:
                if not isinstance(point, list) or len(point) != 2:
                    _fail(context, f"a box point is [x, y], got {point!r}")
                vertices += [_tidy(_number(v, context)) for v in point]
            return {"type": "boundingbox", "vertexCount": len(points), "vertices": vertices}
        _check_keys(desc, REGION_KEYS, context)
        part = desc.get("part")
        if part not in images:
            _fail(context, f"part {part!r} is not among the parts")
        image = images[part]
        item = {"path": part}
        for key in ("x", "y", "rotation"):
            if key in desc:
                item[key] = _tidy(_number(desc[key], f"{context}.{key}"))
        scale = desc.get("scale", 1)
        if isinstance(scale, list) and len(scale) == 2:
            sx, sy = scale
        elif isinstance(scale, list):
            _fail(context, f"'scale' is one number or [sx, sy], got {scale!r}")
        else:
            sx = sy = scale
        if (sx, sy) != (1, 1):
            item["scaleX"] = _tidy(_number(sx, f"{context}.scale"))
            item["scaleY"] = _tidy(_number(sy, f"{context}.scale"))
        if "color" in desc:
            item["color"] = _color(desc["color"], context)
        # Sizes are in design units; a part painted at a higher scale has more pixels per unit.
        item["width"] = _tidy(image.width / self.scale)
        item["height"] = _tidy(image.height / self.scale)
        return item

    def events(self):
        events = self.d.get("events") or {}
        out = {}
        for name, desc in events.items():
            context = f"{self.source}: events.{name}"
            _check_keys(desc or {}, EVENT_KEYS, context)
            out[name] = self.event_values(desc or {}, context)
            self.event_names.add(name)
        return out

    @staticmethod
    def event_values(desc, context):
        item = {}
        if "int" in desc:
            if not isinstance(desc["int"], int) or isinstance(desc["int"], bool):
                _fail(context, "'int' is a whole number")
            item["int"] = desc["int"]
        if "float" in desc:
            item["float"] = _tidy(_number(desc["float"], context))
        if "string" in desc:
            if not isinstance(desc["string"], str):
                _fail(context, "'string' is a string")
            item["string"] = desc["string"]
        return item

    # ----- animations -----
    def animations(self):
        animations = self.d.get("animations") or {}
        return {name: self.animation(desc, f"{self.source}: animations.{name}") for name, desc in animations.items()}

    def animation(self, desc, context):
        _check_keys(desc, {"bones", "slots", "events"}, context)
        out = {}
        bones = desc.get("bones") or {}
        _check_keys(bones, set(self.bone_names), f"{context}.bones (keys are bone names)")
        if bones:
            out["bones"] = {bone: self.bone_timelines(timelines, f"{context}.bones.{bone}")
                            for bone, timelines in bones.items()}
        slots = desc.get("slots") or {}
        _check_keys(slots, set(self.slot_names), f"{context}.slots (keys are slot names)")
        if slots:
            out["slots"] = {slot: self.slot_timelines(slot, timelines, f"{context}.slots.{slot}")
                            for slot, timelines in slots.items()}
        if desc.get("events"):
            out["events"] = [self.event_key(key, f"{context}.events[{i}]") for i, key in enumerate(desc["events"])]
        return out

    def bone_timelines(self, timelines, context):
        _check_keys(timelines, set(BONE_TIMELINES), context)
        out = {}
        for kind, keys in timelines.items():
            count = BONE_TIMELINES[kind]
            frames = []
            for i, key in enumerate(self.sorted_keys(keys, f"{context}.{kind}")):
                key_context = f"{context}.{kind}[{i}]"
                if len(key) not in (1 + count, 2 + count):
                    _fail(key_context, f"a {kind} key is [time, {'angle' if count == 1 else 'x, y'}(, curve)]")
                frame = {"time": _tidy(key[0])}
                names = ["angle"] if count == 1 else ["x", "y"]
                for name, value in zip(names, key[1:1 + count]):
                    frame[name] = _tidy(_number(value, key_context))
                self.put_curve(frame, key[1 + count] if len(key) == 2 + count else None, key_context)
                frames.append(frame)
            out[kind] = frames
        return out

    def slot_timelines(self, slot, timelines, context):
        _check_keys(timelines, {"attachment", "color"}, context)
        out = {}
        if "attachment" in timelines:
            frames = []
            for i, key in enumerate(self.sorted_keys(timelines["attachment"], f"{context}.attachment")):
                key_context = f"{context}.attachment[{i}]"
                if len(key) != 2 or (key[1] is not None and key[1] not in self.attachment_names[slot]):
                    _fail(key_context, f"an attachment key is [time, name or null] naming one of "
                                       f"{sorted(self.attachment_names[slot])}")
                frames.append({"time": _tidy(key[0]), "name": key[1]})
            out["attachment"] = frames
        if "color" in timelines:
            frames = []
            for i, key in enumerate(self.sorted_keys(timelines["color"], f"{context}.color")):
                key_context = f"{context}.color[{i}]"
                if len(key) not in (2, 3):
                    _fail(key_context, "a colour key is [time, \"rrggbbaa\"(, curve)]")
                frame = {"time": _tidy(key[0]), "color": _color(key[1], key_context)}
                self.put_curve(frame, key[2] if len(key) == 3 else None, key_context)
                frames.append(frame)
            out["color"] = frames
        return out

    def event_key(self, key, context):
        if not isinstance(key, list) or len(key) not in (2, 3) or key[1] not in self.event_names:
            _fail(context, f"an event key is [time, name(, {{int, float, string}})] naming one of "
                           f"{sorted(self.event_names)}")
        item = {"time": _tidy(self.key_time(key[0], context)), "name": key[1]}
        if len(key) == 3:
            _check_keys(key[2], EVENT_KEYS, context)
            item.update(self.event_values(key[2], context))
        return item

    @staticmethod
    def key_time(value, context):
        value = _number(value, context)
        if value < 0:
            _fail(context, "key times are seconds from 0")
        return value

    def sorted_keys(self, keys, context):
        if not isinstance(keys, list) or not keys or not all(isinstance(k, list) and k for k in keys):
            _fail(context, "expected a list of keys [time, ...]")
        for k in keys:
            self.key_time(k[0], context)
        return sorted(keys, key=lambda k: k[0])

    @staticmethod
    def put_curve(frame, value, context):
        curve = _curve(value, context)
        if curve is not None:
            frame["curve"] = curve

    # ----- everything -----
    def build(self, out_root):
        images = self.paint_parts()
        sheet, regions = self.pack(images)
        skeleton = {
            "skeleton": {"spine": FORMAT_VERSION, "images": "./"},
            "bones": self.bones(),
            "slots": self.slots(),
        }
        skeleton["skins"] = self.skin(images)
        skeleton["events"] = self.events()
        skeleton["animations"] = self.animations()
        if not skeleton["events"]:
            del skeleton["events"]

        base = os.path.join(out_root, self.folder, self.name)
        from tools.art.painter import save_png

        save_png(sheet, base + ".png")
        with open(base + ".atlas", "w", encoding="utf-8", newline="\n") as f:
            f.write(self.atlas_text(sheet, regions))
        with open(base + ".json", "w", encoding="utf-8", newline="\n") as f:
            json.dump(skeleton, f, indent=1, ensure_ascii=False)
            f.write("\n")
        return [base + ".png", base + ".atlas", base + ".json"]


def _ints(text):
    """The whole numbers of a sheet plist value such as "{{2,4},{30,40}}"."""
    return tuple(int(v) for v in text.replace("{", " ").replace("}", " ").replace(",", " ").split())


def load_description(filename):
    return load_shared_description(filename, "SKELETON", SkeletonError)


def build_skeleton(filename, out_root=DEFAULT_OUT):
    return SkeletonBuilder(load_description(filename), filename).build(out_root)


def main(argv):
    import argparse

    parser = argparse.ArgumentParser(description="Build skeletons (atlas page, .atlas, .json) from descriptions.")
    parser.add_argument("descriptions", nargs="+", help="description files (.json, or .py defining SKELETON)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output root (default: Resources/)")
    args = parser.parse_args(argv)
    ensure_pillow_and_numpy()
    try:
        for filename in args.descriptions:
            for path in build_skeleton(filename, args.out):
                print(os.path.relpath(path, REPO) if path.startswith(REPO) else path)
    except (SkeletonError, ValueError) as error:
        print(f"build_skeleton: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
