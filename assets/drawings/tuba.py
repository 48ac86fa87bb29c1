"""Tuba standing upright: the wide bell on top, the big bow below, four pistons and slide loops."""
from kit_brass_perc import Svg, OUT, BRASS, SILVER, f

s = Svg(218, 324)
body = s.grad([(0, BRASS[3]), (0.12, BRASS[2]), (0.3, BRASS[1]), (0.42, BRASS[0]), (0.55, BRASS[1]),
               (0.85, BRASS[2]), (1, BRASS[3])])

# Slide loops behind the body: two on the left from the valves, the main tuning slide on the right.
s.tube("M60,206 L22,206 A8,8 0 0 0 22,222 L60,222", 7.0)
s.tube("M60,236 L30,236 A7,7 0 0 0 30,250 L60,250", 6.0)
s.tube("M150,196 L194,196 A11,11 0 0 1 194,218 L150,218", 8.0)

# Bell, straight branch, bottom bow and the narrower branch rising to the valves, as one body.
s.path("M7,28 C52,46 96,80 102,152 L103,268 C103,292 78,292 78,268 L78,224 L53,224 L53,268 "
       "C53,328 155,328 155,268 L156,152 C160,80 176,46 211,28 Z", fill=body)
# Light running down the wide branch, and the band where the bow joins it.
s.path("M112,150 L113,266", stroke="#fff6c8", sw=3, opacity="0.7", stroke_linecap="round")
s.path("M62,230 L62,268", stroke="#fff6c8", sw=2, opacity="0.6", stroke_linecap="round")
for y in (150, 264):
    s.rect(101, y, 56, 6, rx=1, fill=s.grad([(0, BRASS[2]), (0.35, BRASS[0]), (1, BRASS[3])]))
s.rect(51, 264, 29, 5, rx=1, fill=s.grad([(0, BRASS[2]), (0.35, BRASS[0]), (1, BRASS[3])]))

# Bell mouth seen from just above: inside dark, rolled rim bright.
s.ellipse(109, 28, 103, 23, fill=s.rgrad([(0, "#5a3808"), (0.55, "#9a6a18"), (1, "#e8b84c")], 0.5, 0.62, 0.6))
s.ellipse(109, 28, 100, 21, stroke=BRASS[0], sw=1.6, opacity="0.9")

# Four pistons in a row with caps, stems and buttons.
for vx in (60, 73, 86, 99):
    s.rect(vx - 5.5, 166, 11, 56, fill=s.grad([(0, BRASS[2]), (0.3, BRASS[0]), (0.55, BRASS[1]), (1, BRASS[3])]))
    for y, h in ((161, 6), (221, 6)):
        s.rect(vx - 6.5, y, 13, h, rx=1.5, fill=s.grad([(0, BRASS[1]), (0.35, BRASS[0]), (1, BRASS[3])]))
    s.rect(vx - 1.5, 149, 3, 12, fill=SILVER[1], sw=0.8)
    s.ellipse(vx, 147, 6, 3, fill=s.grad([(0, "#ffffff"), (0.5, "#f1ece2"), (1, "#b9b2a6")], 0, 0, 0, 1))

# Leadpipe from the valves out to the mouthpiece on the left.
s.tube("M55,178 C34,176 26,160 24,132", 4.5)
s.path("M20,114 L24,132", stroke=OUT, sw=5.5, stroke_linecap="round")
s.path("M20,114 L24,132", stroke=SILVER[2], sw=3.5, stroke_linecap="round")
s.ellipse(19.5, 112, 6, 2.8, fill=s.grad([(0, SILVER[0]), (1, SILVER[3])]), transform=None)

# Measured extent of the drawing above, so it fills its frame.
s.fit(5, 4, 213, 314)
s.save("tuba")
