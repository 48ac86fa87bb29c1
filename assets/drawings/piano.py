"""Grand piano in a three-quarter view from the front right, lid open on its stick.

The piano is modelled in centimetres (x along the keyboard from the bass end,
y from the keyboard towards the tail, z up from the floor), projected with an
orthographic camera and painted back to front; each flat face is shaded from
its normal with one light from the upper left, plus a highlight for the
lacquer's sheen.
"""

import math
import os

from bowed import cubic, f

W, H = 427, 494
OUTLINE = "#2b1a0e"

YAW, PITCH = math.radians(44), math.radians(26)
LID = math.radians(50)

R = (math.cos(YAW), math.sin(YAW), 0.0)
C = (math.sin(YAW) * math.cos(PITCH), -math.cos(YAW) * math.cos(PITCH), math.sin(PITCH))  # towards the camera
U = (-math.sin(YAW) * math.sin(PITCH), math.cos(YAW) * math.sin(PITCH), math.cos(PITCH))


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(v):
    ln = math.sqrt(dot(v, v)) or 1.0
    return (v[0] / ln, v[1] / ln, v[2] / ln)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


LIGHT = norm(tuple(-0.55 * R[i] + 0.7 * U[i] + 0.55 * C[i] for i in range(3)))
HALF = norm(tuple(LIGHT[i] + C[i] for i in range(3)))


def project(p):
    return (dot(p, R), -dot(p, U))


def hexrgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def shade(base, normal, gloss=0.0, ambient=0.45):
    n = norm(normal)
    k = ambient + (1 - ambient) * max(0.0, dot(n, LIGHT))
    specular = gloss * max(0.0, dot(n, HALF)) ** 6
    r, g, b = hexrgb(base)
    return "#%02x%02x%02x" % tuple(min(255, int(v * k + 255 * specular)) for v in (r, g, b))


class Scene:
    def __init__(self):
        self.items = []  # (kind, 3D points or projected data, attributes)

    def face(self, pts, base, gloss=0.0, outline=True, cull=True, normal=None, width=0.8, ambient=0.45):
        if normal is None:
            normal = norm(cross(tuple(pts[1][i] - pts[0][i] for i in range(3)),
                                tuple(pts[2][i] - pts[0][i] for i in range(3))))
        if cull and dot(normal, C) <= 0:
            return
        col = shade(base, normal, gloss, ambient)
        self.items.append(("poly", pts, col, OUTLINE if outline else col, width if outline else 0.5))

    def flat(self, pts, col, stroke="none", width=0.8):
        self.items.append(("poly", pts, col, stroke, width))

    def line(self, pts, col, width):
        self.items.append(("line", pts, col, col, width))

    def box(self, x0, x1, y0, y1, z0, z1, base, gloss=0.0, width=0.8):
        v = [(x, y, z) for z in (z0, z1) for y in (y0, y1) for x in (x0, x1)]
        quads = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        for q in quads:
            self.face([v[i] for i in q], base, gloss, width=width)

    def svg(self):
        flat = []
        for it in self.items:
            flat.extend(project(p) for p in it[1])
        x0, x1 = min(p[0] for p in flat), max(p[0] for p in flat)
        y0, y1 = min(p[1] for p in flat), max(p[1] for p in flat)
        k = min((W - 4) / (x1 - x0), (H - 4) / (y1 - y0))
        ox, oy = W / 2 - k * (x0 + x1) / 2, H / 2 - k * (y0 + y1) / 2
        out = []
        for kind, pts, fill, stroke, width in self.items:
            xy = " ".join("%s,%s" % (f(ox + k * project(p)[0]), f(oy + k * project(p)[1])) for p in pts)
            if kind == "poly":
                out.append('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                           % (xy, fill, stroke, f(width)))
            else:
                out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                           % (xy, stroke, f(width)))
        return out


# Plan of the case: straight spine on the bass side, curved bentside and tail.
def plan():
    pts = [(0, 0), (150, 0), (150, 30)]
    pts += cubic((150, 30), (150, 85), (84, 80), (74, 135), 18)[1:]
    pts += cubic((74, 135), (66, 172), (36, 186), (0, 184), 14)[1:]
    return pts


def offset(poly, d):
    """Move each vertex of a closed plan polygon inwards by d."""
    n = len(poly)
    out = []
    for i in range(n):
        a, b, c = poly[i - 1], poly[i], poly[(i + 1) % n]
        e1 = norm((b[0] - a[0], b[1] - a[1], 0))
        e2 = norm((c[0] - b[0], c[1] - b[1], 0))
        nx, ny = -(e1[1] + e2[1]), e1[0] + e2[0]
        ln = math.hypot(nx, ny) or 1
        out.append((b[0] + d * nx / ln, b[1] + d * ny / ln))
    return out


s = Scene()
PLAN = plan()
TOP, BOTTOM = 100.0, 72.0
LACQUER = "#26262b"


def lid_point(x, y, lift=0.0):
    return (x * math.cos(LID) - lift * math.sin(LID), y, TOP + 1.5 + x * math.sin(LID) + lift * math.cos(LID))


# Legs (two at the keyboard ends, one under the tail), then the pedal lyre.
for (lx, ly) in ((6, 8), (136, 8), (36, 152)):
    s.box(lx - 1, lx + 11, ly - 1, ly + 11, BOTTOM - 6, BOTTOM, LACQUER, 0.6)
    s.box(lx, lx + 10, ly, ly + 10, 14, BOTTOM - 6, LACQUER, 0.6)
    s.box(lx + 1, lx + 9, ly + 1, ly + 9, 6, 14, LACQUER, 0.6)
    s.box(lx + 2, lx + 8, ly + 2, ly + 8, 0, 6, "#c9a040", 0.8)
for px in (66, 82):
    s.box(px, px + 2.5, 14, 17, 10, BOTTOM, LACQUER, 0.5)
s.box(62, 88, 10, 18, 4, 12, LACQUER, 0.5)
for px in (67, 74, 81):
    s.box(px, px + 3, 1, 10, 7, 8.5, "#e0b040", 0.9, width=0.6)

# The raised lid: its underside faces us, with its rim showing its thickness.
lid_under = [lid_point(x, y) for x, y in PLAN]
s.face(lid_under, "#303036", 0.9, normal=(math.sin(LID), 0, -math.cos(LID)), cull=False, ambient=0.55)
for i in range(1, len(PLAN)):
    (ax, ay), (bx, by) = PLAN[i - 1], PLAN[i]
    if ax < 1 and bx < 1:
        continue
    q = [lid_point(ax, ay), lid_point(bx, by), lid_point(bx, by, 2.5), lid_point(ax, ay, 2.5)]
    s.face(q, LACQUER, 0.3, outline=False, cull=False)
s.line([lid_point(x, y) for x, y in PLAN[1:-1]], OUTLINE, 0.8)
# Sheen on the lid's underside.
s.flat([lid_point(30, 20), lid_point(128, 34), lid_point(76, 128), lid_point(26, 150)], "#3e3e46")
s.flat([lid_point(56, 30), lid_point(122, 40), lid_point(84, 92), lid_point(48, 108)], "#4c4c55")

# Inside the case: the far inner walls, the spruce soundboard, the golden
# iron frame with its openings, the strings running back from the tuning pins.
INNER = offset(PLAN, 3)
for i in range(len(INNER)):
    a, b = INNER[i - 1], INNER[i]
    q = [(a[0], a[1], TOP), (b[0], b[1], TOP), (b[0], b[1], TOP - 12), (a[0], a[1], TOP - 12)]
    s.face(q, "#3a3a40", 0.0, outline=False)
s.flat([(x, y, TOP - 12) for x, y in INNER], "#d8b070")
FRAME = offset(PLAN, 6)
s.flat([(x, y, TOP - 8) for x, y in FRAME], "#c8962e", OUTLINE, 0.6)


def far_end(x):
    """Where a string at x meets the hitch pins near the rim."""
    best = 0.0
    for i in range(1, len(FRAME)):
        (ax, ay), (bx, by) = FRAME[i - 1], FRAME[i]
        if min(ax, bx) <= x <= max(ax, bx) and ax != bx:
            y = ay + (by - ay) * (x - ax) / (bx - ax)
            best = max(best, y)
    return best - 4


# Openings in the frame between its struts, which fan out from the front bar
# towards the tail; the soundboard shows through them.
FRONT_STRUTS = (10, 41, 76, 111, 142)
BACK_STRUTS = (10, 30, 56, 92, 140)


def opening_point(i, u, v):
    """Point u across and v along the opening between struts i and i + 1."""
    xf = FRONT_STRUTS[i] + 3 + (FRONT_STRUTS[i + 1] - FRONT_STRUTS[i] - 6) * u
    xb = BACK_STRUTS[i] + 3 + (BACK_STRUTS[i + 1] - BACK_STRUTS[i] - 6) * u
    yb = far_end(xb) - 5
    return (xf + (xb - xf) * v, 30 + (yb - 30) * v, TOP - 8)


for i in range(len(FRONT_STRUTS) - 1):
    edge = [k / 8 for k in range(8)]
    ring = [opening_point(i, t, 0) for t in edge] + [opening_point(i, 1, t) for t in edge] + \
        [opening_point(i, 1 - t, 1) for t in edge] + [opening_point(i, 0, 1 - t) for t in edge]
    s.flat(ring, "#e0bc80", "#8a5a14", 0.6)

# Pin block with its rows of tuning pins.
s.flat([(5, 4, TOP - 7), (145, 4, TOP - 7), (145, 16, TOP - 7), (5, 16, TOP - 7)], "#e2b04a", OUTLINE, 0.5)
for i in range(46):
    x = 9 + i * 3
    s.flat([(x, 7 + (i % 2) * 4, TOP - 6.5), (x + 1.3, 7 + (i % 2) * 4, TOP - 6.5), (x + 1.3, 8.3 + (i % 2) * 4, TOP - 6.5),
            (x, 8.3 + (i % 2) * 4, TOP - 6.5)], "#f0f0f0")
# Strings, copper-wound in the bass.
for i in range(46):
    x = 9.6 + i * 3
    col = "#b8743a" if i < 12 else "#e8e8ec"
    s.line([(x, 14, TOP - 6), (x, far_end(x), TOP - 7)], col, 0.7)
# Dampers: a black row across the strings.
s.box(8, 146, 18, 24, TOP - 7, TOP - 4, "#1c1c20", 0.3, width=0.5)

# Rim top edge and the case sides that face us.
s.flat([(x, y, TOP) for x, y in PLAN] + [(x, y, TOP) for x, y in reversed(INNER)] + [(PLAN[0][0], PLAN[0][1], TOP)],
       "#4a4a52")
for i in range(2, len(PLAN)):
    a, b = PLAN[i - 1], PLAN[i]
    q = [(a[0], a[1], BOTTOM), (b[0], b[1], BOTTOM), (b[0], b[1], TOP), (a[0], a[1], TOP)]
    s.face(q, LACQUER, 0.9, outline=False)
for i in range(2, 20):
    (ax, ay), (bx, by) = PLAN[i - 1], PLAN[i]
    if dot((by - ay, ax - bx, 0), C) > 0:  # only along sides that face us
        s.line([(ax, ay, TOP - 5), (bx, by, TOP - 5)], "#74747e", 1.4)
for i in range(2, len(PLAN)):
    (ax, ay), (bx, by) = PLAN[i - 1], PLAN[i]
    if dot((by - ay, ax - bx, 0), C) > 0:
        s.line([(ax, ay, BOTTOM), (bx, by, BOTTOM)], OUTLINE, 0.8)
s.line([(x, y, TOP) for x, y in PLAN[1:]], OUTLINE, 0.8)
s.line([(150, 0, BOTTOM), (150, 0, TOP)], OUTLINE, 0.8)

# Prop stick from the rim up to the lid.
base = (146, 46, TOP)
tip = lid_point(126, 46)
s.line([base, tip], OUTLINE, 3.2)
s.line([base, tip], "#2e2e34", 2.0)
s.line([(base[0], base[1], base[2] + 2), tip], "#7a7a84", 0.6)

# Keyboard: key bed, the music desk behind the keys, white keys, black keys in
# groups of two and three, cheek blocks at both ends.
KZ = 76.0
s.box(0, 150, -18, 0, BOTTOM - 4, KZ - 2, LACQUER, 0.6)
s.box(10, 140, -1, 4, KZ - 2, 88, LACQUER, 0.8)
s.face([(40, 6, TOP - 3), (110, 6, TOP - 3), (110, 11, 112), (40, 11, 112)], "#1c1c20", 0.35, cull=False,
       ambient=0.3)
for i in range(9):
    x = 46 + i * 7.25
    s.line([(x, 6.3, TOP - 1), (x, 10.6, 110.5)], "#55555c", 0.6)
s.box(0, 10, -18, 0, KZ - 2, 84, LACQUER, 0.9)
WHITE = 52
kw = 130.0 / WHITE
for i in range(WHITE):
    x0 = 10 + i * kw
    key = [(x0, -16, KZ), (x0 + kw, -16, KZ), (x0 + kw, -1, KZ), (x0, -1, KZ)]
    s.flat(key, "#fbf8ee", "#9a9488", 0.45)
    s.flat([(x0, -16, KZ - 1.6), (x0 + kw, -16, KZ - 1.6), (x0 + kw, -16, KZ), (x0, -16, KZ)], "#d8d2c0", "#9a9488", 0.4)
# White keys from A0: A B C D E F G; a black key follows A, C, D, F and G.
names = "ABCDEFG"
for i in range(WHITE - 1):
    if names[i % 7] in "ACDFG":
        xc = 10 + (i + 1) * kw
        s.box(xc - 0.72, xc + 0.72, -10, -1, KZ, KZ + 1.2, "#18181c", 0.8, width=0.4)
s.box(140, 150, -18, 0, KZ - 2, 84, LACQUER, 0.9)
s.line([(0, -18, KZ - 2), (150, -18, KZ - 2)], "#8a8a94", 0.6)

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "pictures", "piano.svg"), "w") as fh:
    fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H))
    fh.write('<rect width="%d" height="%d" fill="#ffffff"/>\n' % (W, H))
    fh.write("\n".join(s.svg()) + "\n</svg>\n")
