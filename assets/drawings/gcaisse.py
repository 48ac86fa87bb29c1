"""Orchestral bass drum standing on its stand, turned so one head and the shell both show,
with its tension rods and a soft beater leaning on it."""
import math
from kit_brass_perc import Svg, OUT, f, chrome, stick

s = Svg(161, 232)
fx, fy = 60.0, 77.0          # centre of the near head
bx, by = 107.0, 77.0         # centre of the far head
rx, ry = 43.0, 73.0          # the heads' ellipse, outside of the hoop
HOOP = 6.0
FLOOR = 224.0


def rod(a, b, w, col="#8d959c"):
    d = "M%s,%s L%s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]))
    s.path(d, stroke=OUT, sw=w + 2, stroke_linecap="round")
    s.path(d, stroke=col, sw=w, stroke_linecap="round")
    s.path(d, stroke="#eef1f3", sw=w * 0.4, stroke_linecap="round", opacity="0.9")


# Stand: a column on three casters, and a cradle holding the drum from below.
rod((84, 150), (84, 204), 4)
for foot in ((24, FLOOR - 6), (148, FLOOR - 8), (92, FLOOR)):
    rod((84, 202), foot, 3.5)
    s.ellipse(foot[0], foot[1] + 1, 4, 4, fill="#2a2a2a")
rod((84, 160), (54, 146), 3)
rod((84, 160), (112, 146), 3)

# Far hoop (only its outer half shows), then the shell between the two heads.
hoop_fill = s.grad([(0, "#e0a868"), (0.4, "#a8602a"), (1, "#4e2408")], 0, 0, 0, 1)
s.path("M%s,%s A%s,%s 0 0 1 %s,%s L%s,%s A%s,%s 0 0 0 %s,%s Z" % (
    f(bx), f(by - ry), f(rx), f(ry), f(bx), f(by + ry), f(bx), f(by + ry - HOOP), f(rx - HOOP), f(ry - HOOP),
    f(bx), f(by - ry + HOOP)), fill=hoop_fill)
shell = s.grad([(0, "#3a1606"), (0.12, "#7a3412"), (0.3, "#c0703a"), (0.5, "#8a3e16"), (0.85, "#4a1c08"),
                (1, "#2a0e04")], 0, 0, 0, 1)
inset = 2.5   # the hoops stand a little proud of the shell
s.path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s Z" % (
    f(fx), f(fy - ry + inset), f(bx), f(by - ry + inset), f(rx - inset), f(ry - inset), f(bx),
    f(by + ry - inset), f(fx), f(fy + ry - inset)), fill=shell)

# Tension rods running along the shell from hoop to hoop.
for deg in range(-75, 76, 25):
    a = math.radians(deg)
    x0 = fx + (rx - HOOP / 2) * math.cos(a)
    y0 = fy + (ry - HOOP / 2) * math.sin(a)
    x1 = bx + (rx - HOOP / 2) * math.cos(a)
    rod((x0, y0), (x1, y0), 1.6)
    s.rect((x0 + x1) / 2 - 3, y0 - 2, 6, 4, rx=1.5, fill=chrome(s, vertical=True), sw=0.8)

# Near hoop and the head inside it.
s.ellipse(fx, fy, rx, ry, fill=s.grad([(0, "#e8b070"), (0.45, "#a8602a"), (1, "#4e2408")]))
s.ellipse(fx, fy, rx - HOOP, ry - HOOP,
          fill=s.rgrad([(0, "#ffffff"), (0.55, "#f6f0e2"), (1, "#d4c6a8")], 0.38, 0.34, 0.75))
# T-handles of the near rods stand out of the hoop.
for deg in range(-75, 76, 25):
    a = math.radians(deg)
    x = fx + (rx - 1) * math.cos(a)
    y = fy + (ry - 1) * math.sin(a)
    s.rect(x - 1.5, y - 3.5, 4, 7, rx=1, fill=chrome(s), sw=0.8)

# Soft beater leaning on the lower part of the head.
stick(s, (10, 214), (40, 118), 3.4)
s.ellipse(41, 114, 11, 11, fill=s.rgrad([(0, "#fffaf0"), (0.6, "#e6dcc6"), (1, "#9a8c70")]))

s.save("gcaisse")
