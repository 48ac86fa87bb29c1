#!/usr/bin/env python3
"""Draws the background of the full-size windows: a pale warm ground with two faint staves
drifting across it and a few notes on them. Every window draws texts and boxes over it, so
it stays light and low in contrast everywhere."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "fond.svg")
W, H = 800, 600
LINE = "#e8d3b0"
NOTE = "#e4cba2"
GAP = 9.0


def stave_y(x, base, amplitude, phase):
    return base + amplitude * math.sin(x / W * 2 * math.pi * 0.8 + phase)


def stave(base, amplitude, phase):
    parts = []
    for k in range(5):
        points = [(x, stave_y(x, base, amplitude, phase) + k * GAP) for x in range(-10, W + 11, 10)]
        d = "M" + " L".join(f"{x},{y:.1f}" for x, y in points)
        parts.append(f'<path d="{d}" fill="none" stroke="{LINE}" stroke-width="1.2"/>')
    return parts


def note_on(x, base, amplitude, phase, step, stem_up=True):
    """A crotchet whose head sits step half-spaces above the bottom line of the stave."""
    y = stave_y(x, base, amplitude, phase) + 4 * GAP - step * GAP / 2
    slope = math.degrees(math.atan(amplitude * 2 * math.pi * 0.8 / W
                                   * math.cos(x / W * 2 * math.pi * 0.8 + phase)))
    stem = (f'<line x1="{x + 5.6:.1f}" y1="{y - 1:.1f}" x2="{x + 5.6:.1f}" y2="{y - 30:.1f}"'
            if stem_up else
            f'<line x1="{x - 5.6:.1f}" y1="{y + 1:.1f}" x2="{x - 5.6:.1f}" y2="{y + 30:.1f}"')
    return [f'<ellipse cx="{x}" cy="{y:.1f}" rx="6.4" ry="4.6" '
            f'transform="rotate({slope - 20:.1f} {x} {y:.1f})" fill="{NOTE}"/>',
            stem + f' stroke="{NOTE}" stroke-width="1.6"/>']


def main():
    parts = ['<defs>',
             '<linearGradient id="ground" x1="0" y1="0" x2="0.25" y2="1">',
             ' <stop offset="0" stop-color="#fdf7ec"/><stop offset="1" stop-color="#f5e6cf"/>',
             '</linearGradient>',
             '<radialGradient id="glow" cx="0.3" cy="0.25" r="0.75">',
             ' <stop offset="0" stop-color="#fffaf2" stop-opacity="0.9"/>',
             ' <stop offset="1" stop-color="#fffaf2" stop-opacity="0"/>',
             '</radialGradient>',
             '</defs>',
             f'<rect width="{W}" height="{H}" fill="url(#ground)"/>',
             f'<rect width="{W}" height="{H}" fill="url(#glow)"/>']
    upper = (118, 14, 0.4)
    lower = (470, 18, 2.6)
    parts += stave(*upper)
    parts += stave(*lower)
    for x, step in ((90, 2), (150, 4), (210, 6), (330, 3), (520, 5), (700, 7)):
        parts += note_on(x, *upper, step)
    for x, step in ((60, 5), (130, 3), (240, 1), (420, 6), (610, 4), (740, 2)):
        parts += note_on(x, *lower, step, stem_up=step < 4)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n' + "\n".join(parts) + "\n</svg>\n")
    with open(OUT, "w") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
