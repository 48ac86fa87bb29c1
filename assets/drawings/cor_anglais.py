"""English horn: longer than the oboe, a bent silver crook carrying the double
reed, and the pear-shaped bulb bell."""

import math

from woodwind import Picture, OUTLINE

p = Picture("cor_anglais", 42, 257)
cx = 22
top = 52

# Bent crook: straight up out of the body, then bending back to the left.
bend = (cx, top - 22)
end = (cx - 10, top - 35)
p.stroked_tube("M%s,%s L%s,%s Q%s,%s %s,%s" % (cx, top + 1, cx, top - 12, bend[0], bend[1], end[0], end[1]),
               2.6, "silver")

# Reed on the end of the crook, drawn upright and turned to follow it.
angle = math.degrees(math.atan2(end[0] - bend[0], bend[1] - end[1]))
p.group("translate(%s,%s) rotate(%s)" % (end[0], end[1], round(angle, 2)))
p.polygon([(-3.6, -13), (3.6, -13), (2.2, -5), (-2.2, -5)], p.grad("cane"))
p.line(-3, -12.6, 3, -12.6, "#5a3a14", 0.8)
p.rect(-2.6, -5.5, 5.2, 6, p.grad("thread"))
p.end_group()

# Body: two conical black joints with silver rings.
p.ring(cx, top - 1.5, 13, 3)
p.vprofile(cx, [(top + 1, 13), (128, 15.5)], "black")
p.vprofile(cx, [(131, 16.5), (200, 18)], "black")
# The bulb bell.
p.vprofile(cx, [(202, 19), (207, 22), (214, 28), (222, 32.5), (232, 34), (240, 31), (246, 26), (250, 22), (253, 20)],
           "black")
p.ellipse(cx - 9, 228, 2.2, 8, "#ffffff", "none", 0, ' fill-opacity="0.25"')
p.ring(cx, 127.5, 18, 4)
p.ring(cx, 198.5, 20, 4)
p.rect(cx - 10.5, 251.5, 21, 3, p.grad("silver", "x"), OUTLINE, 1, rx=1)

# Keywork: rods, finger plates, and the large cups at the foot of the body.
p.rod(cx + 7, 58, cx + 8, 124, 1.3)
p.rod(cx + 8.5, 136, cx + 9.5, 194, 1.3)
p.rod(cx - 6.5, 60, cx - 7, 92, 1.2)
p.rod(cx - 8, 138, cx - 8.5, 180, 1.2)
for y in (72, 90, 108):
    p.key_cup(cx, y, 4.3, open_hole=True)
for y in (146, 163):
    p.key_cup(cx, y, 4.6, open_hole=True)
p.key_cup(cx, 179, 4.6)
p.key_cup(cx + 3.5, 120, 3)
p.key_cup(cx - 4, 190, 3.3)
p.key_cup(cx + 4.5, 193, 3.5)
p.rod(cx + 6, 200, cx + 8, 211, 1.3)
p.key_cup(cx + 6, 213, 3.5)
p.save()
