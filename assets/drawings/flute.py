"""Concert flute: silver tube seen from the keys' side, lip plate on the head
joint, open-hole key cups on the body, rollers on the foot; laid slightly on
the slant to fill the long, low picture."""

from woodwind import Picture, OUTLINE, fit_diagonal

W, H = 222, 35
half = 7.5
p = Picture("flute", W, H)
L, angle, ox, oy = fit_diagonal(W, H, half)
p.group("translate(%s,%s) rotate(%s)" % (round(ox, 2), round(oy, 2), round(-angle, 3)))

d = 9.5          # tube diameter, widened for the small picture
head_end, body_end = 0.28 * L, 0.83 * L
silver = p.grad_user("silver", 0, -d / 2, 0, d / 2)
nickel = p.grad_user("nickel", 0, -d / 2, 0, d / 2)

# Tube: head joint (slightly tapered towards the crown), body, foot.
p.hprofile(0, [(3.5, d - 1), (head_end, d)], "nickel", fill=nickel)
p.hprofile(0, [(head_end, d), (body_end, d)], "nickel", fill=nickel)
p.hprofile(0, [(body_end, d), (L - 1.5, d)], "nickel", fill=nickel)
# Crown, joint sockets and the foot's end ring.
p.rect(0.5, -d / 2 - 0.5, 4, d + 1, silver, OUTLINE, 1, rx=1.5)
for x in (head_end - 2, body_end - 1.5):
    p.rect(x, -d / 2 - 0.7, 4, d + 1.4, silver, OUTLINE, 1, rx=0.8)
p.rect(L - 3, -d / 2 - 0.4, 2.5, d + 0.8, silver, OUTLINE, 1, rx=0.6)

# Lip plate with its oval embouchure hole.
lx = 0.1 * L
p.rect(lx - 7, -6.8, 14, 13.6, p.radial("silver"), "#3a4148", 1, rx=5.5)
p.ellipse(lx, 0, 3.6, 2.3, "#141414", OUTLINE, 0.6)

# Key rod along the far side, carried on small posts.
rod_y = -d / 2 - 1.6
p.rod(head_end + 6, rod_y, body_end - 4, rod_y, 1.3)
p.rod(body_end + 4, rod_y, L - 6, rod_y, 1.3)

# Key cups: three for the left hand, trill keys, three for the right hand, then the foot's.
cups = [(0.355, 4.6, True), (0.405, 4.6, True), (0.455, 4.6, True),
        (0.6, 4.8, True), (0.65, 4.8, True), (0.7, 4.8, True)]
for pos, r, hole in cups:
    x = pos * L
    p.line(x, 0, x, rod_y, "#5b636b", 1.6)
    p.key_cup(x, 0, r, open_hole=hole)
for pos, dy, r in ((0.315, 1.5, 3.2), (0.51, 2, 3), (0.545, 2.5, 3), (0.755, 1, 4), (0.795, -1, 3.2)):
    p.key_cup(pos * L, dy, r)
for pos in (0.87, 0.92, 0.965):
    p.line(pos * L, 0, pos * L, rod_y, "#5b636b", 1.6)
    p.key_cup(pos * L, 0, 4.4)
p.end_group()
p.save()
