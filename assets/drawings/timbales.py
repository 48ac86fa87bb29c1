"""Two pedal timpani, the big one behind: copper kettles, calfskin-coloured heads, chrome hoops
with their T-handles, legs on casters, and a pair of felt mallets."""
import math
from kit_brass_perc import Svg, OUT, f, band_d, chrome, stick

s = Svg(342, 346)
HOOP = 8.0


def rod(a, b, w):
    d = "M%s,%s L%s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]))
    s.path(d, stroke=OUT, sw=w + 2, stroke_linecap="round")
    s.path(d, stroke="#8d959c", sw=w, stroke_linecap="round")
    s.path(d, stroke="#eef1f3", sw=w * 0.4, stroke_linecap="round")


def t_handle(x, y, size):
    rod((x, y), (x, y - size), 1.6)
    rod((x - size * 0.55, y - size), (x + size * 0.55, y - size), 1.8)


def timpano(cx, cy, rx, ry, depth, floor):
    y0 = cy + HOOP
    bottom = y0 + depth
    # Legs first: they come out from under the kettle.
    for fx, fy in ((cx - rx * 0.78, floor - 10), (cx + rx * 0.78, floor - 10), (cx + rx * 0.1, floor)):
        rod((cx + (fx - cx) * 0.35, bottom - depth * 0.25), (fx, fy), 3.5)
        s.ellipse(fx, fy + 1, 4.5, 4.5, fill="#2a2a2a")
    # Pedal in front.
    px, py = cx + rx * 0.1, floor - 6
    s.poly([(px - 14, py - 22), (px + 14, py - 22), (px + 18, py), (px - 18, py)], fill=s.grad(
        [(0, "#5a5a5a"), (1, "#1a1a1a")], 0, 0, 0, 1))
    # Tuning handles on the far half of the hoop stick up behind the head.
    angles = [22.5 + 45 * i for i in range(8)]
    for a in angles:
        if math.sin(math.radians(a)) < 0:
            t_handle(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)), 11)
    # Copper kettle.
    kettle = s.grad([(0, "#4a1e08"), (0.12, "#a24f1c"), (0.3, "#f4b27a"), (0.45, "#d07a3c"),
                     (0.75, "#8e4216"), (1, "#3e1806")])
    s.path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
        f(cx - rx), f(y0), f(cx - rx), f(y0 + depth * 0.45), f(cx - rx * 0.72), f(bottom), f(cx), f(bottom),
        f(cx + rx * 0.72), f(bottom), f(cx + rx), f(y0 + depth * 0.45), f(cx + rx), f(y0)), fill=kettle)
    s.path("M%s,%s C%s,%s %s,%s %s,%s" % (f(cx - rx * 0.62), f(y0 + ry + 6), f(cx - rx * 0.64),
                                          f(y0 + depth * 0.7), f(cx - rx * 0.4), f(bottom - 8), f(cx - rx * 0.2),
                                          f(bottom - 4)),
           stroke="#ffe2c0", sw=3, opacity="0.55", stroke_linecap="round")
    # Chrome strut ring around the kettle and the tension rods down to it.
    ring_y = y0 + depth * 0.42
    s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (f(cx - rx * 0.9), f(ring_y), f(rx * 0.9), f(ry * 0.9),
                                          f(cx + rx * 0.9), f(ring_y)), stroke=OUT, sw=5)
    s.path("M%s,%s A%s,%s 0 0 0 %s,%s" % (f(cx - rx * 0.9), f(ring_y), f(rx * 0.9), f(ry * 0.9),
                                          f(cx + rx * 0.9), f(ring_y)), stroke="#c3c9ce", sw=3)
    for a in angles:
        if math.sin(math.radians(a)) > 0:
            x = cx + rx * math.cos(math.radians(a))
            yt = cy + ry * math.sin(math.radians(a))
            xb = cx + rx * 0.9 * math.cos(math.radians(a))
            yb = ring_y + ry * 0.9 * math.sin(math.radians(a))
            rod((x, yt + HOOP), (xb, yb), 1.8)
    # Counter-hoop, head and the near T-handles.
    s.path(band_d(cx, cy, rx, ry, HOOP), fill=chrome(s))
    s.ellipse(cx, cy, rx, ry, fill="#aab1b7")
    s.ellipse(cx, cy, rx - 3, ry - 2.5, fill=s.rgrad([(0, "#fffdf6"), (0.55, "#f4ead4"), (1, "#d8c8a4")],
                                                     0.38, 0.32, 0.75))
    for a in angles:
        if math.sin(math.radians(a)) > 0:
            t_handle(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)), 11)


timpano(117, 60, 107, 38, 112, 282)
timpano(251, 152, 83, 29, 92, 338)

# Felt mallets resting on the small drum, their handles on the rim.
for handle, head in (((300, 96), (226, 146)), ((322, 112), (258, 158))):
    stick(s, handle, head, 3.0)
    s.ellipse(head[0], head[1], 8, 7.5, fill=s.rgrad([(0, "#fbf6ea"), (0.6, "#d8ccb4"), (1, "#8c7c60")]))

# Measured extent of the drawing above, so it fills its frame.
s.fit(9, 12, 336, 344)
s.save("timbales")
