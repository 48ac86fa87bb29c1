"""Xylophone in a three-quarter view: two rows of rosewood bars on a frame, resonator tubes
below, a stand on casters and a pair of mallets. Drawn through a small 3D projection."""
from kit_brass_perc import Svg, OUT, SILVER, Projection, f, mix

W, H, MARGIN = 433, 390, 3
NATURALS = 15
PITCH = 10.0            # distance between natural bars along the frame
BAR_W, BAR_T = 8.4, 3.0
FRONT_Z, BACK_Z, BACK_RISE = 24.0, -19.0, 3.0
FLOOR = -104.0
ACCIDENTAL_AFTER = {0, 1, 3, 4, 5}   # C#, D#, F#, G#, A# follow C, D, F, G, A within each octave

WOOD = "#96441f"


def nat_len(i):
    return 40.0 - 12.0 * i / (NATURALS - 1)


def bars():
    """(x centre, z centre, length, top y, row) of every bar, low notes on the left."""
    out = []
    for i in range(NATURALS):
        out.append((i * PITCH + PITCH / 2, FRONT_Z, nat_len(i), 0.0, "front"))
        if i % 7 in ACCIDENTAL_AFTER and i < NATURALS - 1:
            x = (i + 1) * PITCH
            out.append((x, BACK_Z, nat_len(i) - 2.5, BACK_RISE, "back"))
    return out


def resonator_len(x):
    return 74.0 - 44.0 * x / (NATURALS * PITCH)


LENGTH = NATURALS * PITCH
END_L, END_R = -3.0, LENGTH + 3.0
LEGS = [(x, z) for x in (END_L, END_R) for z in (-30.0, 40.0)]
# (handle end, head centre) of the two mallets lying crossed on the front bars
MALLETS = (((112, 5, 40), (46, 5, 12)), ((102, 5, 11), (58, 5, 40)))


def extreme_points():
    pts = []
    for x, z, l, y, _ in bars():
        for dz in (-l / 2, l / 2):
            pts.append((x, y, z + dz))
    for x, z in LEGS:
        pts += [(x, FLOOR - 4, z), (x, 0, z)]
    pts += [MALLETS[0][0], MALLETS[1][0]]
    return pts


def fitted_projection(yaw, pitch):
    probe = Projection(yaw, pitch, 1.0, 0.0, 0.0)
    xs, ys = zip(*(probe.p(*p) for p in extreme_points()))
    scale = min((W - 2 * MARGIN) / (max(xs) - min(xs)), (H - 2 * MARGIN) / (max(ys) - min(ys)))
    ox = MARGIN - min(xs) * scale + ((W - 2 * MARGIN) - (max(xs) - min(xs)) * scale) / 2
    oy = MARGIN - min(ys) * scale + ((H - 2 * MARGIN) - (max(ys) - min(ys)) * scale) / 2
    return Projection(yaw, pitch, scale, ox, oy)


P = fitted_projection(22.0, 34.0)
s = Svg(W, H)


def box(x0, x1, y0, y1, z0, z1, colour, sw=1.0):
    """An axis-aligned box, its visible faces shaded by the light."""
    faces = [((0, 1, 0), [(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)]),
             ((0, 0, 1), [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)]),
             ((0, 0, -1), [(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)]),
             ((-1, 0, 0), [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)]),
             ((1, 0, 0), [(x1, y0, z0), (x1, y0, z1), (x1, y1, z1), (x1, y1, z0)])]
    for n, quad in faces:
        if P.facing(n):
            light = P.normal_light(n)
            fill = mix(mix(colour, "#000000", 0.5), mix(colour, "#ffffff", 0.12), light)
            s.poly([P.p(*q) for q in quad], fill=fill, sw=sw, stroke_linejoin="round")


def rod(a, b, w, colours=("#9aa0a6", "#5b6166", "#2d3135")):
    pa, pb = P.p(*a), P.p(*b)
    d = "M%s,%s L%s,%s" % (f(pa[0]), f(pa[1]), f(pb[0]), f(pb[1]))
    s.path(d, stroke=OUT, sw=w + 2, stroke_linecap="round")
    s.path(d, stroke=colours[1], sw=w, stroke_linecap="round")
    s.path(d, stroke=colours[0], sw=max(0.8, w * 0.35), stroke_linecap="round", opacity="0.8")


def resonator(x, z, top, length, r):
    cx, ty = P.p(x, top, z)
    _, by = P.p(x, top - length, z)
    rx, ry = r * P.scale, r * P.scale * P.sp
    fill = s.grad([(0, SILVER[2]), (0.25, SILVER[0]), (0.5, SILVER[1]), (1, SILVER[3])])
    s.path("M%s,%s L%s,%s A%s,%s 0 0 0 %s,%s L%s,%s Z" % (
        f(cx - rx), f(ty), f(cx - rx), f(by), f(rx), f(ry), f(cx + rx), f(by), f(cx + rx), f(ty)), fill=fill)


def leg_pair(x):
    for z in (-30.0, 40.0):
        rod((x, -4, z), (x, FLOOR, z), 4)
    rod((x, FLOOR, -30), (x, FLOOR, 40), 4)
    for z in (-30.0, 40.0):
        cx, cy = P.p(x, FLOOR - 3, z)
        s.ellipse(cx, cy, 5, 5, fill="#2a2a2a")
        s.ellipse(cx - 1, cy - 1, 1.6, 1.6, fill="#9a9a9a", stroke="none")


def row(which):
    for x, z, l, y, r in sorted((b for b in bars() if b[4] == which), key=lambda b: -b[0]):
        yield x, z, l, y


def rails(z_centre, lengths, y):
    """The two frame rails under the ends of a row's bars, following the shortening bars."""
    for side in (-1, 1):
        pts = [(END_L, y, z_centre + side * (lengths[0] / 2 - 4)),
               (END_R, y, z_centre + side * (lengths[1] / 2 - 4))]
        a, b = P.p(*pts[0]), P.p(*pts[1])
        a2, b2 = P.p(pts[0][0], y - 5, pts[0][2]), P.p(pts[1][0], y - 5, pts[1][2])
        s.poly([a, b, b2, a2], fill="#5a3418", stroke_linejoin="round")
        s.path("M%s,%s L%s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])), stroke="#8a5a30", sw=1.2)


def bar(x, z, l, y):
    box(x - BAR_W / 2, x + BAR_W / 2, y - BAR_T, y, z - l / 2, z + l / 2, WOOD)
    # The cord through the nodes, seen as two dark pins on each bar.
    for t in (-0.28, 0.28):
        px, py = P.p(x, y, z + t * l)
        s.ellipse(px, py, 1.3, 0.9, fill="#3a2010", stroke="none")


# Far end frame and the stretcher between the ends, then the back row with its resonators.
leg_pair(END_R)
rod((END_L, -70, 5), (END_R, -70, 5), 3.5)
for x, z, l, y in row("back"):
    resonator(x, z, y - 6, resonator_len(x) - 4, 2.9)
rails(BACK_Z, (37.5, 25.5), BACK_RISE - 3)
for x, z, l, y in row("back"):
    bar(x, z, l, y)
for x, z, l, y in row("front"):
    resonator(x, z, -6, resonator_len(x), 3.2)
rails(FRONT_Z, (40.0, 28.0), -3)
for x, z, l, y in row("front"):
    bar(x, z, l, y)
leg_pair(END_L)


def mallet(handle, head):
    rod(handle, head, 2.6, ("#f3dfb0", "#c9a46a", "#7a5a30"))
    hx, hy = P.p(*head)
    s.ellipse(hx, hy, 8, 7, fill=s.rgrad([(0, "#ff9a80"), (0.45, "#c8302a"), (1, "#5e0f0c")]))


for handle, head in MALLETS:
    mallet(handle, head)

s.save("tambourin")
