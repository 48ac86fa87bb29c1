"""Bassoon: reddish maple joints standing side by side on the boot, the bell
with its pale ring on top, the silver crook and reed curving out near the top."""

import math

from woodwind import Picture, OUTLINE, bezier, sweep

p = Picture("basson", 81, 331)
long_x, wing_x, boot_x = 67.5, 50.5, 59.5

# Long joint and bell, at the back.
p.vprofile(long_x, [(83, 19), (228, 19)], "maple")
p.vprofile(long_x, [(9, 21), (30, 20.5), (82, 19.5)], "maple")
p.rect(long_x - 11, 2.5, 22, 7, p.grad("ivory", "x"), OUTLINE, 1, rx=1.5)
p.ring(long_x, 80.5, 21, 4)

# Wing joint in front, thickened low down where its finger holes are bored.
p.vprofile(wing_x, [(124, 13), (158, 13.5), (168, 18), (228, 18)], "maple")
p.ring(wing_x, 121.5, 14, 4)

# Boot joint with its metal cap over the U-turn.
p.polygon([(41.5, 226), (77.5, 226), (77.5, 312), (74, 318), (45, 318), (41.5, 312)], p.grad("maple"))
p.polygon([(44, 317), (75, 317), (74, 324), (69, 327.5), (50, 327.5), (45, 324)], p.grad("silver"))
p.ring(boot_x, 223.5, 38, 5)
p.ring(boot_x, 282, 38, 3)

# Keywork: long silver rods up the long joint and the bell, thumb keys, finger holes.
p.rod(long_x + 6, 36, long_x + 6, 240, 1.4)
p.rod(long_x + 3, 90, long_x + 3, 236, 1.3)
p.key_cup(long_x + 3, 40, 3.6)
p.key_cup(long_x + 1.5, 96, 3.6)
p.key_cup(long_x + 1.5, 130, 3.2)
for y in (188, 202, 216):
    p.ellipse(wing_x - 3, y, 2.2, 2.2, "#1c0a04", OUTLINE, 0.6)
    p.ellipse(wing_x - 3.6, y - 0.6, 0.7, 0.7, "#e8a468", "none", 0, ' fill-opacity="0.6"')
p.rod(wing_x + 4, 138, wing_x + 4, 176, 1.3)
p.key_cup(wing_x + 3, 140, 2.8)
p.key_cup(wing_x + 3, 178, 3)
# Boot keys: two finger holes, a ring key and the little-finger levers.
p.ellipse(47, 246, 2.4, 2.4, "#1c0a04", OUTLINE, 0.6)
p.ellipse(47, 262, 3.6, 3.6, "#1c0a04", "#d8dde2", 1.4)
p.ellipse(47, 276, 2.4, 2.4, "#1c0a04", OUTLINE, 0.6)
p.rod(60, 240, 62, 300, 1.4)
p.rod(69, 236, 69, 304, 1.4)
p.key_cup(62, 300, 3.6)
p.key_cup(69, 304, 3.4)
p.key_cup(60, 240, 3.2)
# Hand rest on the boot.
p.path("M41,256 Q35,258 35,266 Q35,271 41,272", "#3a2a1c", OUTLINE, 1)

# Crook: out of the wing joint, up and over towards the player.
crook = bezier((wing_x, 124), (wing_x - 2, 92), (35, 72), (19, 78), 24)
sweep(p, crook, (4, 3), "silver")
p.key_cup(crook[8][0] + 2, crook[8][1], 1.6)

# Reed on the crook's end: wire rings, thread turban, broad cane blade.
angle = math.degrees(math.atan2(crook[-1][1] - crook[-2][1], crook[-1][0] - crook[-2][0])) - 180
p.group("translate(%s,%s) rotate(%s)" % (round(crook[-1][0], 2), round(crook[-1][1], 2), round(angle, 2)))
p.rect(-6, -2.4, 6.5, 4.8, p.grad("cane", "y"))
p.line(-2, -2.4, -2, 2.4, "#6a7078", 0.8)
p.line(-4, -2.4, -4, 2.4, "#6a7078", 0.8)
p.ellipse(-7.5, 0, 2.2, 3.2, p.grad("thread", "y"), OUTLINE, 0.8)
p.polygon([(-9, -2.8), (-16, -4.2), (-16, 4.2), (-9, 2.8)], p.grad("cane", "y"))
p.line(-15.8, -3.6, -15.8, 3.6, "#5a3a14", 0.8)
p.end_group()
p.save()
