"""Concert harp seen from the side: gilded pillar at the left, the curved neck
with its row of brass discs, the soundbox slanting down to the pedal base, and
47 strings with the C strings red and the F strings dark blue."""

import math
import os

from bowed import Shapes, cubic, f

W, H = 221, 461
s = Shapes(1.0)

gold = s.grad("linearGradient", [(0, "#7a4c10"), (0.2, "#d8a540"), (0.42, "#fff0b0"), (0.62, "#e2b24c"),
                                 (1, "#6e420c")], x1="0", y1="0", x2="1", y2="0")
gold_ball = s.grad("radialGradient", [(0, "#fff6c8"), (0.5, "#e0ae48"), (1, "#7a4c10")], cx="0.35", cy="0.3", r="0.8")
neck_wood = s.grad("linearGradient", [(0, "#f0a860"), (0.45, "#c26a2c"), (1, "#6a2a0e")], x1="0", y1="0", x2="0", y2="1")
board = s.grad("linearGradient", [(0, "#f6dfae"), (1, "#d9b77c")], x1="0", y1="0", x2="1", y2="0")
base_wood = s.grad("linearGradient", [(0, "#c87a3c"), (0.5, "#8a3c14"), (1, "#4e1c08")], x1="0", y1="0", x2="0", y2="1")

# Soundbox: the soundboard edge runs from the top T down to the base at B; the
# rounded back lies to its lower right and widens towards the bass.
T, B = (198.0, 64.0), (60.0, 420.0)
ln = math.hypot(B[0] - T[0], B[1] - T[1])
n = ((B[1] - T[1]) / ln, -(B[0] - T[0]) / ln)  # unit normal towards the back


def along(t, w):
    return (T[0] + (B[0] - T[0]) * t + n[0] * w, T[1] + (B[1] - T[1]) * t + n[1] * w)


def soundboard_y(x):
    return T[1] + (x - T[0]) * (B[1] - T[1]) / (B[0] - T[0])


def box_width(t):
    return 8 + 46 * t ** 1.15


p0, p1 = along(0.6, 0), along(0.6, box_width(0.6))
box_wood = s.grad("linearGradient", [(0, "#f4b06a"), (0.3, "#cf7434"), (0.75, "#9a4418"), (1, "#5a200a")],
                  gradientUnits="userSpaceOnUse", x1=f(p0[0]), y1=f(p0[1]), x2=f(p1[0]), y2=f(p1[1]))
back = [along(t / 20, box_width(t / 20)) for t in range(21)]
s.poly([along(0, 0)] + back + [along(1, 0)], box_wood)
# The spruce soundboard, seen a little from the front, with its centre strip.
s.poly([along(0, 0), along(1, 0), along(1, 8), along(0, 3)], board, width=0.8)
s.line([along(0.02, 2.2), along(0.98, 4.4)], "#8a4a1c", 1.6)
# Sound holes on the back of the box.
for t in (0.35, 0.55, 0.75):
    c = along(t, box_width(t) - 3)
    s.ellipse(c[0], c[1], 2.2, 5, "#3a1606", "none", rot=math.degrees(math.atan2(n[1], n[0])))

# Pedal base: a wooden plinth with a gilded band, gold feet and pedals.
s.poly([(10, 452), (12, 432), (18, 426), (150, 426), (156, 432), (158, 452)], base_wood)
s.poly([(12, 432), (156, 432), (157, 437), (11, 437)], gold, width=0.6)
for x in (16, 142):
    s.poly([(x, 452), (x + 10, 452), (x + 9, 458), (x + 1, 458)], gold, width=0.7)
for i, x in enumerate((40, 58, 76, 96, 114, 130)):
    s.poly([(x, 444), (x + 9, 444), (x + 10, 449), (x - 1, 449)], gold, width=0.6)
    s.line([(x + 1, 444.5), (x + 8, 444.5)], "#fff6c8", 0.6)

# Strings from the soundboard's centre strip up into the neck, which is drawn
# over their tops. The lowest is a C; C strings are red, F strings dark blue.
neck_upper = [(34, 20), (70, 24), (96, 60), (126, 63)], [(126, 63), (156, 66), (172, 30), (200, 32)]
neck_lower = [(36, 52), (70, 56), (96, 88), (126, 90)], [(126, 90), (160, 92), (180, 60), (206, 74)]
lower_pts = cubic(*neck_lower[0], n=40) + cubic(*neck_lower[1], n=40)


def neck_bottom(x):
    best = min(lower_pts, key=lambda p: abs(p[0] - x))
    return best[1]


count = 47
for i in range(count):
    x = round(64 + i * (189 - 64) / (count - 1)) + 0.5
    y_board = soundboard_y(x) + 2
    top = neck_bottom(x) - 4
    if i % 7 == 0:
        col, w = "#c8201c", 1.0
    elif i % 7 == 3:
        col, w = "#1c2c6a", 1.0
    elif i < 10:
        col, w = "#9a8e80", 1.0
    else:
        col, w = "#c8aa6e", 0.9
    s.line([(x, top), (x, y_board)], col, w)

# Neck: a wooden S-curve from the crown to the scroll over the soundbox top.
up = cubic(*neck_upper[0]) + cubic(*neck_upper[1])[1:]
lo = cubic(*neck_lower[0]) + cubic(*neck_lower[1])[1:]
s.poly(up + [(210, 44), (212, 60)] + list(reversed(lo)), neck_wood)
s.line(cubic((40, 30), (72, 33), (96, 68), (126, 71)) + cubic((126, 71), (156, 73), (174, 40), (200, 41))[1:],
       "#f7c58a", 1.0, ' stroke-opacity="0.7"')
# Scroll at the treble end.
s.ellipse(203, 46, 9, 11, neck_wood)
spiral = [(203 + 7 * (1 - 0.8 * t) * math.cos(-1.6 + 7 * t), 46 + 8 * (1 - 0.8 * t) * math.sin(-1.6 + 7 * t))
          for t in (i / 40 for i in range(41))]
s.line(spiral, "#4a1a08", 1.0)
# Brass discs and tuning pins along the neck, one per string.
for i in range(0, count):
    x = round(64 + i * (189 - 64) / (count - 1)) + 0.5
    y = neck_bottom(x)
    if i % 2 == 0:
        s.ellipse(x, y - 4.5, 1.3, 1.3, gold_ball, "#6e420c", 0.5)
    s.ellipse(x, y - 12, 0.8, 0.8, "#3a2410", "none")

# Pillar: a gilded fluted column with a plinth and a crowned capital.
s.poly([(16, 426), (14, 420), (16, 404), (40, 404), (42, 420), (40, 426)], gold)
s.poly([(19, 404), (37, 404), (36, 64), (20, 64)], gold)
for x in (23, 28, 33):
    s.line([(x, 70), (x - 0.2, 398)], "#8a5a14", 0.7, ' stroke-opacity="0.7"')
s.poly([(15, 64), (41, 64), (42, 58), (14, 58)], gold, width=0.8)
s.poly([(18, 58), (38, 58), (44, 34), (12, 34)], gold)
s.poly([(10, 34), (46, 34), (46, 28), (10, 28)], gold, width=0.8)
s.path("M12,28 C12,12 44,12 44,28 Z", gold, pts=[(12, 12), (44, 28)])
for cx in (16, 28, 40):
    s.ellipse(cx, 15 if cx == 28 else 20, 3, 3, gold_ball, "#6e420c", 0.6)
s.ellipse(28, 8, 3.4, 3.4, gold_ball, "#6e420c", 0.7)
for cx in (18, 28, 38):
    s.ellipse(cx, 46, 2.2, 5, "#a8741c", "none", extra=' fill-opacity="0.6"')

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "..", "pictures", "harpe.svg"), "w") as fh:
    fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H))
    fh.write("<defs>" + "".join(s.defs) + "</defs>\n")
    fh.write('<rect width="%d" height="%d" fill="#ffffff"/>\n' % (W, H))
    fh.write("\n".join(s.items) + "\n</svg>\n")
