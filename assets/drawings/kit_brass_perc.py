"""Small SVG toolkit shared by the brass and percussion drawings.

The pictures are rendered by Qt's SVG Tiny renderer, so only plain shapes, strokes,
linear/radial gradients and opacity are used here.
"""
import math
import os

OUT = "#2b1a0e"          # the outline colour of the whole set
BRASS = ("#fff3b8", "#f0c850", "#c8922a", "#7a5010")   # highlight, light, body, shade
SILVER = ("#ffffff", "#d8dde2", "#9aa3ab", "#4f575e")
COPPER = ("#ffd9b0", "#e0884a", "#b05a26", "#5e2a0e")


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.transform = None

    def fit(self, x0, y0, x1, y1, margin=2.0):
        """Scale and centre the drawing whose measured extent is (x0, y0)-(x1, y1) to fill the frame."""
        k = min((self.w - 2 * margin) / (x1 - x0), (self.h - 2 * margin) / (y1 - y0))
        tx = (self.w - (x1 - x0) * k) / 2 - x0 * k
        ty = (self.h - (y1 - y0) * k) / 2 - y0 * k
        self.transform = "translate(%s %s) scale(%s)" % (f(tx), f(ty), "%.4f" % k)

    def _id(self):
        return "g%d" % len(self.defs)

    def grad(self, stops, x1=0, y1=0, x2=1, y2=0):
        """Linear gradient across the shape's bounding box; stops are (offset, colour[, opacity])."""
        gid = self._id()
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else "") for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def ugrad(self, stops, x1, y1, x2, y2):
        """Linear gradient in picture coordinates."""
        gid = self._id()
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else "") for st in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def rgrad(self, stops, cx=0.35, cy=0.35, r=0.75):
        gid = self._id()
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            f(st[0]), st[1], ' stop-opacity="%s"' % f(st[2]) if len(st) > 2 else "") for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(cx), f(cy), s))
        return "url(#%s)" % gid

    def add(self, tag, **a):
        attrs = " ".join('%s="%s"' % (k.rstrip("_").replace("_", "-"), f(v) if isinstance(v, float) else v)
                         for k, v in a.items() if v is not None)
        self.body.append("<%s %s/>" % (tag, attrs))

    def path(self, d, fill="none", stroke=OUT, sw=1, **a):
        self.add("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **a)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=OUT, sw=1, **a):
        self.add("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry),
                 fill=fill, stroke=stroke, stroke_width=sw, **a)

    def rect(self, x, y, w, h, fill="none", stroke=OUT, sw=1, rx=None, **a):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=rx,
                 fill=fill, stroke=stroke, stroke_width=sw, **a)

    def line(self, x1, y1, x2, y2, stroke=OUT, sw=1, **a):
        self.add("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                 stroke=stroke, stroke_width=sw, **a)

    def poly(self, pts, fill="none", stroke=OUT, sw=1, **a):
        self.path("M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z",
                  fill=fill, stroke=stroke, sw=sw, **a)

    def tube(self, d, w, colours=BRASS, cap="round"):
        """A round tube along a path: dark outline, body colour, then a thin highlight."""
        self.path(d, stroke=OUT, sw=w + 2, stroke_linecap=cap, stroke_linejoin="round")
        self.path(d, stroke=colours[2], sw=w, stroke_linecap=cap, stroke_linejoin="round")
        if w >= 3:
            self.path(d, stroke=colours[1], sw=w * 0.55, stroke_linecap=cap, stroke_linejoin="round")
            self.path(d, stroke=colours[0], sw=max(0.8, w * 0.18), stroke_linecap=cap,
                      stroke_linejoin="round", opacity="0.9")

    def save(self, name):
        here = os.path.dirname(os.path.abspath(__file__))
        target = os.path.join(here, "..", "pictures", name + ".svg")
        with open(target, "w") as out:
            out.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                      % (self.w, self.h, self.w, self.h))
            # The JPEG has no alpha: paint the white surround ourselves.
            out.write('<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>\n' % (self.w, self.h))
            if self.defs:
                out.write("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n")
            if self.transform:
                out.write('<g transform="%s">\n' % self.transform)
            out.write("\n".join(self.body) + "\n")
            out.write("</g>\n</svg>\n" if self.transform else "</svg>\n")


def arc_points(cx, cy, rx, ry, a0, a1, n=24, rot=0.0):
    """Points on an (optionally rotated) ellipse from angle a0 to a1, in degrees."""
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def d_of(pts, close=False):
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + (" Z" if close else "")


class Projection:
    """Orthographic three-quarter view: turn by yaw about the vertical axis, tilt by pitch.

    Model axes: x to the right, y up, z towards the viewer.
    """

    def __init__(self, yaw, pitch, scale, ox, oy):
        self.cy, self.sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        self.cp, self.sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))
        self.scale, self.ox, self.oy = scale, ox, oy

    def view(self, x, y, z):
        x1 = x * self.cy + z * self.sy
        z1 = -x * self.sy + z * self.cy
        y2 = y * self.cp - z1 * self.sp
        z2 = y * self.sp + z1 * self.cp
        return x1, y2, z2

    def p(self, x, y, z):
        x1, y2, _ = self.view(x, y, z)
        return self.ox + x1 * self.scale, self.oy - y2 * self.scale

    def depth(self, x, y, z):
        return self.view(x, y, z)[2]

    def normal_light(self, n):
        """Brightness 0..1 of a face with model normal n, lit from the upper left front."""
        vx, vy, vz = self.view(*n)
        lx, ly, lz = -0.5, 0.7, 0.5
        ln = math.sqrt(lx * lx + ly * ly + lz * lz)
        return max(0.0, (vx * lx + vy * ly + vz * lz) / ln)

    def facing(self, n):
        return self.view(*n)[2] > 1e-6


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def band_d(cx, cy, rx, ry, h):
    """The front half of an upright cylinder's side, from the ellipse at cy down by h."""
    return "M%s,%s A%s,%s 0 0 0 %s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(cx + rx), f(cy + h),
        f(rx), f(ry), f(cx - rx), f(cy + h))


def chrome(s, vertical=False):
    """A chrome gradient across a shape, bright band on the upper left."""
    stops = [(0, "#5d646b"), (0.18, "#f4f6f8"), (0.35, "#b5bcc3"), (0.7, "#7b838b"), (0.9, "#d7dce0"), (1, "#4c5259")]
    return s.grad(stops, 0, 0, 0, 1) if vertical else s.grad(stops)


def stick(s, a, b, w, tip=None, colours=("#f6e2b8", "#d4a867", "#8a6232")):
    """A wooden stick from a to b with an optional round tip at b."""
    d = "M%s,%s L%s,%s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1]))
    s.path(d, stroke=OUT, sw=w + 2, stroke_linecap="round")
    s.path(d, stroke=colours[1], sw=w, stroke_linecap="round")
    s.path(d, stroke=colours[0], sw=max(0.8, w * 0.35), stroke_linecap="round", opacity="0.85")
    if tip:
        s.ellipse(b[0], b[1], tip, tip, fill=s.rgrad([(0, colours[0]), (0.6, colours[1]), (1, colours[2])]))
