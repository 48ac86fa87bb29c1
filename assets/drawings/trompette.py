"""Trumpet seen from the side, bell to the right, three piston valves with pearl buttons."""
from kit_brass_perc import Svg, OUT, BRASS, SILVER, f

s = Svg(187, 71)
axis, mouth_x, mouth_r = 27.0, 181.0, 22.0

# Bell section: straight pipe over the valves, bow at the back, flare to the front.
s.tube("M60,48 L31,48 A10.5,10.5 0 0 1 31,27 L116,27", 5.0)
flare = s.ugrad([(0, BRASS[1]), (0.25, BRASS[0]), (0.5, BRASS[1]), (0.8, BRASS[2]), (1, BRASS[3])],
                0, axis - mouth_r, 0, axis + mouth_r)
s.path("M112,%s C152,%s 172,%s %s,%s L%s,%s C172,%s 152,%s 112,%s Z" % (
    f(axis - 3.5), f(axis - 4.2), f(axis - 7), f(mouth_x), f(axis - mouth_r),
    f(mouth_x), f(axis + mouth_r), f(axis + 7), f(axis + 4.2), f(axis + 3.5)), fill=flare)
s.ellipse(mouth_x, axis, 4.5, mouth_r, fill=s.grad([(0, "#8a5c14"), (1, "#e2b04a")]))
s.ellipse(mouth_x, axis, 3.0, mouth_r - 1.5, stroke=BRASS[0], sw=1, opacity="0.8")

# Main tuning slide under the bell, leading back into the valves.
s.tube("M94,54 L131,54 A7.5,7.5 0 0 0 131,39", 4.4)
s.tube("M122,39 L131,39", 4.4)

# Valve casings with caps, stems and pearl finger buttons.
for vx in (66, 78, 90):
    s.rect(vx - 5, 19, 10, 38, fill=s.grad([(0, BRASS[2]), (0.3, BRASS[0]), (0.55, BRASS[1]), (1, BRASS[3])]))
    for y, h in ((15.5, 4), (56.5, 5)):
        s.rect(vx - 6, y, 12, h, rx=1.2, fill=s.grad([(0, BRASS[1]), (0.35, BRASS[0]), (1, BRASS[3])]))
    s.rect(vx - 1.2, 8, 2.4, 7.5, fill=SILVER[1], sw=0.8)
    s.ellipse(vx, 6.5, 5.5, 2.8, fill=s.grad([(0, "#ffffff"), (0.5, "#f1ece2"), (1, "#b9b2a6")], 0, 0, 0, 1))
# Third-valve slide hanging below the casings.
s.tube("M87,61 L87,63 A3.5,3.5 0 0 0 94,63 L94,61", 2.6)

# Leadpipe from the mouthpiece to the tuning slide, in front of everything.
s.tube("M19,39 L124,39", 3.6)
s.path("M4,39 L19,39", stroke=OUT, sw=4.4, stroke_linecap="round")
s.path("M4,39 L19,39", stroke=SILVER[2], sw=2.6, stroke_linecap="round")
s.path("M5,38.3 L19,38.3", stroke=SILVER[0], sw=0.8)
s.rect(2, 34, 4, 10, rx=1.5, fill=s.grad([(0, SILVER[0]), (1, SILVER[2])]))

s.save("trompette")
