"""French horn, bell to the lower right: the round coils are what a child should recognise."""
import math
from kit_brass_perc import Svg, OUT, BRASS, SILVER, f, arc_points, d_of

s = Svg(130, 137)
cx, cy = 55.0, 61.0


def circle_d(r):
    return d_of(arc_points(cx, cy, r, r, 0, 360, 72), close=True)


# Coils, outermost first; the outer one is the widest, being nearest the bell.
for r, w in ((44, 6.0), (37.5, 5.0), (31.5, 4.0)):
    s.tube(circle_d(r), w)

# Bell: mouth seen at an angle, throat leaving the bottom of the outer coil.
mx, my, mrx, mry, rot = 99.0, 101.0, 24.0, 33.0, -28.0
ca, sa = math.cos(math.radians(rot)), math.sin(math.radians(rot))
top = (mx + mry * sa, my - mry * ca)
bot = (mx - mry * sa, my + mry * ca)
bell_fill = s.ugrad([(0, BRASS[3]), (0.35, BRASS[2]), (0.6, BRASS[1]), (0.85, BRASS[0]), (1, BRASS[1])],
                    60, 130, 85, 85)
s.path("M40,102 C62,103 80,100 %s,%s L%s,%s C86,128 66,112 40,108 Z" % (f(top[0]), f(top[1]), f(bot[0]), f(bot[1])),
       fill=bell_fill)
inside = s.rgrad([(0, "#6b430c"), (0.55, "#a8761e"), (1, "#e9bd55")], cx=0.62, cy=0.62, r=0.7)
s.add("ellipse", cx=0.0, cy=0.0, rx=mrx, ry=mry, fill=inside, stroke=OUT, stroke_width=1,
      transform="translate(%s %s) rotate(%s)" % (f(mx), f(my), f(rot)))
s.add("ellipse", cx=0.0, cy=0.0, rx=mrx - 2.2, ry=mry - 2.2, fill="none", stroke=BRASS[0], stroke_width=1.6,
      opacity="0.85", transform="translate(%s %s) rotate(%s)" % (f(mx), f(my), f(rot)))

# Leadpipe from the mouthpiece in the upper left down to the valves.
s.tube("M14,12 C30,22 40,34 58,42", 3.4)
s.tube("M6,6 L15,13", 2.6, SILVER)
s.path("M4,3.5 L7.5,7", stroke=OUT, sw=4.5, stroke_linecap="round")
s.path("M4,3.5 L7.5,7", stroke=SILVER[1], sw=2.8, stroke_linecap="round")

# Valve slides standing up from the valve block.
for x0, h in ((64, 22), (74, 18), (84, 14)):
    s.tube("M%d,%d L%d,%d A4,4 0 0 1 %d,%d L%d,%d" % (x0, 46, x0, 46 - h, x0 + 8, 46 - h, x0 + 8, 46), 3.0)

# Three rotary valves with their caps, and the levers for the left hand.
for i, (vx, vy) in enumerate(((62, 47), (72, 53), (82, 59))):
    s.ellipse(vx, vy, 7, 7, fill=s.rgrad([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[3])]))
    s.ellipse(vx, vy, 4, 4, fill=s.rgrad([(0, "#ffffff"), (0.6, SILVER[1]), (1, SILVER[3])]))
for i in range(3):
    x0, y0 = 60 + 10 * i, 49 + 6 * i
    s.path("M%d,%d L%d,%d" % (x0, y0, 34 + 4 * i, 58 + 5 * i), stroke=OUT, sw=3.2, stroke_linecap="round")
    s.path("M%d,%d L%d,%d" % (x0, y0, 34 + 4 * i, 58 + 5 * i), stroke=SILVER[1], sw=1.6, stroke_linecap="round")
    s.ellipse(34 + 4 * i, 58 + 5 * i, 3, 2.2, fill=SILVER[1])

s.save("cor")
