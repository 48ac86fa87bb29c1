"""Alto saxophone: brass conical body, U-bow and upturned bell, curved neck with
a black mouthpiece, big key cups with pearl touches."""

import math

from woodwind import Picture, OUTLINE, arc_points, bezier, sweep

p = Picture("saxophone", 115, 197)

# Bow: half a ring joining the body to the bell tube.
bow_c, bow_out, bow_in = (66, 160), 35, 7
bow = arc_points(bow_c[0], bow_c[1], bow_out, 180, 0, 24) + arc_points(bow_c[0], bow_c[1], bow_in, 0, 180, 8)
p.polygon(bow, p.grad("brass"))

# Bell tube rising to the flared mouth.
bell_left = [(73, 160), (73, 136), (72, 122), (70, 112), (66.5, 102), (62, 94)]
bell_right = [(113, 94), (108.5, 102), (105, 112), (103, 122), (101, 136), (101, 160)]
p.polygon(bell_left + bell_right, p.grad("brass"))
# Body: the cone from the neck socket down to the bow.
p.polygon([(39.5, 36), (52.5, 36), (59, 160), (31, 160)], p.grad("brass"))

# Joint bands where the body and bell meet the bow, and the brace between them.
p.polygon([(31.2, 154), (58.7, 154), (59, 160), (31, 160)], p.grad("brass"))
p.polygon([(73, 154), (101, 154), (101, 160), (73, 160)], p.grad("brass"))
p.rod(59, 140, 73, 140, 2, "brass")

# Bell mouth: rolled rim and dark inside, seen a little from above.
p.ellipse(87.5, 94, 25, 5.5, "#6a4210", OUTLINE, 1)
p.ellipse(87.5, 95, 21, 3.6, "#2a1a08", "none", 0)
p.ellipse(87.5, 94, 25, 5.5, "none", "#f3d47a", 1.2)

# Low B and B-flat cups on the bell, with their guard rod.
p.rod(64, 150, 74, 121, 1.4, "brass")
p.ellipse(80, 122, 6, 6.5, p.radial("brass"), "#5a3a08")
p.ellipse(80, 140, 6.5, 7, p.radial("brass"), "#5a3a08")

# Neck: up out of the body, over the top and down towards the mouthpiece.
neck = bezier((46, 40), (46, 11), (36, 3), (22, 9), 20)
sweep(p, neck, (10.5, 6), "brass")
p.ring(46, 33, 16, 5, "brass")
p.ellipse(54.5, 35.5, 2, 2, p.radial("brass"), "#5a3a08")
# Octave key riding on the neck.
p.path("M44,30 Q43,12 33,10", "none", "#5a3a08", 2.2)
p.path("M44,30 Q43,12 33,10", "none", "#e8c060", 1.2)
p.ellipse(33, 10, 2.4, 2, p.radial("brass"), "#5a3a08")

# Mouthpiece, drawn pointing left and turned to follow the neck.
angle = math.degrees(math.atan2(neck[-1][1] - neck[-2][1], neck[-1][0] - neck[-2][0])) - 180
p.group("translate(%s,%s) rotate(%s)" % (round(neck[-1][0], 2), round(neck[-1][1], 2), round(angle, 2)))
p.polygon([(1, -3.8), (-5, -4.6), (-17, -3.6), (-20.5, -1.6), (-20.5, 1.6), (-17, 3.8), (-5, 4.6), (1, 3.8)],
          p.grad("black", "y"))
p.polygon([(-4, 4), (-20, 2.6), (-20, 4.2), (-4, 5.6)], p.grad("cane", "y"))
p.rect(-10, -4.8, 3.5, 10.4, p.grad("silver", "x"), OUTLINE, 0.8, rx=0.8)
p.end_group()

# Main key stack: big cups down the body, pearl touches on the left, hinge rod on the right.
body_x = lambda y: 46 + (y - 36) * (45 - 46) / 124
half = lambda y: 6.5 + (y - 36) * 7.5 / 124
p.rod(body_x(50) + half(50) - 1.5, 48, body_x(146) + half(146) - 1.5, 146, 1.3, "brass")
for y, r in ((54, 4.6), (67, 5), (80, 5.2), (102, 5.8), (116, 6.2), (130, 6.4)):
    x = body_x(y) + 0.5
    p.ellipse(x, y, r, r, p.radial("brass"), "#5a3a08")
    p.ellipse(x, y, r - 1.6, r - 1.6, "none", "#8a5e14", 0.7)
for y in (56, 69, 82, 104, 118, 132):
    x = body_x(y) - half(y) - 0.5
    p.ellipse(x, y, 2.4, 2.4, "#fbf6ea", "#5a3a08", 0.9)
# Palm keys and the side keys.
for y in (42, 47):
    p.ellipse(body_x(y) + half(y) + 1, y, 2.5, 2, p.radial("brass"), "#5a3a08")
for y in (88, 94):
    p.ellipse(body_x(y) + half(y) + 0.5, y, 2.6, 2.6, p.radial("brass"), "#5a3a08")
# Little-finger table and its guard near the bow.
p.ellipse(36, 146, 3.6, 4.2, p.radial("brass"), "#5a3a08")
p.path("M31,138 Q25,148 33,156", "none", "#5a3a08", 2.4)
p.path("M31,138 Q25,148 33,156", "none", "#f0cf70", 1.2)
p.save()
