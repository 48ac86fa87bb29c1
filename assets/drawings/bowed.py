"""Shared drawing kit for the violin, viola, cello and double bass pictures.

Each instrument is described in millimetres (body top at y = 0, centre line at
x = 0, neck towards negative y) and drawn face on, a little tilted when its
frame is wider than the instrument, scaled to fill the frame with a small
margin. Light comes from the upper left; the ribs show as a darker band on the
lower right, deeper for the larger instruments.
"""

import math
import os

OUTLINE = "#2b1a0e"


def cubic(p0, p1, p2, p3, n=14):
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return pts


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts_d(pts, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if close else "")


class Shapes:
    """SVG elements in instrument millimetres, plus the points that bound them."""

    def __init__(self, px):
        self.px = px  # millimetres per pixel, for stroke widths
        self.items = []
        self.defs = []
        self.extent = []
        self.ids = 0

    def grad(self, kind, stops, **attrs):
        self.ids += 1
        gid = "g%d" % self.ids
        a = " ".join('%s="%s"' % (k, v) for k, v in attrs.items())
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (st[0], st[1], st[2] if len(st) > 2 else 1)
                    for st in stops)
        self.defs.append('<%s id="%s" %s>%s</%s>' % (kind, gid, a, s, kind))
        return "url(#%s)" % gid

    def path(self, d, fill="none", stroke=OUTLINE, width=1.0, extra="", pts=()):
        sw = "" if stroke == "none" else ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, f(width * self.px))
        self.items.append('<path d="%s" fill="%s"%s%s/>' % (d, fill, sw, extra))
        self.extent.extend(pts)

    def poly(self, pts, fill, stroke=OUTLINE, width=1.0, extra=""):
        self.path(pts_d(pts), fill, stroke, width, extra, pts)

    def line(self, pts, stroke, width, extra=""):
        self.path(pts_d(pts, False), "none", stroke, width, extra, pts)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, width=1.0, rot=0.0, extra=""):
        pts = []
        r = math.radians(rot)
        for i in range(36):
            a = 2 * math.pi * i / 36
            x, y = rx * math.cos(a), ry * math.sin(a)
            pts.append((cx + x * math.cos(r) - y * math.sin(r), cy + x * math.sin(r) + y * math.cos(r)))
        self.poly(pts, fill, stroke, width, extra)


def body_half(P):
    """Right half of the body outline as cubic segments, top centre to bottom centre."""
    L, ub, cb, lb = P["body"], P["upper"], P["waist"], P["lower"]
    yu, yc1, yw, yc2, yl = (L * k for k in P.get("stations", (0.225, 0.40, 0.507, 0.614, 0.79)))
    ucx, lcx = P.get("corners", (1.0 * ub, 0.9 * lb))
    segs = []
    if P.get("sloped"):
        nh = P["neck_join"]
        segs.append(((0, 0), (nh * 0.5, 0), (nh, 0), (nh, 0)))
        segs.append(((nh, 0), (nh + 0.45 * (ub - nh), 0.3 * yu), (ub, 0.5 * yu), (ub, yu)))
    else:
        segs.append(((0, 0), (0.552 * ub, 0), (ub, 0.448 * yu), (ub, yu)))
    d = yc1 - yu
    segs.append(((ub, yu), (ub, yu + 0.5 * d), (0.86 * ub, yc1 - 0.1 * d), (ucx, yc1)))
    segs.append(((ucx, yc1), (cb + 0.15 * (ub - cb), yc1 + 0.002 * L), (cb, yw - 0.6 * (yw - yc1)), (cb, yw)))
    segs.append(((cb, yw), (cb, yw + 0.6 * (yc2 - yw)), (cb + 0.15 * (lcx - cb), yc2 - 0.002 * L), (lcx, yc2)))
    d2 = yl - yc2
    segs.append(((lcx, yc2), (0.78 * lb, yc2 + 0.1 * d2), (lb, yl - 0.5 * d2), (lb, yl)))
    segs.append(((lb, yl), (lb, yl + 0.552 * (L - yl)), (0.552 * lb, L), (0, L)))
    return segs


def body_points(P, sx=1.0, sy=1.0, cy=None, dx=0.0, dy=0.0):
    segs = body_half(P)
    right = []
    for s in segs:
        right.extend(cubic(*s)[:-1])
    right.append(segs[-1][3])
    left = [(-x, y) for x, y in reversed(right[1:-1])]
    pts = right + left
    if cy is None:
        cy = P["body"] / 2
    return [(x * sx + dx, cy + (y - cy) * sy + dy) for x, y in pts]


def ribbon(curve, width_at, side=1):
    """A filled band along a polyline whose half width varies along it."""
    n = len(curve)
    left, right = [], []
    for i, (x, y) in enumerate(curve):
        a = curve[max(i - 1, 0)]
        b = curve[min(i + 1, n - 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(tx, ty) or 1
        nx, ny = -ty / ln, tx / ln
        w = width_at(i / (n - 1))
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right))


def draw(P, px):
    s = Shapes(px)
    L = P["body"]
    ub, lb = P["upper"], P["lower"]
    nut = -P["neck"]
    head = P["head"]
    rib = P["rib"]

    maple = s.grad("radialGradient", [(0, "#f2a75a"), (0.35, "#d77a32"), (0.75, "#a9471a"), (1, "#6a240c")],
                   cx="0.38", cy="0.3", r="0.85", fx="0.32", fy="0.22")
    ribcol = s.grad("linearGradient", [(0, "#8a3a14"), (1, "#4a1a08")], x1="0", y1="0", x2="1", y2="1")
    wood = s.grad("linearGradient", [(0, "#6e2a0e"), (0.3, "#e08f48"), (0.6, "#b95a22"), (1, "#5e210a")],
                  x1="0", y1="0", x2="1", y2="0")
    ebony = s.grad("linearGradient", [(0, "#121010"), (0.3, "#5a5654"), (0.45, "#1c1a19"), (1, "#050404")],
                   x1="0", y1="0", x2="1", y2="0")
    peg = s.grad("radialGradient", [(0, "#8a8582"), (0.45, "#2a2625"), (1, "#050404")],
                 cx="0.35", cy="0.3", r="0.75")
    silver = s.grad("linearGradient", [(0, "#6b737a"), (0.35, "#ffffff"), (0.7, "#aab1b8"), (1, "#5b636b")],
                    x1="0", y1="0", x2="1", y2="0")
    brass = s.grad("radialGradient", [(0, "#fff0b0"), (0.5, "#d8a540"), (1, "#7a4c10")], cx="0.35", cy="0.3", r="0.8")
    pale = s.grad("linearGradient", [(0, "#f3dcb0"), (1, "#c9a26a")], x1="0", y1="0", x2="0", y2="1")

    # Endpin first, so that the body covers its root.
    if P.get("endpin"):
        e = P["endpin"]
        w = P["pin_width"]
        s.poly([(-w / 2, L), (w / 2, L), (w * 0.3, L + e), (0, L + e + w), (-w * 0.3, L + e)], silver, width=0.8)
        s.poly([(-w * 1.6, L - 4), (w * 1.6, L - 4), (w * 1.4, L + w * 3.2), (-w * 1.4, L + w * 3.2)], ebony, width=0.8)

    # Ribs: the outline shifted down and right shows the depth of the sides.
    s.poly(body_points(P, dx=rib * 0.85, dy=rib * 0.45), ribcol)
    # Top plate, its edge and purfling.
    s.poly(body_points(P), maple)
    s.poly(body_points(P, 0.955, 0.972), "none", "#4a1a08", 0.55, ' stroke-opacity="0.8"')
    # Varnish gloss on the upper left of both bouts.
    gloss = s.grad("radialGradient", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)],
                   cx="0.5", cy="0.5", r="0.5")
    s.ellipse(-ub * 0.42, L * 0.17, ub * 0.22, L * 0.07, gloss, "none", rot=-30)
    s.ellipse(-lb * 0.45, L * 0.70, lb * 0.2, L * 0.08, gloss, "none", rot=-30)

    # f-holes: an S-shaped slit with a round eye at each end.
    for side in (-1, 1):
        (ux, uy), (lx, ly) = P["f_upper"], P["f_lower"]
        ux, lx = ux * side, lx * side
        h = ly - uy
        dx = lx - ux
        curve = cubic((ux, uy), (ux - 0.15 * dx, uy + 0.45 * h), (lx + 0.1 * dx, ly - 0.55 * h), (lx, ly), 20)
        fw = P["f_width"]
        s.poly(ribbon(curve, lambda t: fw * (0.35 + 0.65 * math.sin(math.pi * t))), "#1a0c05", "none")
        s.ellipse(ux, uy, fw * 1.25, fw * 1.25, "#1a0c05", "none")
        s.ellipse(lx, ly, fw * 1.45, fw * 1.45, "#1a0c05", "none")
        mid = curve[10]
        s.line([(mid[0] - fw * 2.2, mid[1]), (mid[0] + fw * 2.2, mid[1])], "#1a0c05", 0.7)

    # Saddle and end button.
    sw = P["saddle"]
    s.poly([(-sw, L - sw * 0.55), (sw, L - sw * 0.55), (sw, L + 0.5), (-sw, L + 0.5)], ebony, width=0.6)
    if not P.get("endpin"):
        s.ellipse(0, L + sw * 0.3, sw * 0.35, sw * 0.3, ebony, width=0.6)

    # Tailpiece, wide at the strings and narrow at the saddle.
    ty0, ty1 = P["tail"]
    tw = P["tail_width"]
    tail = cubic((-tw, ty0), (-tw * 1.05, ty0 + 0.3 * (ty1 - ty0)), (-tw * 0.55, ty1 - 0.1 * (ty1 - ty0)), (-tw * 0.42, ty1), 10)
    tail = [(-tw * 0.9, ty0 - tw * 0.12), (0, ty0 - tw * 0.22), (tw * 0.9, ty0 - tw * 0.12)] + \
        [(-x, y) for x, y in tail] + list(reversed(tail))
    s.poly(tail, ebony, width=0.8)
    s.line([(0, ty1 - 2), (0, L - sw * 0.55)], "#6b737a", 0.9)
    if P.get("fine_tuner"):
        s.ellipse(tw * 0.55, ty0 + tw * 0.35, tw * 0.22, tw * 0.22, silver, width=0.6)

    # Chin rest on the bass side of the tailpiece.
    if P.get("chinrest"):
        cx, cy, rx, ry = P["chinrest"]
        s.ellipse(cx, cy, rx, ry, peg, rot=-14, width=0.9)
        s.ellipse(cx + rx * 0.15, cy - ry * 0.05, rx * 0.62, ry * 0.5, "#3a3634", "none", rot=-14,
                  extra=' fill-opacity="0.8"')

    # Fingerboard, black, widening towards the bridge.
    fb_end = P["fb_end"]
    fw0, fw1 = P["fb_width"]
    s.poly([(-fw0 / 2, nut), (fw0 / 2, nut), (fw1 / 2, fb_end), (0, fb_end + fw1 * 0.08), (-fw1 / 2, fb_end)], ebony,
           width=0.9)

    # Pegbox with its dark slot, then the pegs or the machine heads.
    pb_top = nut - head * 0.66
    pw0, pw1 = P["pegbox_width"]
    s.poly([(-pw0 / 2, nut + 2), (pw0 / 2, nut + 2), (pw1 / 2, pb_top), (-pw1 / 2, pb_top)], wood, width=0.9)
    s.poly([(-pw0 * 0.28, nut), (pw0 * 0.28, nut), (pw1 * 0.26, pb_top + 3), (-pw1 * 0.26, pb_top + 3)], "#1a0c05", "none")
    s.poly([(-fw0 / 2 - 0.5, nut - 2.5), (fw0 / 2 + 0.5, nut - 2.5), (fw0 / 2 + 0.5, nut + 1.5), (-fw0 / 2 - 0.5, nut + 1.5)],
           pale, width=0.5)

    pegs = P["pegs"]
    if P.get("machines"):
        plate_w = pw0 * 0.22
        for side in (-1, 1):
            x0 = side * (pw0 / 2)
            s.poly([(x0, nut - head * 0.05), (x0 + side * plate_w, nut - head * 0.05),
                    (x0 + side * plate_w * 0.9, pb_top + head * 0.04), (x0, pb_top + head * 0.04)], brass, width=0.7)
        for (side, py) in pegs:
            x0 = side * (pw0 / 2 + plate_w)
            kl = P["peg_reach"]
            s.poly([(x0, py - kl * 0.05), (x0 + side * kl * 0.55, py - kl * 0.05),
                    (x0 + side * kl * 0.55, py + kl * 0.05), (x0, py + kl * 0.05)], silver, width=0.6)
            s.ellipse(x0 + side * kl * 0.78, py, kl * 0.24, kl * 0.17, pale, width=0.8)
            s.ellipse(side * (pw0 / 2 + plate_w * 0.45), py, plate_w * 0.38, plate_w * 0.38, brass, width=0.6)
    else:
        for (side, py) in pegs:
            kl = P["peg_reach"]
            x0 = side * pw0 / 2
            s.poly([(x0 - side * 2, py - kl * 0.07), (x0 + side * kl * 0.45, py - kl * 0.09),
                    (x0 + side * kl * 0.45, py + kl * 0.09), (x0 - side * 2, py + kl * 0.07)], peg, width=0.7)
            s.ellipse(x0 + side * kl * 0.5, py, kl * 0.06, kl * 0.15, peg, width=0.6)
            s.ellipse(x0 + side * kl * 0.78, py, kl * 0.26, kl * 0.3, peg, width=0.8)

    # Scroll: the head seen a little from the side, with its spiral.
    sr = P["scroll"]
    scy = pb_top - sr * 0.72
    s.ellipse(0, scy, sr * 1.0, sr * 1.15, wood, width=0.9)
    spiral = []
    for i in range(60):
        t = i / 59
        a = -math.pi / 2 + t * 2.6 * math.pi
        r = sr * 0.92 * (1 - 0.8 * t)
        spiral.append((sr * 0.08 + r * math.cos(a) * 0.9, scy + sr * 0.05 + r * math.sin(a)))
    s.line(spiral, "#3a1606", 1.0)
    s.ellipse(sr * 0.08 + spiral[-1][0] * 0 + spiral[-1][0] - sr * 0.08, spiral[-1][1], sr * 0.14, sr * 0.14, "#3a1606", "none")

    # Bridge: pale maple, face tipped a little towards us, feet on the top.
    by = P["bridge"]
    bw = P["bridge_width"]
    bh = bw * 0.34
    s.poly([(-bw * 0.5, by + bh * 0.35), (-bw * 0.45, by - bh * 0.3), (0, by - bh * 0.45), (bw * 0.45, by - bh * 0.3),
            (bw * 0.5, by + bh * 0.35), (bw * 0.22, by + bh * 0.35), (bw * 0.12, by + bh * 0.1), (-bw * 0.12, by + bh * 0.1),
            (-bw * 0.22, by + bh * 0.35)], pale, width=0.7)
    s.ellipse(0, by - bh * 0.02, bw * 0.08, bh * 0.13, "#6a4420", "none")

    # Strings from the nut over the bridge to the tailpiece.
    sp_nut = P["string_nut"]
    sp_bridge = bw * 0.4
    sp_tail = tw * 0.6
    widths = P["string_widths"]
    for i in range(4):
        k = -1 + 2 * i / 3
        s.line([(k * sp_nut, nut - 1), (k * sp_bridge, by - bh * 0.35 - abs(k) * bh * 0.0), (k * sp_tail, ty0)],
               "#e8e6df", widths[i])
        s.line([(k * sp_nut, nut - 1), (k * sp_nut * 0.6, pb_top + 6)], "#cfcac0", widths[i] * 0.8)
    return s


def render(name, W, H, P, tilt=0.0, margin=3.0):
    here = os.path.dirname(os.path.abspath(__file__))
    probe = draw(P, 1.0)
    r = math.radians(tilt)
    rot = [(x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r)) for x, y in probe.extent]
    x0 = min(p[0] for p in rot)
    x1 = max(p[0] for p in rot)
    y0 = min(p[1] for p in rot)
    y1 = max(p[1] for p in rot)
    k = min((W - 2 * margin) / (x1 - x0), (H - 2 * margin) / (y1 - y0))
    tx = W / 2 - k * (x0 + x1) / 2
    ty = H / 2 - k * (y0 + y1) / 2
    s = draw(P, 1.0 / k)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           '<defs>' + "".join(s.defs) + '</defs>',
           '<rect width="%d" height="%d" fill="#ffffff"/>' % (W, H),
           '<g transform="translate(%s %s) rotate(%s) scale(%s)">' % (f(tx), f(ty), f(tilt), f(k))]
    out.extend(s.items)
    out.append('</g></svg>')
    path = os.path.join(here, "..", "pictures", name + ".svg")
    with open(path, "w") as fh:
        fh.write("\n".join(out) + "\n")
