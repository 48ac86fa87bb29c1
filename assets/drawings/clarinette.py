"""Clarinet: black mouthpiece with reed and silver ligature, barrel, straight
cylindrical body with ring keys, and a widely flared bell."""

from woodwind import Picture, OUTLINE

p = Picture("clarinette", 40, 208)
cx = 20

# Mouthpiece: tapering black beak; the cane reed lies along its left side.
p.vprofile(cx, [(2, 6), (4, 8.5), (10, 11), (18, 12.5), (29, 13)], "black")
p.polygon([(cx - 5.5, 5), (cx - 3.5, 5), (cx - 5.5, 28), (cx - 9.5, 28)], p.grad("cane"))
# Ligature with its two screws.
for y in (14.5, 21.5):
    p.rect(cx - 7.5, y - 1.5, 15, 3, p.grad("silver", "x"), OUTLINE, 1, rx=1)
    p.ellipse(cx + 9, y, 1.8, 1.8, p.radial("silver"), "#3a4148")

# Barrel, slightly bellied, then the two joints and the bell.
p.vprofile(cx, [(29, 15), (37, 16.5), (46, 15)], "black")
p.vprofile(cx, [(48, 13), (113, 13)], "black")
p.vprofile(cx, [(117, 13), (172, 13)], "black")
p.vprofile(cx, [(175, 15), (184, 16), (191, 19), (197, 24), (201, 30), (204, 35.5)], "black")
p.ring(cx, 45.5, 16, 3)
p.ring(cx, 112.5, 15.5, 4.5)
p.ring(cx, 171.5, 16, 3.5)
p.rect(cx - 18.5, 202.5, 37, 3, p.grad("silver", "x"), OUTLINE, 1, rx=1)
# Dark mouth of the bell seen just from above.
p.ellipse(cx, 203.6, 16, 0.8, "#0a0808", "none", 0)

# Keywork: long rods, ring keys round open holes, side keys and the little-finger levers.
p.rod(cx + 6.5, 52, cx + 6.5, 108, 1.3)
p.rod(cx + 7, 120, cx + 7, 168, 1.3)
p.rod(cx - 6.5, 122, cx - 6.5, 166, 1.2)


def ring_key(y):
    p.ellipse(cx, y, 3.8, 3.8, "#0c0a09", "#d8dde2", 1.6)
    p.ellipse(cx, y, 4.8, 4.8, "none", "#3a4148", 0.6)


for y in (66, 82):
    ring_key(y)
p.ellipse(cx, 97, 2.4, 2.4, "#0c0a09", "#3a4148", 0.8)
for y in (130, 146):
    ring_key(y)
p.ellipse(cx, 160, 2.4, 2.4, "#0c0a09", "#3a4148", 0.8)
# Throat keys at the top and side trill keys.
p.key_cup(cx - 2, 54, 2.6)
p.key_cup(cx + 3, 58, 2.4)
p.key_cup(cx + 4.5, 74, 2.4)
p.key_cup(cx + 4.5, 90, 2.4)
# Large pads low on the lower joint.
p.key_cup(cx - 3, 166, 3.4)
p.key_cup(cx + 3.5, 167, 3.4)
p.save()
