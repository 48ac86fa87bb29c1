"""A pair of orchestral hand cymbals: the back one shows its playing face, the front one its
domed back with the leather strap and pad."""
from kit_brass_perc import Svg, OUT, f

s = Svg(193, 126)
GOLD = [(0, "#fff6c6"), (0.25, "#f2cf6a"), (0.6, "#d09a36"), (0.9, "#a8701e"), (1, "#8a5a14")]
LEATHER = ("#c98a52", "#7a4420", "#3e1e0a")


def disc(cx, cy, rx, ry):
    s.ellipse(cx + 1.5, cy + 1.5, rx, ry, fill="#7a4e10")      # the edge, showing the disc's thickness
    s.ellipse(cx, cy, rx, ry, fill=s.rgrad(GOLD, 0.33, 0.3, 0.85))
    # Lathe grooves: alternating light and dark rings give the cymbal its sheen.
    for i, t in enumerate((0.86, 0.74, 0.62, 0.5, 0.4)):
        s.ellipse(cx, cy, rx * t, ry * t, stroke="#fff2c0" if i % 2 else "#8a5a14", sw=0.7, opacity="0.55")
    s.ellipse(cx, cy, rx - 2, ry - 2, stroke="#fff2c0", sw=1, opacity="0.6")
    # Broad sheen from the light on the upper left.
    s.path("M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 0 %s,%s Z" % (
        f(cx - rx * 0.8), f(cy - ry * 0.1), f(rx * 0.85), f(ry * 0.85), f(cx - rx * 0.05), f(cy - ry * 0.8),
        f(rx * 0.7), f(ry * 0.7), f(cx - rx * 0.8), f(cy - ry * 0.1)), fill="#ffffff", stroke="none",
        opacity="0.4")


def strap_loop(d, w):
    s.path(d, stroke=OUT, sw=w + 2, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, stroke=LEATHER[1], sw=w, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, stroke=LEATHER[0], sw=w * 0.35, stroke_linecap="round", stroke_linejoin="round", opacity="0.8")


# Back cymbal, playing face towards us: the bell is a hollow with the strap's knot in it.
bx, by, brx, bry = 61.0, 62.0, 56.0, 59.0
disc(bx, by, brx, bry)
s.ellipse(bx, by, 15, 16, fill=s.rgrad([(0, "#f3cd6a"), (0.6, "#b07c24"), (1, "#6e460e")], 0.62, 0.66, 0.8))
s.ellipse(bx, by, 4.5, 4, fill=s.rgrad([(0, LEATHER[0]), (1, LEATHER[2])]))

# Front cymbal, domed back towards us, with the leather pad and the strap loop for the hand.
fx, fy, frx, fry = 134.0, 64.0, 55.0, 59.0
disc(fx, fy, frx, fry)
s.ellipse(fx, fy, 16, 17, fill=s.rgrad([(0, "#fffbe0"), (0.35, "#f0c860"), (1, "#94621a")], 0.35, 0.3, 0.8))
s.ellipse(fx, fy, 9, 9, fill=s.rgrad([(0, LEATHER[0]), (0.7, LEATHER[1]), (1, LEATHER[2])], 0.35, 0.3, 0.8))
strap_loop("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s" % (
    f(fx - 2), f(fy - 2), f(fx + 8), f(fy - 30), f(fx + 46), f(fy - 20), f(fx + 40), f(fy + 2),
    f(fx + 34), f(fy + 20), f(fx + 10), f(fy + 14), f(fx + 2), f(fy + 2)), 6.0)
s.ellipse(fx, fy, 3.5, 3.5, fill=LEATHER[2], stroke="none")

s.save("cymbales")
