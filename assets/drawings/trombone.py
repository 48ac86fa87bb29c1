"""Tenor trombone seen from the side: the long U-shaped slide below, the bell section above."""
from kit_brass_perc import Svg, OUT, BRASS, SILVER, f

s = Svg(378, 120)
axis, mouth_x, mouth_r = 41.0, 300.0, 37.0
up, low, bend_x = 83.0, 107.0, 361.0

# Bell section: tuning bow at the back, straight pipe, flare to the front.
s.tube("M60,%s L36,%s A%s,%s 0 0 1 36,%s L196,%s" % (f(up), f(up), f((up - axis) / 2), f((up - axis) / 2),
                                                      f(axis), f(axis)), 6.0)
flare = s.ugrad([(0, BRASS[1]), (0.22, BRASS[0]), (0.5, BRASS[1]), (0.8, BRASS[2]), (1, BRASS[3])],
                0, axis - mouth_r, 0, axis + mouth_r)
s.path("M192,%s C256,%s 290,%s %s,%s L%s,%s C290,%s 256,%s 192,%s Z" % (
    f(axis - 4), f(axis - 5), f(axis - 11), f(mouth_x), f(axis - mouth_r),
    f(mouth_x), f(axis + mouth_r), f(axis + 11), f(axis + 5), f(axis + 4)), fill=flare)
s.ellipse(mouth_x, axis, 7, mouth_r, fill=s.grad([(0, "#7d520f"), (0.7, "#c99634"), (1, "#f0c85a")]))
s.ellipse(mouth_x, axis, 5, mouth_r - 2, stroke=BRASS[0], sw=1.2, opacity="0.8")

# Brace between the bell section and the slide.
s.path("M118,%s L118,%s" % (f(axis + 4), f(up - 3)), stroke=OUT, sw=3.4)
s.path("M118,%s L118,%s" % (f(axis + 4), f(up - 3)), stroke=SILVER[1], sw=1.6)

# Slide: thin inner tubes near the player, wider outer tubes sliding over them, joined by the bend.
for y in (up, low):
    s.tube("M30,%s L156,%s" % (f(y), f(y)), 3.6, cap="butt")
s.tube("M154,%s L%s,%s A%s,%s 0 0 1 %s,%s L154,%s" % (
    f(up), f(bend_x), f(up), f((low - up) / 2), f((low - up) / 2), f(bend_x), f(low), f(low)), 5.0, cap="butt")
for y in (up, low):   # ferrules where the outer tubes begin
    s.rect(150, y - 4.5, 6, 9, rx=1, fill=s.grad([(0, BRASS[0]), (1, BRASS[3])], 0, 0, 0, 1))
s.ellipse(bend_x + 12.5, (up + low) / 2, 3, 5, fill=s.grad([(0, "#8c8c8c"), (1, "#2e2e2e")]))   # bumper

# Stays: the hand grip on the outer slide and the fixed one on the inner slide.
for x, w in ((168, 5), (44, 4)):
    s.rect(x - w / 2, up + 3, w, low - up - 6, fill=s.grad([(0, BRASS[0]), (0.5, BRASS[1]), (1, BRASS[3])]))

# Mouthpiece in the lower inner tube.
s.path("M6,%s L30,%s" % (f(low), f(low)), stroke=OUT, sw=5, stroke_linecap="round")
s.path("M6,%s L30,%s" % (f(low), f(low)), stroke=SILVER[2], sw=3, stroke_linecap="round")
s.path("M7,%s L30,%s" % (f(low - 0.8), f(low - 0.8)), stroke=SILVER[0], sw=1)
s.rect(2, low - 7, 5, 14, rx=2, fill=s.grad([(0, SILVER[0]), (1, SILVER[3])]))

s.save("trombone")
