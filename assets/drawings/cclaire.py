"""Snare drum from a little above: white head, wooden shell, chrome hoops and lugs, two sticks."""
import math
from kit_brass_perc import Svg, OUT, f, band_d, chrome, stick

s = Svg(126, 126)
cx, top, rx, ry, depth = 63.0, 62.0, 58.0, 20.0, 32.0
bottom = top + depth

# The snares stretched under the bottom head, just showing below the bottom hoop.
for i in range(6):
    y = bottom + ry + 2.5 + i * 0.9
    s.path("M%s,%s Q%s,%s %s,%s" % (f(cx - 26 + i), f(y - 2), f(cx), f(y + 1.5), f(cx + 26 - i), f(y - 2)),
           stroke="#8e959c" if i % 2 else "#c9ced3", sw=0.7)

# Shell, then the two chrome hoops.
s.path(band_d(cx, top, rx, ry, depth), fill=s.grad([(0, "#5a2a10"), (0.15, "#a0521f"), (0.32, "#e0a060"),
                                                     (0.5, "#b8662c"), (0.85, "#7a3a16"), (1, "#4a220c")]))
s.path(band_d(cx, bottom - 1, rx + 1, ry, 5), fill=chrome(s))
s.path(band_d(cx, top, rx + 1, ry, 5), fill=chrome(s))

# Tension lugs with their rods on the front half of the shell.
for deg in (14, 48, 90, 132, 166):
    a = math.radians(deg)
    x = cx + rx * math.cos(a)
    y = top + ry * math.sin(a)
    w = 2.0 + 2.5 * math.sin(a)
    s.path("M%s,%s L%s,%s" % (f(x), f(y + 5), f(x), f(y + depth - 1)), stroke=OUT, sw=2.4)
    s.path("M%s,%s L%s,%s" % (f(x), f(y + 5), f(x), f(y + depth - 1)), stroke="#d9dee2", sw=1.0)
    s.rect(x - w / 2, y + depth / 2 - 3.5, w, 11, rx=w / 2, fill=chrome(s))
# The snare strainer lever between two lugs.
s.rect(cx + 22, top + ry + 10, 7, 9, rx=1.5, fill=chrome(s))
s.path("M%s,%s L%s,%s" % (f(cx + 25.5), f(top + ry + 11), f(cx + 25.5), f(top + ry + 4)), stroke=OUT, sw=2.6,
       stroke_linecap="round")
s.path("M%s,%s L%s,%s" % (f(cx + 25.5), f(top + ry + 11), f(cx + 25.5), f(top + ry + 4)), stroke="#e8ecef",
       sw=1.2, stroke_linecap="round")

# The batter head inside the top hoop.
s.ellipse(cx, top, rx + 1, ry + 0.5, fill="#c9ced3")
s.ellipse(cx, top, rx - 1.5, ry - 1.5,
          fill=s.rgrad([(0, "#ffffff"), (0.6, "#f6f2ea"), (1, "#ddd6c8")], 0.4, 0.35, 0.7))

# Two sticks resting on the rim in a V, their beads on the head.
stick(s, (14, 4), (70, 64), 3.2, tip=2.8)
stick(s, (112, 4), (56, 64), 3.2, tip=2.8)

# Measured extent of the drawing above, so it fills its frame.
s.fit(3, 1, 123, 121)
s.save("cclaire")
