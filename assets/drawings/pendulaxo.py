#!/usr/bin/env python3
"""Draws Pendulaxo, the metronome mascot, in every picture it appears in.

The figure is designed once in a 57 x 93 frame (the board's pose size) and placed into the
other frames with a translate and scale, so the board, the menu and the splash show one and
the same character. Writes metronome_gauche/droite/menu.svg and pendulaxo2/3.svg beside the
other pictures.
"""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures")
INK = "#2b1a0e"

PIVOT = (28.5, 73.0)
ROD_LENGTH = 63.0
WEIGHT_AT = 43.0
SWING_DEGREES = 20.0


# The menu's GIF keeps only a few levels per channel, so its figure is painted in flat colours
# that sit on those levels instead of gradients that would break into bands.
FLAT = {"wood": "#995533", "plinth": "#662a00", "panel": "#ffd499", "brass": "#ffd433",
        "glove": "#ccd4cc"}


def defs(flat=False):
    if flat:
        return "<defs>\n" + "\n".join(
            f'<linearGradient id="{key}"><stop offset="0" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{colour}"/></linearGradient>'
            for key, colour in FLAT.items()) + "\n</defs>"
    return """<defs>
<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0.25">
 <stop offset="0" stop-color="#c07a3c"/><stop offset="0.55" stop-color="#94552a"/>
 <stop offset="1" stop-color="#6a3716"/></linearGradient>
<linearGradient id="plinth" x1="0" y1="0" x2="1" y2="0">
 <stop offset="0" stop-color="#8a4a22"/><stop offset="1" stop-color="#4e2810"/></linearGradient>
<linearGradient id="panel" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f6e4bc"/><stop offset="1" stop-color="#e2c28e"/></linearGradient>
<linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#ffe9a0"/><stop offset="0.45" stop-color="#e0b040"/>
 <stop offset="1" stop-color="#9a6a12"/></linearGradient>
<linearGradient id="glove" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#f4f1ec"/><stop offset="1" stop-color="#cfc8bc"/></linearGradient>
</defs>"""


def hand_at(x, y, s):
    return (f'<circle cx="{x}" cy="{y}" r="2.8" fill="url(#glove)" stroke="{INK}" '
            f'stroke-width="{0.9 / s:.3f}"/>')


def arm(side, pose, s):
    """One arm, from the body's flank; pose is 'rest', 'wave' or 'baton'."""
    sign = -1 if side == "left" else 1
    shoulder = (28.5 + sign * 20.5, 57.0)
    if pose == "rest":
        elbow = (28.5 + sign * 24.5, 62.0)
        hand = (28.5 + sign * 24.0, 67.5)
    else:
        elbow = (28.5 + sign * 25.5, 52.0)
        hand = (28.5 + sign * 25.0, 45.5)
    path = (f"M{shoulder[0]:.1f},{shoulder[1]:.1f} Q{elbow[0]:.1f},{elbow[1]:.1f} "
            f"{hand[0]:.1f},{hand[1]:.1f}")
    parts = [f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="3.6" '
             f'stroke-linecap="round"/>',
             f'<path d="{path}" fill="none" stroke="#8a4e24" stroke-width="1.8" '
             f'stroke-linecap="round"/>']
    if pose == "baton":
        tip = (hand[0] + sign * 9.0, hand[1] - 12.0)
        parts.append(f'<line x1="{hand[0]:.1f}" y1="{hand[1]:.1f}" x2="{tip[0]:.1f}" '
                     f'y2="{tip[1]:.1f}" stroke="{INK}" stroke-width="1.8" '
                     f'stroke-linecap="round"/>')
        parts.append(f'<line x1="{hand[0]:.1f}" y1="{hand[1]:.1f}" x2="{tip[0]:.1f}" '
                     f'y2="{tip[1]:.1f}" stroke="#eae2d0" stroke-width="0.8" '
                     f'stroke-linecap="round"/>')
    parts.append(hand_at(f"{hand[0]:.1f}", f"{hand[1]:.1f}", s))
    return "\n".join(parts)


def pendulum(lean, s):
    """The rod and its sliding brass weight; lean is -1 (upper left) or +1 (upper right)."""
    a = math.radians(SWING_DEGREES) * lean
    ux, uy = math.sin(a), -math.cos(a)
    px, py = PIVOT
    tip = (px + ux * ROD_LENGTH, py + uy * ROD_LENGTH)
    rod = f'x1="{px}" y1="{py}" x2="{tip[0]:.2f}" y2="{tip[1]:.2f}"'
    wx, wy = px + ux * WEIGHT_AT, py + uy * WEIGHT_AT
    deg = math.degrees(a)
    weight = (f'<g transform="translate({wx:.2f},{wy:.2f}) rotate({deg:.1f})">'
              f'<path d="M-4.2,3.2 L4.2,3.2 L3,-3.4 L-3,-3.4 Z" fill="url(#brass)" '
              f'stroke="{INK}" stroke-width="{0.9 / s:.3f}" stroke-linejoin="round"/>'
              f'<line x1="-2.6" y1="-0.2" x2="2.6" y2="-0.2" stroke="#9a6a12" '
              f'stroke-width="{0.7 / s:.3f}"/></g>')
    return "\n".join([
        f'<line {rod} stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>',
        f'<line {rod} stroke="#c9ced3" stroke-width="1.2" stroke-linecap="round"/>',
        weight,
        f'<circle cx="{px}" cy="{py}" r="2.3" fill="url(#brass)" stroke="{INK}" '
        f'stroke-width="{0.9 / s:.3f}"/>',
    ])


def face(look, s):
    """Eyes that follow the weight, rosy cheeks and an open smile."""
    sw = f"{0.9 / s:.3f}"
    parts = []
    for ex in (23.6, 33.4):
        parts.append(f'<ellipse cx="{ex}" cy="39.5" rx="3.3" ry="3.9" fill="#f4f1ec" '
                     f'stroke="{INK}" stroke-width="{sw}"/>')
        px = ex + 0.9 * look
        parts.append(f'<ellipse cx="{px:.1f}" cy="40.2" rx="1.9" ry="2.4" fill="{INK}"/>')
        parts.append(f'<circle cx="{px - 0.6:.1f}" cy="39.2" r="0.7" fill="#f4f1ec"/>')
        parts.append(f'<path d="M{ex - 2.8},{34.2} Q{ex},{32.4} {ex + 2.8},{34.2}" fill="none" '
                     f'stroke="{INK}" stroke-width="{1.0 / s:.3f}" stroke-linecap="round"/>')
    for cx in (20.6, 36.4):
        parts.append(f'<ellipse cx="{cx}" cy="46.2" rx="2.1" ry="1.4" fill="#e8746a" '
                     f'opacity="0.55"/>')
    parts.append(f'<path d="M23.6,46.6 Q28.5,48.2 33.4,46.6 Q32.6,53.2 28.5,53.2 '
                 f'Q24.4,53.2 23.6,46.6 Z" fill="#9c2f22" stroke="{INK}" '
                 f'stroke-width="{sw}" stroke-linejoin="round"/>')
    parts.append('<path d="M25.6,51.2 Q28.5,49.4 31.4,51.2 Q28.5,53.0 25.6,51.2 Z" '
                 'fill="#e07a6a"/>')
    return "\n".join(parts)


def mascot(lean, x=0.0, y=0.0, s=1.0, arms=("rest", "rest")):
    sw = f"{1.0 / s:.3f}"
    body = ("M21.5,11 Q21.8,8.5 24,8.5 L33,8.5 Q35.2,8.5 35.5,11 "
            "L50.5,80 L6.5,80 Z")
    panel = "M25.3,14 L31.7,14 L42.3,66 L14.7,66 Z"
    parts = [f'<g transform="translate({x},{y}) scale({s})">']
    parts.append(f'<ellipse cx="18.5" cy="88.4" rx="6.2" ry="3.0" fill="#4a2a14" '
                 f'stroke="{INK}" stroke-width="{sw}"/>')
    parts.append(f'<ellipse cx="38.5" cy="88.4" rx="6.2" ry="3.0" fill="#4a2a14" '
                 f'stroke="{INK}" stroke-width="{sw}"/>')
    parts.append(arm("left", arms[0], s))
    parts.append(arm("right", arms[1], s))
    parts.append(f'<rect x="4.5" y="79.5" width="48" height="7" rx="1.8" fill="url(#plinth)" '
                 f'stroke="{INK}" stroke-width="{sw}"/>')
    parts.append(f'<line x1="6" y1="81" x2="40" y2="81" stroke="#b06a34" '
                 f'stroke-width="{0.8 / s:.3f}" opacity="0.8"/>')
    parts.append(f'<path d="{body}" fill="url(#wood)" stroke="{INK}" stroke-width="{sw}" '
                 f'stroke-linejoin="round"/>')
    # A light edge on the lit left flank and a shadowed right one give the pyramid its depth.
    parts.append(f'<path d="M22.6,11.5 L8.2,78.6" stroke="#dfa064" stroke-width="{1.0 / s:.3f}" '
                 f'opacity="0.8"/>')
    parts.append(f'<path d="M34.6,12 L49.2,78.6" stroke="#4a2410" stroke-width="{1.0 / s:.3f}" '
                 f'opacity="0.6"/>')
    parts.append(f'<path d="{panel}" fill="url(#panel)" stroke="#5a3216" stroke-width="{sw}" '
                 f'stroke-linejoin="round"/>')
    for ty in (18, 22, 26, 30):
        half = 3.2 + (ty - 14) / 52 * 13.8 - 2.2
        parts.append(f'<line x1="{28.5 - half:.1f}" y1="{ty}" x2="{28.5 - half + 2.2:.1f}" '
                     f'y2="{ty}" stroke="#a07840" stroke-width="{0.8 / s:.3f}"/>')
        parts.append(f'<line x1="{28.5 + half - 2.2:.1f}" y1="{ty}" x2="{28.5 + half:.1f}" '
                     f'y2="{ty}" stroke="#a07840" stroke-width="{0.8 / s:.3f}"/>')
    parts.append(f'<rect x="25.5" y="5" width="6" height="4" rx="1.2" fill="#5e3014" '
                 f'stroke="{INK}" stroke-width="{sw}"/>')
    parts.append(f'<circle cx="28.5" cy="4.2" r="2.2" fill="url(#brass)" stroke="{INK}" '
                 f'stroke-width="{0.9 / s:.3f}"/>')
    parts.append(face(lean, s))
    parts.append(pendulum(lean, s))
    parts.append("</g>")
    return "\n".join(parts)


def note(x, y, colour, flag=True):
    """A quaver (or a crotchet without flag) in the splash's margin."""
    parts = [f'<ellipse cx="{x}" cy="{y}" rx="3.4" ry="2.5" transform="rotate(-20 {x} {y})" '
             f'fill="{colour}" stroke="{INK}" stroke-width="0.8"/>',
             f'<line x1="{x + 3.0}" y1="{y - 0.6}" x2="{x + 3.0}" y2="{y - 15}" stroke="{INK}" '
             f'stroke-width="1.2"/>']
    if flag:
        parts.append(f'<path d="M{x + 2.4},{y - 15.6} C{x + 3.6},{y - 11} {x + 9.5},{y - 11} '
                     f'{x + 8.2},{y - 5.5} C{x + 7.6},{y - 8.5} {x + 5.2},{y - 9.6} '
                     f'{x + 3.6},{y - 10.4} Z" fill="{INK}"/>')
    return "\n".join(parts)


def beamed(x, y, colour):
    parts = [note(x, y, colour, flag=False), note(x + 11, y - 3, colour, flag=False)]
    parts.append(f'<path d="M{x + 2.4},{y - 15.6} L{x + 14.6},{y - 18.6} L{x + 14.6},{y - 15.8} '
                 f'L{x + 2.4},{y - 12.8} Z" fill="{INK}"/>')
    return "\n".join(parts)


def write(name, width, height, body, white=True, flat=False):
    ground = f'<rect width="{width}" height="{height}" fill="#ffffff"/>' if white else ""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
           f"{defs(flat)}\n{ground}\n{body}\n</svg>\n")
    with open(os.path.join(OUT, name + ".svg"), "w") as out:
        out.write(svg)


def main():
    # The board's poses take the board background's colour as their surround when rendered.
    write("metronome_gauche", 57, 93, mascot(-1), white=False)
    write("metronome_droite", 57, 93, mascot(+1), white=False)
    # The menu figure is cut out by its white surround, so it has none of its own.
    write("metronome_menu", 53, 80, mascot(+1, 2.0, 0.0, 0.86), white=False,
          flat=True)
    # The splash writes its waiting text from x = 104 over the picture's right edge: the notes
    # stay clear of it.
    splash = [mascot(-1, 8, 2.5, 0.92, arms=("rest", "wave")),
              note(70, 38, "#c0392b"), beamed(76, 68, "#2e5fa8"), note(89, 28, "#2e8b57")]
    write("pendulaxo2", 120, 90, "\n".join(splash))
    carried = [mascot(+1, 8, 2.5, 0.92, arms=("baton", "rest")),
               beamed(66, 40, "#c0392b"), note(86, 68, "#2e5fa8"), note(89, 34, "#2e8b57")]
    write("pendulaxo3", 120, 90, "\n".join(carried))


if __name__ == "__main__":
    main()
