#!/usr/bin/env python3
"""Builds a set of pictures from its description into Resources/.

    python3 -m tools.art.build tools/art/sets/gallery.json [more sets ...] [--out DIR]

A set is a JSON file, or a Python file defining SET (the same structure; a picture may then also
carry "draw": a function taking the Canvas). The format is described in tools/art/README.md.
"""

import os
import sys

if not __package__:
    sys.exit("run from the repository root: python3 -m tools.art.build SET [...]")
from .descriptions import load_description  # noqa: E402
from .pyenv import ensure_pillow_and_numpy  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_OUT = os.path.join(REPO, "Resources")

SHAPE_KINDS = ("rect", "circle", "ellipse", "polygon", "star", "heart", "egg", "path", "line", "text", "group")
TRANSFORM_KEYS = {"move", "rotate", "scale", "origin", "flip", "repeat"}
STYLE_KEYS = {"fill", "outline", "outline_color", "highlight", "shade", "shadow", "width", "cut", "opacity",
              "style", "name"}
KIND_KEYS = {
    "rect": {"radius"},
    "circle": set(),
    "ellipse": set(),
    "polygon": {"round"},
    "star": {"points", "inner", "round"},
    "heart": set(),
    "egg": set(),
    "path": set(),
    "line": set(),
    "text": {"at", "size", "bold", "anchor", "font"},
    "group": set(),
}
# Named looks: "body" is the main part of an object (outline, highlight, shade); "detail" a small
# part on it (outline only); "flat" a plain mark (no outline).
STYLES = {
    "body": {"highlight": True, "shade": True},
    "detail": {},
    "flat": {"outline": 0},
}


class SetError(Exception):
    pass


def _where(context, message):
    return SetError(f"{context}: {message}")


def _numbers(value, count, context, key):
    if (not isinstance(value, (list, tuple)) or len(value) != count
            or not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)):
        raise _where(context, f"'{key}' needs {count} numbers, got {value!r}")
    return [float(v) for v in value]


def _points(value, context, key, minimum):
    if not isinstance(value, (list, tuple)) or len(value) < minimum:
        raise _where(context, f"'{key}' needs at least {minimum} points [x, y]")
    return [_numbers(p, 2, context, key) for p in value]


def safe_relative(name, context):
    """A folder or picture name that stays inside the output folder: letters, digits, '_', '-', '.',
    and '/' between parts; no empty, '.' or '..' parts."""
    if not isinstance(name, str) or not name:
        raise _where(context, f"bad name {name!r}")
    allowed = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./")
    parts = name.split("/")
    if any(c not in allowed for c in name) or any(p in ("", ".", "..") for p in parts):
        raise _where(context, f"name '{name}' must be letters, digits, '_', '-', '.' and '/' "
                              "between parts, staying inside the output folder")
    return name


class SetBuilder:
    """Draws the pictures of one set description."""

    def __init__(self, description, source):
        from . import painter

        self.p = painter
        self.source = source
        if not isinstance(description, dict):
            raise SetError(f"{source}: a set is an object with 'pictures'")
        unknown = set(description) - {"folder", "colors", "scale", "defaults", "pictures", "sheets", "about"}
        if unknown:
            raise SetError(f"{source}: unknown keys {sorted(unknown)}")
        stem = os.path.splitext(os.path.basename(source))[0]
        self.folder = safe_relative(description.get("folder", stem), f"{source}: folder")
        self.colors = dict(description.get("colors") or {})
        for key in self.colors:
            try:
                painter.color(key, self.colors)
            except painter.ArtError as error:
                raise SetError(f"{source}: colors.{key}: {error}") from None
        self.scale = float(description.get("scale", 1.0))
        self.defaults = dict(description.get("defaults") or {})
        self.pictures = description.get("pictures")
        if not isinstance(self.pictures, dict) or not self.pictures:
            raise SetError(f"{source}: 'pictures' must name at least one picture")
        self.sheets = description.get("sheets") or {}

    # ----- pictures -----
    def draw_picture(self, name, desc):
        context = f"{self.source}: pictures.{name}"
        if not isinstance(desc, dict):
            raise _where(context, "a picture is an object with 'size' and 'shapes'")
        unknown = set(desc) - {"size", "shapes", "draw", "loose", "scale", "about", "jpeg"}
        if unknown:
            raise _where(context, f"unknown keys {sorted(unknown)}")
        width, height = _numbers(desc.get("size"), 2, context, "size")
        try:
            canvas = self.p.Canvas(width, height, scale=float(desc.get("scale", self.scale)), colors=self.colors)
            for index, shape in enumerate(desc.get("shapes", [])):
                self.draw_item(canvas, shape, self.p.IDENTITY, f"{context}.shapes[{index}]")
            if "draw" in desc:
                if not callable(desc["draw"]):
                    raise _where(context, "'draw' must be a function taking the canvas")
                desc["draw"](canvas)
        except self.p.ArtError as error:
            raise _where(context, str(error)) from None
        return canvas.to_image()

    def draw_item(self, canvas, item, matrix, context):
        if not isinstance(item, dict):
            raise _where(context, "a shape is an object such as {\"circle\": [x, y, r], \"fill\": \"mint\"}")
        kinds = [k for k in SHAPE_KINDS if k in item]
        if len(kinds) != 1:
            raise _where(context, f"name exactly one shape kind of {', '.join(SHAPE_KINDS)} (found {kinds or 'none'})")
        kind = kinds[0]
        unknown = set(item) - {kind} - TRANSFORM_KEYS - STYLE_KEYS - KIND_KEYS[kind]
        if unknown:
            raise _where(context, f"unknown keys {sorted(unknown)} for a {kind}")
        copies = item.get("repeat")
        if copies is None:
            copies = [[0, 0]]
        if not isinstance(copies, list) or not copies:
            raise _where(context, "'repeat' is a list of [dx, dy] or [dx, dy, degrees]")
        for copy in copies:
            if not isinstance(copy, (list, tuple)) or len(copy) not in (2, 3):
                raise _where(context, "'repeat' is a list of [dx, dy] or [dx, dy, degrees]")
            dx, dy = _numbers(copy[:2], 2, context, "repeat")
            local = self.item_matrix(item, kind, context)
            if len(copy) == 3:
                cx, cy = self.item_centre(item, kind, context)
                local = self.p.matrix_multiply(self.p.rotation(float(copy[2]), cx, cy), local)
            full = self.p.matrix_multiply(matrix, self.p.matrix_multiply(self.p.translation(dx, dy), local))
            if kind == "group":
                children = item["group"]
                if not isinstance(children, list):
                    raise _where(context, "'group' is a list of shapes")
                for index, child in enumerate(children):
                    self.draw_item(canvas, child, full, f"{context}.group[{index}]")
            elif kind == "text":
                self.draw_text(canvas, item, full, context)
            else:
                self.draw_shape(canvas, item, kind, full, context)

    def item_centre(self, item, kind, context):
        if "origin" in item:
            return _numbers(item["origin"], 2, context, "origin")
        if kind == "group":
            boxes = []
            for index, child in enumerate(item["group"]):
                if isinstance(child, dict) and "text" not in child:
                    child_kind = next((k for k in SHAPE_KINDS if k in child), None)
                    if child_kind and child_kind != "group":
                        boxes.append(self.geometry(child, child_kind, f"{context}.group[{index}]").bbox())
            if not boxes:
                return 0.0, 0.0
            return ((min(b[0] for b in boxes) + max(b[2] for b in boxes)) / 2,
                    (min(b[1] for b in boxes) + max(b[3] for b in boxes)) / 2)
        if kind == "text":
            return tuple(_numbers(item.get("at", [0, 0]), 2, context, "at"))
        x0, y0, x1, y1 = self.geometry(item, kind, context).bbox()
        return (x0 + x1) / 2, (y0 + y1) / 2

    def item_matrix(self, item, kind, context):
        p = self.p
        matrix = p.IDENTITY
        if not ({"rotate", "scale", "flip", "move"} & set(item)):
            return matrix
        cx, cy = self.item_centre(item, kind, context)
        if "flip" in item:
            flip = item["flip"]
            if flip not in ("h", "v", "hv"):
                raise _where(context, "'flip' is \"h\", \"v\" or \"hv\"")
            matrix = p.matrix_multiply(p.scaling(-1 if "h" in flip else 1, -1 if "v" in flip else 1, cx, cy), matrix)
        if "scale" in item:
            s = item["scale"]
            sx, sy = (float(s), float(s)) if isinstance(s, (int, float)) else _numbers(s, 2, context, "scale")
            matrix = p.matrix_multiply(p.scaling(sx, sy, cx, cy), matrix)
        if "rotate" in item:
            matrix = p.matrix_multiply(p.rotation(float(item["rotate"]), cx, cy), matrix)
        if "move" in item:
            matrix = p.matrix_multiply(p.translation(*_numbers(item["move"], 2, context, "move")), matrix)
        return matrix

    def geometry(self, item, kind, context):
        p = self.p
        value = item[kind]
        if kind == "rect":
            x, y, w, h = _numbers(value, 4, context, kind)
            return p.rounded_rect(x, y, w, h, item.get("radius", 0))
        if kind == "circle":
            return p.circle(*_numbers(value, 3, context, kind))
        if kind == "ellipse":
            return p.ellipse(*_numbers(value, 4, context, kind))
        if kind == "polygon":
            return p.polygon(_points(value, context, kind, 3), round=float(item.get("round", 0)))
        if kind == "star":
            cx, cy, r = _numbers(value, 3, context, kind)
            return p.star(cx, cy, r, points=int(item.get("points", 5)), inner=float(item.get("inner", 0.5)),
                          round=float(item.get("round", 0)))
        if kind == "heart":
            return p.heart(*_numbers(value, 3, context, kind))
        if kind == "egg":
            return p.egg(*_numbers(value, 4, context, kind))
        if kind == "path":
            if not isinstance(value, str):
                raise _where(context, "'path' is a string such as \"M 10 10 L 50 10 Z\"")
            return p.path(value)
        if kind == "line":
            return p.line(_points(value, context, kind, 2))
        raise _where(context, f"'{kind}' has no outline")

    def style(self, item, context):
        merged = dict(self.defaults)
        style_name = item.get("style", merged.pop("style", "detail"))
        if style_name not in STYLES:
            raise _where(context, f"style '{style_name}' is not one of {', '.join(STYLES)}")
        merged.update(STYLES[style_name])
        merged.update({k: v for k, v in item.items() if k in STYLE_KEYS and k not in ("style", "name")})
        return merged

    def draw_shape(self, canvas, item, kind, matrix, context):
        s = self.style(item, context)
        geometry = self.geometry(item, kind, context).transformed(matrix)
        width = s.get("width")
        if kind == "line" and not width:
            raise _where(context, "a line needs a 'width' in units")
        cut = None
        if "cut" in s:
            cuts = s["cut"] if isinstance(s["cut"], list) else [s["cut"]]
            cut = self.p.Geometry()
            for index, c in enumerate(cuts):
                c_context = f"{context}.cut[{index}]"
                c_kind = next((k for k in SHAPE_KINDS if isinstance(c, dict) and k in c), None)
                if c_kind in (None, "text", "group"):
                    raise _where(c_context, "a cut is a plain shape (rect, circle, polygon ...)")
                local = self.item_matrix(c, c_kind, c_context)
                cut = cut + self.geometry(c, c_kind, c_context).transformed(self.p.matrix_multiply(matrix, local))
        canvas.shape(geometry, fill=s.get("fill", "white"), outline=float(s.get("outline", self.p.OUTLINE_WIDTH)),
                     outline_color=s.get("outline_color"), highlight=s.get("highlight", False),
                     shade=s.get("shade", False), shadow=s.get("shadow"), line_width=width, cut=cut,
                     opacity=float(s.get("opacity", 1.0)))

    def draw_text(self, canvas, item, matrix, context):
        a, b, c, d, tx, ty = matrix
        if abs(b) > 1e-9 or abs(c) > 1e-9 or a <= 0 or abs(a - d) > 1e-9:
            raise _where(context, "text can be moved and scaled evenly, not turned, flipped or stretched")
        if not isinstance(item["text"], str):
            raise _where(context, "'text' is a string")
        s = self.style(item, context)
        x, y = _numbers(item.get("at", [0, 0]), 2, context, "at")
        canvas.text(item["text"], a * x + tx, d * y + ty, size=float(item.get("size", 32)) * a,
                    fill=s.get("fill", "ink"), outline=float(s.get("outline", 0)) * a,
                    outline_color=s.get("outline_color"), bold=bool(item.get("bold", True)),
                    anchor=item.get("anchor", "mm"), font=item.get("font"), opacity=float(s.get("opacity", 1.0)))

    # ----- the whole set -----
    def build(self, out_root):
        """Draws every picture and writes loose PNGs and sheets; returns the written paths."""
        from .pack_sheet import PackError, write_sheet

        images = {}
        for name, desc in self.pictures.items():
            safe_relative(name, f"{self.source}: pictures")
            images[name] = self.draw_picture(name, desc)

        in_sheet = set()
        sheet_jobs = []
        if not isinstance(self.sheets, dict):
            raise SetError(f"{self.source}: 'sheets' maps a sheet name to {{\"pictures\": [...]}}")
        for sheet_name, sheet in self.sheets.items():
            context = f"{self.source}: sheets.{sheet_name}"
            safe_relative(sheet_name, context)
            if not isinstance(sheet, dict):
                raise _where(context, "a sheet is an object with 'pictures'")
            unknown = set(sheet) - {"pictures", "trim", "padding"}
            if unknown:
                raise _where(context, f"unknown keys {sorted(unknown)}")
            members = sheet.get("pictures", ["*"])
            if members == ["*"] or members == "*":
                members = list(self.pictures)
            missing = [m for m in members if m not in images]
            if missing:
                raise _where(context, f"no such pictures: {', '.join(missing)}")
            in_sheet.update(members)
            sheet_jobs.append((sheet_name, members, bool(sheet.get("trim", False)), int(sheet.get("padding", 2))))

        written = []
        base = os.path.join(out_root, self.folder)
        for name, image in images.items():
            if name not in in_sheet or self.pictures[name].get("loose", False):
                if self.pictures[name].get("jpeg", False):
                    target = os.path.join(base, name + ".jpg")
                    self.p.save_jpeg(image, target)
                else:
                    target = os.path.join(base, name + ".png")
                    self.p.save_png(image, target)
                written.append(target)
        for sheet_name, members, trim, padding in sheet_jobs:
            target = os.path.join(base, sheet_name)
            try:
                write_sheet([(m + ".png", images[m]) for m in members], target, trim=trim, padding=padding)
            except PackError as error:
                raise SetError(f"{self.source}: sheets.{sheet_name}: {error}") from None
            written += [target + ".png", target + ".plist"]
        return written


def load_set(filename):
    return load_description(filename, "SET", SetError)


def build_set(filename, out_root=DEFAULT_OUT):
    return SetBuilder(load_set(filename), filename).build(out_root)


def main(argv):
    import argparse

    parser = argparse.ArgumentParser(description="Build pictures and sprite sheets from set descriptions.")
    parser.add_argument("sets", nargs="+", help="set description files (.json or .py)")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output root (default: the repository's Resources/)")
    args = parser.parse_args(argv)
    from . import painter

    status = 0
    for filename in args.sets:
        try:
            written = build_set(filename, args.out)
            print(f"build: {filename}: {len(written)} files under {os.path.relpath(os.path.join(args.out))}")
        except OSError as error:
            print(f"build: {filename}: {error}", file=sys.stderr)
            status = 1
        except (SetError, painter.ArtError) as error:
            print(f"build: {error}", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    ensure_pillow_and_numpy()
    sys.exit(main(sys.argv[1:]))
