"""Contrabassoon: four parallel maple tubes joined by metal U-bends, the last
turn leading into a metal tube that ends in a small bell pointing down; the
long crook and reed come out of the first tube."""

import math

from woodwind import Picture, OUTLINE, bezier, sweep

p = Picture("ct_basson", 80, 351)

# (centre x, width, top, bottom) of the four wooden tubes, in the order the air runs.
tubes = [(27, 9, 122, 308), (37, 10, 22, 308), (48.5, 12, 22, 308), (61, 12, 14, 308)]
metal_x = 71.5


def cap(x0, x1, y0, y1, round_bottom):
    """Metal U-bend housing spanning two tubes."""
    r = 6
    if round_bottom:
        shape = [(x0, y0), (x1, y0), (x1, y1 - r), (x1 - r, y1), (x0 + r, y1), (x0, y1 - r)]
    else:
        shape = [(x0, y0 + r), (x0 + r, y0), (x1 - r, y0), (x1, y0 + r), (x1, y1), (x0, y1)]
    p.polygon(shape, p.grad("silver"))


# Metal tube from the last turn down to the bell, behind the wooden tubes.
p.vprofile(metal_x, [(12, 8), (300, 9.5), (318, 10.5)], "silver")
p.vprofile(metal_x, [(318, 10.5), (328, 11.5), (336, 13.5), (342, 16)], "silver")
p.ellipse(metal_x, 342, 8, 2, "#30363c", OUTLINE, 1)
p.ring(metal_x, 314, 12, 3)

for x, w, y0, y1 in tubes:
    p.vprofile(x, [(y0, w), (y1, w)], "maple")
    p.ring(x, y0 - 1, w + 1.5, 3.5)

cap(tubes[0][0] - 5.5, tubes[1][0] + 6, 300, 322, True)
cap(tubes[1][0] - 5.5, tubes[2][0] + 6.5, 6, 24, False)
cap(tubes[2][0] - 6.5, tubes[3][0] + 6.5, 300, 322, True)
cap(tubes[3][0] - 6.5, metal_x + 5, 2.5, 16, False)
# Spike under the first bend.
p.rod(32, 322, 32, 348, 1.6)

# Stays holding the bundle together.
for y in (96, 206):
    p.rect(tubes[1][0] - 5.5, y, metal_x + 5 - tubes[1][0] + 5.5, 2, p.grad("silver", "y"), OUTLINE, 0.7, rx=0.8)

# Keywork: long rods down the tubes, large pads, open finger holes on the first tube.
for x, y0, y1 in ((39.5, 40, 290), (51.5, 30, 292), (64, 26, 296), (30, 140, 296)):
    p.rod(x, y0, x, y1, 1.3)
for x, y, r in ((39.5, 40, 3), (51.5, 30, 3.4), (64, 26, 3.6), (64, 296, 3.6), (51.5, 292, 3.6),
                (39.5, 290, 3.2), (45, 240, 3.6), (58, 256, 4), (30, 296, 3)):
    p.key_cup(x, y, r)
for y in (176, 192, 208, 250, 266):
    p.ellipse(26, y, 2, 2, "#1c0a04", OUTLINE, 0.6)

# Long crook from the top of the first tube, over and down towards the player.
crook = bezier((27, 124), (27, 80), (12, 70), (9, 92), 28)
sweep(p, crook, (4, 3), "silver")
p.key_cup(crook[6][0] + 2, crook[6][1], 1.6)

# Reed: wire rings, thread turban, broad blade.
angle = math.degrees(math.atan2(crook[-1][1] - crook[-2][1], crook[-1][0] - crook[-2][0])) - 180
p.group("translate(%s,%s) rotate(%s)" % (round(crook[-1][0], 2), round(crook[-1][1], 2), round(angle, 2)))
p.rect(-5, -2.4, 5.5, 4.8, p.grad("cane", "y"))
p.line(-2, -2.4, -2, 2.4, "#6a7078", 0.8)
p.ellipse(-6.5, 0, 2.2, 3.2, p.grad("thread", "y"), OUTLINE, 0.8)
p.polygon([(-8, -2.8), (-15, -4.4), (-15, 4.4), (-8, 2.8)], p.grad("cane", "y"))
p.line(-14.8, -3.8, -14.8, 3.8, "#5a3a14", 0.8)
p.end_group()
p.save()
