"""The painter: flat, friendly pictures in the house style.

Shapes are soft and rounded, carry a darker outline 3-4 units wide, one soft highlight at the top left
and one soft shade at the bottom right, in the house palette. Coordinates are design units with the
origin at the TOP LEFT of the picture and y growing downwards (the picture's own convention); one
design unit is `scale` pixels.

Everything is computed with numpy in float32, shapes are rasterised 4x supersampled and averaged down,
so the same calls give byte-identical PNGs run after run.

    canvas = Canvas(112, 112)
    canvas.shape(circle(56, 56, 48), fill="strawberry", highlight=True, shade=True)
    canvas.text("Go", 56, 58, size=34, fill="white", outline=3)
    canvas.save("Resources/gallery/button.png")
"""

import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont

# ----------------------------------------------------------------------------------------------
# Colours

PALETTE = {
    "cream": "#FFF4E0",
    "butter": "#FFD166",
    "strawberry": "#EF476F",
    "mint": "#06D6A0",
    "sky": "#4CC9F0",
    "grape": "#9B5DE5",
    "chocolate": "#7B4B2A",
    "steel": "#8D99AE",
    "ink": "#3D2C2E",
    "white": "#FFFFFF",
    "black": "#000000",
}

# Modifier words after a colour name: "strawberry dark", "sky pale", "mint 50%".
_TOWARD_WHITE = {"pale": 0.7, "light": 0.35, "lighter": 0.55}
_TOWARD_INK = {"dark": 0.35, "darker": 0.5, "deep": 0.6}

OUTLINE_WIDTH = 3.5
FONT_FOLDERS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/local/share/fonts"]


class ArtError(Exception):
    """A description the painter cannot draw; the message says what and where."""


def _hex(text):
    digits = text.lstrip("#")
    if len(digits) not in (6, 8) or any(c not in "0123456789abcdefABCDEF" for c in digits):
        raise ArtError(f"bad colour '{text}': expected #RRGGBB or #RRGGBBAA")
    values = [int(digits[i:i + 2], 16) / 255.0 for i in range(0, len(digits), 2)]
    return tuple(values) if len(values) == 4 else tuple(values) + (1.0,)


def mix(a, b, t):
    """Linear mix of two RGBA tuples; t=0 gives a, t=1 gives b."""
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def color(desc, extra=None):
    """RGBA floats 0..1 from a palette name (with modifiers), '#hex', [r,g,b(,a)] 0..255 or
    {"mix": [a, b, t]}. `extra` adds names (a set's own colours)."""
    names = dict(PALETTE)
    if extra:
        names.update(extra)
    if isinstance(desc, (list, tuple)):
        if len(desc) not in (3, 4) or not all(isinstance(v, (int, float)) for v in desc):
            raise ArtError(f"bad colour {desc!r}: expected [r, g, b] or [r, g, b, a] in 0..255")
        values = [min(max(float(v), 0.0), 255.0) / 255.0 for v in desc]
        return tuple(values) if len(values) == 4 else tuple(values) + (1.0,)
    if isinstance(desc, dict) and "mix" in desc:
        a, b, t = desc["mix"]
        return mix(color(a, extra), color(b, extra), float(t))
    if not isinstance(desc, str) or not desc.strip():
        raise ArtError(f"bad colour {desc!r}")
    words = desc.split()
    base = words[0]
    if base.startswith("#"):
        rgba = _hex(base)
    elif base in names:
        # A set's colour may be defined through the palette ("leaf": "mint dark"), not through itself.
        rgba = color(names[base], {k: v for k, v in (extra or {}).items() if k != base})
    else:
        raise ArtError(f"unknown colour '{base}' (palette: {', '.join(sorted(names))})")
    for word in words[1:]:
        if word in _TOWARD_WHITE:
            rgba = mix(rgba, (1.0, 1.0, 1.0, rgba[3]), _TOWARD_WHITE[word])
        elif word in _TOWARD_INK:
            rgba = mix(rgba, _hex(PALETTE["ink"])[:3] + (rgba[3],), _TOWARD_INK[word])
        elif word.endswith("%") and word[:-1].replace(".", "", 1).isdigit():
            rgba = rgba[:3] + (rgba[3] * float(word[:-1]) / 100.0,)
        else:
            raise ArtError(f"unknown colour word '{word}' in '{desc}' "
                           "(pale, light, lighter, dark, darker, deep, or NN%)")
    return rgba


def outline_color_for(fill):
    """The default outline: the fill taken most of the way to ink, so it reads as a darker edge."""
    return mix(fill[:3] + (1.0,), _hex(PALETTE["ink"]), 0.62)


# ----------------------------------------------------------------------------------------------
# Geometry: closed rings (filled areas) and open lines, as lists of (x, y) points in design units.

class Geometry:
    def __init__(self, rings=(), lines=()):
        self.rings = [list(r) for r in rings if len(r) >= 3]
        self.lines = [list(l) for l in lines if len(l) >= 2]

    def __add__(self, other):
        return Geometry(self.rings + other.rings, self.lines + other.lines)

    def is_empty(self):
        return not self.rings and not self.lines

    def points(self):
        for path in self.rings + self.lines:
            yield from path

    def bbox(self):
        pts = list(self.points())
        if not pts:
            return (0.0, 0.0, 0.0, 0.0)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return (min(xs), min(ys), max(xs), max(ys))

    def transformed(self, matrix):
        """`matrix` is (a, b, c, d, tx, ty): x' = a x + c y + tx, y' = b x + d y + ty."""
        a, b, c, d, tx, ty = matrix

        def apply(path):
            return [(a * x + c * y + tx, b * x + d * y + ty) for x, y in path]
        return Geometry([apply(r) for r in self.rings], [apply(l) for l in self.lines])


def matrix_multiply(m, n):
    """The transform that applies n first, then m."""
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def translation(x, y):
    return (1.0, 0.0, 0.0, 1.0, float(x), float(y))


def rotation(degrees, cx=0.0, cy=0.0):
    """Clockwise on screen (y grows downwards), around (cx, cy)."""
    r = math.radians(degrees)
    cos, sin = math.cos(r), math.sin(r)
    return matrix_multiply(translation(cx, cy), matrix_multiply((cos, sin, -sin, cos, 0.0, 0.0),
                                                                translation(-cx, -cy)))


def scaling(sx, sy, cx=0.0, cy=0.0):
    return matrix_multiply(translation(cx, cy), matrix_multiply((sx, 0.0, 0.0, sy, 0.0, 0.0),
                                                                translation(-cx, -cy)))


def _segments_for(radius):
    return int(min(720, max(32, math.ceil(2 * math.pi * max(radius, 1.0) / 1.5))))


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    n = _segments_for(max(rx, ry))
    return Geometry([[(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
                      for i in range(n)]])


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def _quad_bezier(p0, p1, p2, steps):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / steps for i in range(1, steps + 1))]


def _cubic_bezier(p0, p1, p2, p3, steps):
    out = []
    for i in range(1, steps + 1):
        t = i / steps
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def _steps_for_length(length):
    return int(min(200, max(8, math.ceil(length / 2.0))))


def _corner(prev, p, nxt, radius):
    """Where the soft curve of a rounded corner at p starts and ends, and how far they lie from p;
    None where there is no corner (a straight run, or an edge of no length)."""
    ux, uy = prev[0] - p[0], prev[1] - p[1]
    vx, vy = nxt[0] - p[0], nxt[1] - p[1]
    lu, lv = math.hypot(ux, uy), math.hypot(vx, vy)
    if lu < 1e-9 or lv < 1e-9:
        return None
    ux, uy, vx, vy = ux / lu, uy / lu, vx / lv, vy / lv
    cos_angle = max(-1.0, min(1.0, ux * vx + uy * vy))
    angle = math.acos(cos_angle)
    if angle > math.pi - 1e-3:
        return None
    tangent = radius / math.tan(angle / 2)
    tangent = min(tangent, 0.5 * lu, 0.5 * lv)
    return (p[0] + ux * tangent, p[1] + uy * tangent), (p[0] + vx * tangent, p[1] + vy * tangent), tangent


def round_corners(points, radius):
    """A closed polygon with every corner replaced by a soft curve of about `radius` units
    (shortened where the edges are too short to hold it)."""
    n = len(points)
    if radius <= 0 or n < 3:
        return list(points)
    out = []
    for i in range(n):
        prev, p, nxt = points[i - 1], points[i], points[(i + 1) % n]
        if math.hypot(prev[0] - p[0], prev[1] - p[1]) < 1e-9 or math.hypot(nxt[0] - p[0], nxt[1] - p[1]) < 1e-9:
            continue
        corner = _corner(prev, p, nxt, radius)
        if corner is None:  # a straight run: nothing to round
            out.append(p)
            continue
        start, end, tangent = corner
        out.append(start)
        out.extend(_quad_bezier(start, p, end, _steps_for_length(2 * tangent)))
    return out


def rounded_corner_points(points, radius):
    """For each point of a closed polygon, where its outline rounded by `radius` passes closest to
    it: the middle of the corner's curve (the point itself where nothing is rounded)."""
    n = len(points)
    if radius <= 0 or n < 3:
        return [tuple(p) for p in points]
    out = []
    for i in range(n):
        p = points[i]
        corner = _corner(points[i - 1], p, points[(i + 1) % n], radius)
        if corner is None:
            out.append(tuple(p))
            continue
        (sx, sy), (ex, ey), _ = corner
        out.append((0.25 * sx + 0.5 * p[0] + 0.25 * ex, 0.25 * sy + 0.5 * p[1] + 0.25 * ey))
    return out


def polygon(points, round=0.0):
    return Geometry([round_corners([tuple(map(float, p)) for p in points], round)])


def rounded_rect(x, y, w, h, radius=0.0):
    """Corner radius in units; a list of four gives top-left, top-right, bottom-right, bottom-left."""
    radii = list(radius) if isinstance(radius, (list, tuple)) else [radius] * 4
    if len(radii) != 4:
        raise ArtError("a rectangle takes one radius or four")
    limit = min(w, h) / 2
    radii = [max(0.0, min(float(r), limit)) for r in radii]
    corners = [(x + radii[0], y + radii[0], 180), (x + w - radii[1], y + radii[1], 270),
               (x + w - radii[2], y + h - radii[2], 0), (x + radii[3], y + h - radii[3], 90)]
    ring = []
    for (cx, cy, start), r in zip(corners, radii):
        if r <= 0:
            ring.append((cx, cy))
            continue
        steps = max(6, _segments_for(r) // 4)
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            ring.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Geometry([ring])


def star(cx, cy, r, points=5, inner=0.5, round=0.0, rotate=0.0):
    """A star with its first point straight up (then turned by `rotate` degrees clockwise);
    `inner` is the inner radius as a fraction of r; `round` softens every corner."""
    if points < 3:
        raise ArtError("a star needs at least 3 points")
    pts = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + rotate + 180 * i / points)
        pts.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return Geometry([round_corners(pts, round)])


def heart(cx, cy, size):
    """A heart `size` units wide (and about as tall), centred on (cx, cy)."""
    s = size / 2.0
    top = cy - 0.55 * s
    tip = (cx, cy + 0.95 * s)
    dip = (cx, top + 0.22 * s)
    ring = [dip]
    ring += _cubic_bezier(dip, (cx + 0.1 * s, top - 0.45 * s), (cx + 1.15 * s, top - 0.45 * s),
                          (cx + s, top + 0.45 * s), 40)
    ring += _cubic_bezier(ring[-1], (cx + 0.92 * s, cy + 0.45 * s), (cx + 0.35 * s, cy + 0.7 * s), tip, 40)
    ring += _cubic_bezier(tip, (cx - 0.35 * s, cy + 0.7 * s), (cx - 0.92 * s, cy + 0.45 * s),
                          (cx - s, top + 0.45 * s), 40)
    ring += _cubic_bezier(ring[-1], (cx - 1.15 * s, top - 0.45 * s), (cx - 0.1 * s, top - 0.45 * s), dip, 40)
    return Geometry([ring[:-1]])


def egg(cx, cy, w, h):
    """An egg standing up: narrower at the top, widest a little below the middle."""
    n = _segments_for(max(w, h) / 2)
    ring = []
    for i in range(n):
        t = 2 * math.pi * i / n
        s = math.sin(t)
        ring.append((cx + w / 2 * math.cos(t) * (1 + 0.14 * s) / 1.07, cy + h / 2 * s))
    return Geometry([ring])


def line(points):
    return Geometry(lines=[[tuple(map(float, p)) for p in points]])


def path(d):
    """A path in the usual SVG notation (M L H V C S Q T Z, absolute and relative). Closed subpaths
    are areas, open ones are lines."""
    tokens = _path_tokens(d)
    rings, lines = [], []
    current, start, last_control, command = (0.0, 0.0), (0.0, 0.0), None, None
    sub = []
    i = 0
    moved = False

    def number():
        nonlocal i
        if i >= len(tokens) or isinstance(tokens[i], str):
            raise ArtError(f"path '{d}': expected a number after '{command}'")
        i += 1
        return tokens[i - 1]

    def finish(closed):
        nonlocal sub
        if len(sub) >= 2:
            (rings if closed else lines).append(sub)
        sub = []

    while i < len(tokens):
        if isinstance(tokens[i], str):
            command = tokens[i]
            i += 1
        elif command is None:
            raise ArtError(f"path '{d}' must start with M")
        elif command in "Mm":
            command = "L" if command == "M" else "l"  # numbers after a move continue as lines
        rel = command.islower()
        op = command.upper()
        if op != "M" and not moved:
            raise ArtError(f"path '{d}' must start with M")
        moved = True
        ox, oy = current if rel else (0.0, 0.0)
        if op == "Z":
            finish(True)
            current = start
            last_control = None
            continue
        if op == "M":
            finish(False)
            current = (ox + number(), oy + number())
            start = current
            sub = [current]
            last_control = None
            continue
        if not sub:
            sub = [current]
        if op == "L":
            current = (ox + number(), oy + number())
            sub.append(current)
            last_control = None
        elif op == "H":
            current = ((ox if rel else 0.0) + number(), current[1])
            sub.append(current)
            last_control = None
        elif op == "V":
            current = (current[0], (oy if rel else 0.0) + number())
            sub.append(current)
            last_control = None
        elif op in "CS":
            if op == "C":
                c1 = (ox + number(), oy + number())
            else:
                c1 = current if last_control is None else (2 * current[0] - last_control[0],
                                                           2 * current[1] - last_control[1])
            c2 = (ox + number(), oy + number())
            end = (ox + number(), oy + number())
            length = math.dist(current, c1) + math.dist(c1, c2) + math.dist(c2, end)
            sub += _cubic_bezier(current, c1, c2, end, _steps_for_length(length))
            current, last_control = end, c2
        elif op in "QT":
            if op == "Q":
                c = (ox + number(), oy + number())
            else:
                c = current if last_control is None else (2 * current[0] - last_control[0],
                                                          2 * current[1] - last_control[1])
            end = (ox + number(), oy + number())
            sub += _quad_bezier(current, c, end, _steps_for_length(math.dist(current, c) + math.dist(c, end)))
            current, last_control = end, c
        else:
            raise ArtError(f"path '{d}': unsupported command '{command}'")
    finish(False)
    return Geometry(rings, lines)


def _path_tokens(d):
    tokens, number = [], ""
    for ch in d + " ":
        if ch in "MmLlHhVvCcSsQqTtZz":
            if number:
                tokens.append(_parse_number(number, d))
                number = ""
            tokens.append(ch)
        elif ch.isdigit() or ch == "." or (ch in "eE" and number) or (ch in "+-" and (not number or number[-1] in "eE")):
            if ch == "." and "." in number and number[-1] not in "eE":
                tokens.append(_parse_number(number, d))
                number = ""
            number += ch
        elif ch in "+-":
            tokens.append(_parse_number(number, d))
            number = ch
        elif ch in " ,\t\n\r":
            if number:
                tokens.append(_parse_number(number, d))
                number = ""
        else:
            raise ArtError(f"path '{d}': unexpected character '{ch}'")
    return tokens


def _parse_number(text, d):
    try:
        return float(text)
    except ValueError:
        raise ArtError(f"path '{d}': bad number '{text}'") from None


# ----------------------------------------------------------------------------------------------
# Mask helpers (float32 coverage arrays, 0..1)

def _box_blur_axis(a, r, axis):
    if r <= 0:
        return a
    pad = [(0, 0), (0, 0)]
    pad[axis] = (r + 1, r)
    c = np.cumsum(np.pad(a, pad), axis=axis, dtype=np.float64)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(mask, sigma):
    """A soft blur close to a Gaussian of `sigma` pixels (three box passes)."""
    if sigma <= 0.25:
        return mask
    width = math.sqrt(4 * sigma * sigma + 1)
    r = max(1, int(round((width - 1) / 2)))
    out = mask
    for _ in range(3):
        out = _box_blur_axis(_box_blur_axis(out, r, 0), r, 1)
    return out


def shift(mask, dx, dy):
    """The mask moved by (dx, dy) pixels (rounded); what comes in is empty."""
    dx, dy = int(round(dx)), int(round(dy))
    h, w = mask.shape
    out = np.zeros_like(mask)
    if abs(dx) >= w or abs(dy) >= h:
        return out
    out[max(dy, 0):h + min(dy, 0), max(dx, 0):w + min(dx, 0)] = \
        mask[max(-dy, 0):h + min(-dy, 0), max(-dx, 0):w + min(-dx, 0)]
    return out


def erode(mask, r):
    """Shrinks a mask by about r pixels, keeping soft edges."""
    if r < 0.5:
        return mask
    box = _box_blur_axis(_box_blur_axis(mask, int(round(r)), 0), int(round(r)), 1)
    return np.clip((box - 0.86) / 0.14, 0.0, 1.0)


# ----------------------------------------------------------------------------------------------
# The canvas

def find_font(bold=False, name=None):
    """The path of a font file: `name` when it is a path, else DejaVu Sans (Bold) from the usual folders."""
    if name and os.path.isfile(name):
        return name
    wanted = name or ("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf")
    for folder in FONT_FOLDERS:
        candidate = os.path.join(folder, wanted)
        if os.path.isfile(candidate):
            return candidate
    raise ArtError(f"font '{wanted}' not found (install fonts-dejavu-core)")


class Canvas:
    """A picture being painted: premultiplied RGBA, float32, `width` x `height` design units."""

    SUPERSAMPLE = 4

    def __init__(self, width, height, scale=1.0, colors=None):
        if width <= 0 or height <= 0:
            raise ArtError(f"a picture needs a positive size, not {width} x {height}")
        self.scale = float(scale)
        self.width_px = int(round(width * self.scale))
        self.height_px = int(round(height * self.scale))
        if self.width_px > 4096 or self.height_px > 4096:
            raise ArtError(f"picture of {self.width_px} x {self.height_px} pixels is too large (at most 4096)")
        self.colors = colors or {}
        self.pixels = np.zeros((self.height_px, self.width_px, 4), np.float32)

    # ----- colours -----
    def color(self, desc):
        return color(desc, self.colors)

    # ----- rasterising -----
    def _region(self, bbox, pad):
        x0, y0, x1, y1 = bbox
        s = self.scale
        left = max(0, int(math.floor(x0 * s - pad)))
        top = max(0, int(math.floor(y0 * s - pad)))
        right = min(self.width_px, int(math.ceil(x1 * s + pad)))
        bottom = min(self.height_px, int(math.ceil(y1 * s + pad)))
        return left, top, right, bottom

    def _raster(self, bbox, pad, draw_fn):
        """Runs draw_fn(draw, to_px) on a supersampled 'L' image over the region and returns the
        coverage over the whole canvas."""
        mask = np.zeros((self.height_px, self.width_px), np.float32)
        left, top, right, bottom = self._region(bbox, pad)
        if right <= left or bottom <= top:
            return mask
        ss = self.SUPERSAMPLE
        image = Image.new("L", ((right - left) * ss, (bottom - top) * ss), 0)
        draw = ImageDraw.Draw(image)
        factor = self.scale * ss

        def to_px(p):
            # PIL puts integer coordinates on pixel centres.
            return ((p[0] * self.scale - left) * ss - 0.5, (p[1] * self.scale - top) * ss - 0.5)
        draw_fn(draw, to_px, factor)
        a = np.asarray(image, np.float32).reshape(bottom - top, ss, right - left, ss).mean(axis=(1, 3)) / 255.0
        mask[top:bottom, left:right] = a
        return mask

    def fill_mask(self, geometry):
        """Coverage of the areas enclosed by the geometry's paths (open lines are closed)."""
        rings = geometry.rings + geometry.lines

        def draw_fn(draw, to_px, factor):
            for ring in rings:
                draw.polygon([to_px(p) for p in ring], fill=255)
        return self._raster(geometry.bbox(), 2, draw_fn)

    def band_mask(self, geometry, width):
        """Coverage of a line `width` units wide along every path, with round joins and ends."""
        def draw_fn(draw, to_px, factor):
            r = width * factor / 2
            paths = [ring + ring[:1] for ring in geometry.rings] + geometry.lines
            for path in paths:
                pts = [to_px(p) for p in path]
                for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                    length = math.hypot(x1 - x0, y1 - y0)
                    if length < 1e-6:
                        continue
                    nx, ny = -(y1 - y0) / length * r, (x1 - x0) / length * r
                    draw.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)],
                                 fill=255)
                for x, y in pts:
                    draw.ellipse([x - r, y - r, x + r, y + r], fill=255)
        return self._raster(geometry.bbox(), width * self.scale / 2 + 2, draw_fn)

    # ----- compositing -----
    def paint(self, mask, rgba, opacity=1.0):
        """Lays a colour over the picture through a coverage mask."""
        alpha = mask * np.float32(rgba[3] * opacity)
        premultiplied = np.array(rgba[:3], np.float32)
        self.pixels *= (1.0 - alpha)[..., None]
        self.pixels[..., :3] += alpha[..., None] * premultiplied
        self.pixels[..., 3] += alpha

    def paste(self, other, x=0.0, y=0.0, opacity=1.0):
        """Lays another Canvas (or an RGBA PIL image) over this one with its top left at (x, y) units."""
        if isinstance(other, Canvas):
            src = other.pixels
        else:
            rgba = np.asarray(other.convert("RGBA"), np.float32) / 255.0
            src = rgba.copy()
            src[..., :3] *= src[..., 3:4]
        ox, oy = int(round(x * self.scale)), int(round(y * self.scale))
        h, w = src.shape[:2]
        x0, y0 = max(ox, 0), max(oy, 0)
        x1, y1 = min(ox + w, self.width_px), min(oy + h, self.height_px)
        if x1 <= x0 or y1 <= y0:
            return
        part = src[y0 - oy:y1 - oy, x0 - ox:x1 - ox] * np.float32(opacity)
        target = self.pixels[y0:y1, x0:x1]
        target *= (1.0 - part[..., 3:4])
        target += part

    # ----- shapes -----
    def shape(self, geometry, fill="white", outline=OUTLINE_WIDTH, outline_color=None, highlight=False,
              shade=False, shadow=None, line_width=None, cut=None, opacity=1.0):
        """Paints one object part.

        fill: a colour or None (outline only). outline: width in units (0 = none); its colour is a
        darker version of the fill unless given. line_width: paint a band this wide along the paths
        instead of filling them (wires, stalks, stripes). cut: a Geometry removed from the area (holes).
        highlight / shade: True, or a strength 0..1, for the soft light top left and the soft shade
        bottom right. shadow: True or a dict {dx, dy, blur, alpha, color} for a soft drop shadow.
        """
        if geometry.is_empty():
            return
        fill_rgba = self.color(fill) if fill is not None else None
        base = fill_rgba or self.color("steel")
        edge_rgba = self.color(outline_color) if outline_color is not None else outline_color_for(base)

        if line_width:
            area = self.band_mask(geometry, line_width)
            edge = None
            if outline:
                outer = self.band_mask(geometry, line_width + outline)
                inner_width = line_width - outline
                edge = outer * (1.0 - self.band_mask(geometry, inner_width)) if inner_width > 0 else outer
        else:
            area = self.fill_mask(geometry)
            edge = self.band_mask(geometry, outline) if outline else None
        if cut is not None and not cut.is_empty():
            area = area * (1.0 - self.fill_mask(cut))
            if outline:
                edge = np.maximum(edge, self.band_mask(cut, outline) * self.fill_mask(geometry))

        silhouette = area if edge is None else np.maximum(area, edge)
        if shadow:
            self._drop_shadow(silhouette, geometry, shadow, opacity)
        if fill_rgba is not None:
            self.paint(area, fill_rgba, opacity)
            size = self._size_px(geometry)
            if shade:
                self._shade(area, fill_rgba, size, _strength(shade), opacity)
            if highlight:
                self._highlight(area, geometry, size, _strength(highlight), opacity,
                                (outline or 0) * self.scale)
        if edge is not None:
            self.paint(edge, edge_rgba, opacity)

    def _size_px(self, geometry):
        x0, y0, x1, y1 = geometry.bbox()
        return max(1.0, min(x1 - x0, y1 - y0) * self.scale)

    def _shade(self, area, fill_rgba, size, strength, opacity):
        # The part of the shape whose neighbour a little further down and right lies outside it.
        d = max(2.0, 0.16 * size)
        crescent = area * (1.0 - shift(area, -0.35 * d, -d))
        soft = blur(crescent, 0.4 * d) * area
        shade_rgba = mix(fill_rgba, _hex(PALETTE["ink"]), 0.32)
        self.paint(soft, shade_rgba, 0.75 * strength * opacity)

    def _highlight(self, area, geometry, size, strength, opacity, outline_px):
        # A soft band just inside the top-left edge, fading out towards the right.
        inset = erode(area, outline_px + max(1.5, 0.07 * size))
        d = max(2.0, 0.14 * size)
        crescent = inset * (1.0 - shift(inset, 0.3 * d, d))
        x0, _, x1, _ = geometry.bbox()
        left, right = x0 * self.scale, x1 * self.scale
        xs = (np.arange(self.width_px, dtype=np.float32) + 0.5 - left) / max(1.0, right - left)
        fade = np.clip(1.25 - 1.5 * xs, 0.0, 1.0)[None, :]
        soft = blur(crescent * fade, 0.3 * d) * inset
        self.paint(np.clip(soft * 1.6, 0.0, 1.0), (1.0, 1.0, 1.0, 1.0), 0.55 * strength * opacity)

    def _drop_shadow(self, silhouette, geometry, desc, opacity):
        desc = desc if isinstance(desc, dict) else {}
        size = self._size_px(geometry)
        dx = float(desc.get("dx", 0.0)) * self.scale
        dy = float(desc.get("dy", max(3.0, 0.06 * size / self.scale))) * self.scale
        sigma = float(desc.get("blur", max(2.0, 0.05 * size / self.scale))) * self.scale
        alpha = float(desc.get("alpha", 0.28))
        rgba = self.color(desc.get("color", "ink"))
        self.paint(blur(shift(silhouette, dx, dy), sigma), rgba, alpha * opacity)

    # ----- text -----
    def text(self, text, x, y, size=32, fill="ink", outline=0.0, outline_color=None, bold=True,
             anchor="mm", font=None, opacity=1.0):
        """Text `size` units high (em size) placed by `anchor` (PIL anchors: "mm" = middle, "la" = left
        top, "rs" = right baseline ...) at (x, y); DejaVu Sans (Bold) unless `font` names a file."""
        fill_rgba = self.color(fill)
        edge_rgba = self.color(outline_color) if outline_color is not None else outline_color_for(fill_rgba)
        ss = self.SUPERSAMPLE
        factor = self.scale * ss
        face = ImageFont.truetype(find_font(bold, font), max(1, int(round(size * factor))))
        stroke = int(round(outline * factor / 2)) if outline else 0
        position = (x * factor, y * factor)

        def coverage(stroke_width):
            image = Image.new("L", (self.width_px * ss, self.height_px * ss), 0)
            ImageDraw.Draw(image).text(position, text, font=face, fill=255, anchor=anchor,
                                       stroke_width=stroke_width, stroke_fill=255)
            a = np.asarray(image, np.float32)
            return a.reshape(self.height_px, ss, self.width_px, ss).mean(axis=(1, 3)) / 255.0
        if stroke:
            self.paint(coverage(stroke), edge_rgba, opacity)
        self.paint(coverage(0), fill_rgba, opacity)

    # ----- output -----
    def to_image(self):
        """A straight-alpha RGBA PIL image; fully transparent pixels are zero."""
        p = np.clip(self.pixels, 0.0, 1.0)
        alpha = p[..., 3:4]
        rgb = np.where(alpha > 1e-6, p[..., :3] / np.maximum(alpha, 1e-6), 0.0)
        out = np.concatenate([np.clip(rgb, 0.0, 1.0), alpha], axis=2)
        out = np.floor(out * 255.0 + 0.5).astype(np.uint8)
        out[out[..., 3] == 0] = 0
        return Image.fromarray(out, "RGBA")

    def save(self, filename):
        save_png(self.to_image(), filename)


def save_png(image, filename):
    """Writes a PNG with no time stamp or other varying chunk, so equal pixels give equal bytes."""
    folder = os.path.dirname(filename)
    if folder:
        os.makedirs(folder, exist_ok=True)
    image.save(filename, format="PNG", optimize=False, compress_level=9)


def save_jpeg(image, filename):
    """Writes an opaque picture as a baseline JPEG (quality 92, no metadata): equal pixels give
    equal bytes."""
    folder = os.path.dirname(filename)
    if folder:
        os.makedirs(folder, exist_ok=True)
    image.convert("RGB").save(filename, format="JPEG", quality=92, optimize=False, progressive=False)


def _strength(value):
    if value is True:
        return 1.0
    return max(0.0, min(1.0, float(value)))
