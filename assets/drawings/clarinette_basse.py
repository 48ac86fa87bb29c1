"""Bass clarinet: straight black body, curved silver neck with the black
mouthpiece at the top, upturned silver bell at the bottom."""

import math

from woodwind import Picture, OUTLINE, bezier, sweep

p = Picture("clarinette_basse", 126, 266)
cx = 50
top, foot = 56, 212

# Silver U-bend and bell, behind the body's lower end.
bend = bezier((cx, foot - 4), (cx, 262), (81, 261), (91, 220), 24)
sweep(p, bend, (20, 25), "silver")
p.rod(70, 260.5, 70, 262.5, 2.2)
p.group("rotate(14 91 221)")
p.vprofile(91, [(196, 52), (199, 42), (204, 34), (210, 29), (222, 25.5)], "silver")
p.ellipse(91, 196, 26, 5.5, "#3a4148", OUTLINE, 1)
p.ellipse(91, 197, 22.5, 3.6, "#15181b", "none", 0)
p.ellipse(91, 196, 26, 5.5, "none", "#ffffff", 1, ' stroke-opacity="0.8"')
p.end_group()

# Body: two black joints, metal rings at the joins.
p.vprofile(cx, [(top, 19), (132, 19)], "black")
p.vprofile(cx, [(136, 19.5), (foot, 19.5)], "black")
p.ring(cx, 131, 22, 5)
p.ring(cx, foot - 3, 22, 6)

# Neck: up out of the body, over, and down towards the player.
neck = bezier((cx, top + 2), (cx, 6), (34, -4), (22, 13), 20)
sweep(p, neck, (8, 6.5), "silver")
p.ring(cx, top - 4, 22, 6)
p.ellipse(cx + 11.5, top - 1, 2, 2, p.radial("silver"), "#3a4148")

# Mouthpiece pointing down to the player, drawn pointing left and turned.
angle = math.degrees(math.atan2(neck[-1][1] - neck[-2][1], neck[-1][0] - neck[-2][0])) - 180
p.group("translate(%s,%s) rotate(%s)" % (round(neck[-1][0], 2), round(neck[-1][1], 2), round(angle, 2)))
p.polygon([(1, -4.4), (-6, -5.2), (-20, -4), (-24, -1.8), (-24, 1.8), (-20, 4.2), (-6, 5.2), (1, 4.4)],
          p.grad("black", "y"))
p.polygon([(-6, 4.6), (-23.5, 2.8), (-23.5, 4.6), (-6, 6.4)], p.grad("cane", "y"))
p.rect(-13, -5.6, 4, 12.4, p.grad("silver", "x"), OUTLINE, 0.8, rx=0.8)
p.end_group()

# Keywork: rods on both sides, covered plates, and the long little-finger levers.
p.rod(cx + 11, 66, cx + 11, 126, 1.5)
p.rod(cx + 11.5, 142, cx + 11.5, 204, 1.5)
p.rod(cx - 11, 70, cx - 11, 100, 1.3)
p.rod(cx - 11.5, 146, cx - 11.5, 200, 1.3)
for y in (82, 100, 118):
    p.key_cup(cx, y, 6, open_hole=True)
for y in (154, 172, 190):
    p.key_cup(cx, y, 6.3, open_hole=True)
p.key_cup(cx + 6, 68, 3.2)
p.key_cup(cx - 5, 64, 3)
p.key_cup(cx + 7, 138, 3.4)
p.key_cup(cx - 6, 201, 4)
p.key_cup(cx + 6.5, 203, 4)
p.save()
