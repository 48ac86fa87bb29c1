"""Shared drawing kit for the woodwind and saxophone pictures.

Every picture is written in pixel units (viewBox = picture size), lit from the
upper left, with one outline colour and weight so that the set reads as one.
Tubes are shaded with a gradient across their width; curved tubes are three
stacked strokes (outline, body, highlight).
"""

import math
import os

OUTLINE = "#2b1a0e"
LINE = 1.0

# Colour stops across a tube, from its lit edge to its shadowed edge.
MATERIALS = {
    "black": [(0, "#3c3836"), (0.18, "#9a948e"), (0.34, "#35312f"), (0.75, "#151312"), (1, "#080707")],
    "silver": [(0, "#b9bfc5"), (0.22, "#ffffff"), (0.5, "#c3c9cf"), (0.82, "#808890"), (1, "#5b636b")],
    "nickel": [(0, "#9aa1a8"), (0.2, "#f2f4f6"), (0.45, "#aab1b8"), (0.8, "#666e76"), (1, "#454c53")],
    "brass": [(0, "#b8862a"), (0.22, "#fff1b0"), (0.48, "#e2b24c"), (0.82, "#a8741c"), (1, "#74480c")],
    "maple": [(0, "#84321a"), (0.2, "#dc8e5c"), (0.42, "#ac4f2a"), (0.8, "#722a14"), (1, "#501c0c")],
    "cane": [(0, "#c9a258"), (0.25, "#fbe7b0"), (0.6, "#dcb86c"), (1, "#a57c34")],
    "cork": [(0, "#9c6c44"), (0.3, "#d9ad80"), (1, "#8a5a34")],
    "ivory": [(0, "#c8c0a8"), (0.25, "#fffbee"), (0.6, "#e8e0c8"), (1, "#a8a088")],
    "thread": [(0, "#7a1a14"), (0.25, "#e0605a"), (0.6, "#b02a22"), (1, "#601010")],
}

# Flat colours for stroked tubes: outline, body, highlight.
STROKE_COLOURS = {
    "silver": ("#4a525a", "#b4bbc2", "#ffffff"),
    "brass": ("#5a3a08", "#d2a03c", "#fff0a8"),
    "black": (OUTLINE, "#1c1a19", "#7a7570"),
    "maple": (OUTLINE, "#a8521f", "#e8a468"),
}


def f(v):
    """Short number for the SVG text."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Picture:
    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._grads = {}

    # -- gradients -------------------------------------------------------
    def grad(self, material, direction="x"):
        """Gradient across a shape's box: 'x' lit at the left, 'y' lit at the top."""
        key = (material, direction)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            x2, y2 = ("1", "0") if direction == "x" else ("0", "1")
            stops = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in MATERIALS[material])
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, x2, y2, stops))
            self._grads[key] = gid
        return "url(#%s)" % self._grads[key]

    def grad_user(self, material, x1, y1, x2, y2):
        """Gradient fixed in the drawing's own units: the one to use inside a
        turned group, where box-relative gradients stay level with the page."""
        key = (material, x1, y1, x2, y2)
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            stops = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in MATERIALS[material])
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">'
                             '%s</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), stops))
            self._grads[key] = gid
        return "url(#%s)" % self._grads[key]

    def radial(self, material):
        """Round cup lit from the upper left."""
        key = (material, "r")
        if key not in self._grads:
            gid = "g%d" % len(self._grads)
            stops = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c)
                            for o, c in MATERIALS[material][1:])
            self.defs.append('<radialGradient id="%s" cx="0.35" cy="0.35" r="0.75" fx="0.3" fy="0.3">%s</radialGradient>'
                             % (gid, stops))
            self._grads[key] = gid
        return "url(#%s)" % self._grads[key]

    # -- primitives ------------------------------------------------------
    def add(self, element):
        self.body.append(element)

    def polygon(self, points, fill, stroke=OUTLINE, width=LINE, extra=""):
        self.add('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                 % (pts(points), fill, stroke, f(width), extra))

    def path(self, d, fill="none", stroke=OUTLINE, width=LINE, extra=""):
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                 'stroke-linecap="round"%s/>' % (d, fill, stroke, f(width), extra))

    def rect(self, x, y, w, h, fill, stroke=OUTLINE, width=LINE, rx=0):
        r = ' rx="%s"' % f(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s" stroke="%s" stroke-width="%s"/>'
                 % (f(x), f(y), f(w), f(h), r, fill, stroke, f(width)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, width=LINE, extra=""):
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>'
                 % (f(cx), f(cy), f(rx), f(ry), fill, stroke, f(width), extra))

    def line(self, x1, y1, x2, y2, stroke, width=LINE, opacity=None):
        o = ' stroke-opacity="%s"' % f(opacity) if opacity is not None else ""
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
                 % (f(x1), f(y1), f(x2), f(y2), stroke, f(width), o))

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end_group(self):
        self.add("</g>")

    # -- instrument parts ------------------------------------------------
    def vtube(self, cx, y0, y1, w0, w1, material, stroke=OUTLINE):
        """Vertical tube tapering from width w0 at y0 to w1 at y1."""
        self.polygon([(cx - w0 / 2, y0), (cx + w0 / 2, y0), (cx + w1 / 2, y1), (cx - w1 / 2, y1)],
                     self.grad(material, "x"), stroke)

    def vprofile(self, cx, profile, material, stroke=OUTLINE):
        """Round body of revolution about a vertical axis: profile is [(y, width)] top to bottom."""
        left = [(cx - w / 2, y) for y, w in profile]
        right = [(cx + w / 2, y) for y, w in reversed(profile)]
        self.polygon(left + right, self.grad(material, "x"), stroke)

    def hprofile(self, cy, profile, material, stroke=OUTLINE, fill=None):
        """Round body about a horizontal axis: profile is [(x, height)] left to right."""
        top = [(x, cy - h / 2) for x, h in profile]
        bottom = [(x, cy + h / 2) for x, h in reversed(profile)]
        self.polygon(top + bottom, fill or self.grad(material, "y"), stroke)

    def stroked_tube(self, d, width, material, highlight=True):
        """Curved tube along a path: dark outline, body, thin highlight offset to the upper left."""
        out, body, hi = STROKE_COLOURS[material]
        self.path(d, "none", out, width + 2)
        self.path(d, "none", body, width)
        if highlight and width >= 2.5:
            self.add('<g transform="translate(%s,%s)">' % (f(-width * 0.22), f(-width * 0.22)))
            self.path(d, "none", hi, max(0.8, width * 0.3), ' stroke-opacity="0.85"')
            self.add("</g>")

    def key_cup(self, cx, cy, r, open_hole=False, material="silver"):
        """A key seen from above: a round silver cup, with a dark hole if it is an open key."""
        self.ellipse(cx, cy, r, r, self.radial(material), "#3a4148", LINE)
        if open_hole:
            self.ellipse(cx, cy, r * 0.4, r * 0.4, "#1a1614", "#1a1614", 0.5)

    def ring(self, cx, y, w, h, material="silver"):
        """A metal ring or ferrule round a vertical tube."""
        self.rect(cx - w / 2, y, w, h, self.grad(material, "x"), OUTLINE, LINE, rx=min(1.0, h / 3))

    def rod(self, x1, y1, x2, y2, width=1.4, material="silver"):
        out, body, hi = STROKE_COLOURS[material]
        self.line(x1, y1, x2, y2, out, width + 1)
        self.line(x1, y1, x2, y2, body, width)

    # -- output ----------------------------------------------------------
    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height))
        parts = [head, "<defs>"] + self.defs + ["</defs>"]
        parts.append('<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (self.width, self.height))
        parts += self.body + ["</svg>"]
        return "\n".join(parts) + "\n"

    def save(self):
        here = os.path.dirname(os.path.abspath(__file__))
        target = os.path.join(here, "..", "pictures", self.name + ".svg")
        with open(target, "w") as out:
            out.write(self.svg())


def arc_points(cx, cy, r, a0, a1, steps=12):
    """Points on a circle, angles in degrees (0 = right, 90 = down)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def bezier(p0, p1, p2, p3, steps=16):
    """Points along a cubic Bezier curve."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t ** 2, t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def sweep_outline(centre, widths):
    """Outline of a tube of varying width along a centre line: (polygon, light-side edge)."""
    left, right, light = [], [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        ax, ay = centre[max(i - 1, 0)]
        bx, by = centre[min(i + 1, n - 1)]
        tx, ty = bx - ax, by - ay
        length = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / length, tx / length
        w = widths[0] + (widths[1] - widths[0]) * i / (n - 1) if len(widths) == 2 else widths[i]
        left.append((x + nx * w / 2, y + ny * w / 2))
        right.append((x - nx * w / 2, y - ny * w / 2))
        # The highlight leans towards the side facing the light (upper left).
        k = (nx * -0.707 + ny * -0.707) * 0.3 * w
        light.append((x + k * nx, y + k * ny, w))
    return left + list(reversed(right)), light


def sweep(pic, centre, widths, material):
    """Draw a curved tapering tube along a centre line with a highlight on its lit side."""
    out, body, hi = STROKE_COLOURS[material]
    polygon, light = sweep_outline(centre, widths)
    pic.polygon(polygon, body, OUTLINE)
    w = sum(l[2] for l in light) / len(light)
    pic.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round" stroke-opacity="0.9"/>'
            % (pts([(l[0], l[1]) for l in light]), hi, f(max(0.8, w * 0.25))))


def fit_diagonal(width, height, half_thickness, margin=2.0):
    """Length, angle and origin for a straight instrument laid corner to corner.

    The instrument is drawn along +x from the origin, half_thickness either side
    of its axis; turning it by the returned angle (degrees, right end up) makes
    it fill the picture with the given margin. Returns (length, angle, x, y)."""
    e = half_thickness
    w, h = width - 2 * margin, height - 2 * margin
    lo, hi = 0.0, math.pi / 4
    for _ in range(60):
        a = (lo + hi) / 2
        length = (w - 2 * e * math.sin(a)) / math.cos(a)
        if length * math.sin(a) + 2 * e * math.cos(a) > h:
            hi = a
        else:
            lo = a
    a = lo
    length = (w - 2 * e * math.sin(a)) / math.cos(a)
    return length, math.degrees(a), margin + e * math.sin(a), height - margin - e * math.cos(a)
