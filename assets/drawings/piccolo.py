"""Piccolo: a short flute in black wood with silver rings and closed silver
keys; laid on the slant to fill its picture."""

from woodwind import Picture, OUTLINE, fit_diagonal

W, H = 152, 37
half = 7
p = Picture("piccolo", W, H)
L, angle, ox, oy = fit_diagonal(W, H, half)
p.group("translate(%s,%s) rotate(%s)" % (round(ox, 2), round(oy, 2), round(-angle, 3)))

head_end = 0.3 * L
silver = p.grad_user("silver", 0, -5.5, 0, 5.5)
black = p.grad_user("black", 0, -5.5, 0, 5.5)

# Head joint and the body, which narrows towards its far end.
p.hprofile(0, [(3, 9), (head_end, 10)], "black", OUTLINE, black)
p.hprofile(0, [(head_end, 10.5), (0.5 * L, 10.5), (L - 2, 8.5)], "black", OUTLINE, black)
# Silver crown, joint ring and end ring.
p.rect(0.5, -5.2, 3.5, 10.4, silver, OUTLINE, 1, rx=1.4)
p.rect(head_end - 2, -5.9, 4, 11.8, silver, OUTLINE, 1, rx=0.8)
p.rect(L - 3, -4.8, 2.5, 9.6, silver, OUTLINE, 1, rx=0.6)
# Carved lip area round the embouchure hole.
lx = 0.12 * L
p.ellipse(lx, 0, 6.5, 5.8, p.radial("black"), OUTLINE, 1)
p.ellipse(lx, 0, 3, 2.1, "#050505", "#8a8580", 0.6)

# Key rod and closed key cups.
rod_y = -6
p.rod(head_end + 5, rod_y, L - 8, rod_y + 0.8, 1.3)
for pos, r in ((0.4, 4.2), (0.47, 4.2), (0.54, 4.2), (0.67, 4.3), (0.74, 4.3), (0.81, 4.3)):
    x = pos * L
    p.line(x, 0, x, rod_y, "#5b636b", 1.6)
    p.key_cup(x, 0, r)
for pos, dy, r in ((0.35, 2, 2.8), (0.605, 2, 2.8), (0.885, 1, 3.2)):
    p.key_cup(pos * L, dy, r)
p.end_group()
p.save()
