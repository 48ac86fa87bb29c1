"""Oboe: black conical body, silver keys, small flared bell, cane double reed on top."""

from woodwind import Picture, OUTLINE

p = Picture("hautbois", 39, 205)
cx = 19.5

# Double reed: two cane blades bound with red thread onto a cork-covered staple.
p.polygon([(cx - 4, 2.5), (cx + 4, 2.5), (cx + 2.2, 13), (cx - 2.2, 13)], p.grad("cane"))
p.line(cx - 3.5, 3, cx + 3.5, 3, "#5a3a14", 0.8)
p.rect(cx - 2.5, 12.5, 5, 6, p.grad("thread"))
p.rect(cx - 3, 18.5, 6, 6, p.grad("cork"))

# Top joint, narrow and conical, with its silver top ring.
p.vprofile(cx, [(24, 11), (98, 14)], "black")
p.ring(cx, 23.5, 12, 3)
# Lower joint.
p.vprofile(cx, [(102, 15), (168, 17)], "black")
p.ring(cx, 98.5, 17, 4)
# Bell: gentle flare ending in a rounded lip with a silver rim.
p.vprofile(cx, [(171, 18), (180, 19), (189, 22), (196, 27), (200, 32), (202.5, 35)], "black")
p.ring(cx, 167.5, 19, 3.5)
p.rect(cx - 17.5, 200.5, 35, 3, p.grad("silver", "x"), OUTLINE, 1, rx=1)

# Keywork: long rods down the right side, octave keys top left,
# finger plates with open holes, a few large cups below.
p.rod(cx + 6.5, 31, cx + 7.5, 94, 1.3)
p.rod(cx + 8, 108, cx + 9, 164, 1.3)
p.rod(cx - 6.5, 34, cx - 7, 60, 1.2)
p.rod(cx - 8, 112, cx - 8.5, 150, 1.2)
for y in (46, 62, 78):
    p.key_cup(cx, y, 4.2, open_hole=True)
for y in (118, 134):
    p.key_cup(cx, y, 4.5, open_hole=True)
p.key_cup(cx, 150, 4.5, open_hole=False)
p.key_cup(cx + 3, 90, 3)
p.key_cup(cx - 3.5, 159, 3.2)
p.key_cup(cx + 4, 162, 3.4)
# The bell carries the low B-flat key.
p.rod(cx + 5, 168, cx + 6, 184, 1.3)
p.key_cup(cx + 4, 186, 3.6)
p.save()
