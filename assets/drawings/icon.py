#!/usr/bin/env python3
"""Draws the program icon: Pendulaxo's pyramid and face, simplified so that it still reads at
16 pixels (big eyes, a bold outline, one leaning rod). Drawn on a 64-unit grid; the build
renders it at 16 to 256 pixels."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures", "icon.svg")
INK = "#2b1a0e"
S = 64


def main():
    pivot = (32.0, 52.0)
    a = math.radians(30)
    tip = (pivot[0] + 47 * math.sin(a), pivot[1] - 47 * math.cos(a))
    weight = (pivot[0] + 31 * math.sin(a), pivot[1] - 31 * math.cos(a))
    rod = f'x1="{pivot[0]}" y1="{pivot[1]}" x2="{tip[0]:.1f}" y2="{tip[1]:.1f}"'
    parts = [
        '<defs>',
        '<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0.25">',
        ' <stop offset="0" stop-color="#c88040"/><stop offset="0.55" stop-color="#94552a"/>',
        ' <stop offset="1" stop-color="#62320f"/></linearGradient>',
        '<linearGradient id="panel" x1="0" y1="0" x2="1" y2="1">',
        ' <stop offset="0" stop-color="#f8e8c4"/><stop offset="1" stop-color="#e4c48e"/></linearGradient>',
        '<linearGradient id="brass" x1="0" y1="0" x2="1" y2="1">',
        ' <stop offset="0" stop-color="#ffe9a0"/><stop offset="0.45" stop-color="#e0b040"/>',
        ' <stop offset="1" stop-color="#9a6a12"/></linearGradient>',
        '</defs>',
        f'<rect x="3" y="54" width="58" height="8" rx="2.5" fill="#5a2e10" stroke="{INK}" '
        'stroke-width="1.6"/>',
        f'<path d="M22,6.5 Q22.4,3 26,3 L38,3 Q41.6,3 42,6.5 L59,55 L5,55 Z" fill="url(#wood)" '
        f'stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>',
        f'<path d="M25.5,9 L38.5,9 L50,46 L14,46 Z" fill="url(#panel)" stroke="#5a3216" '
        'stroke-width="1.2" stroke-linejoin="round"/>',
    ]
    for ex in (23.5, 35.5):
        parts += [f'<ellipse cx="{ex}" cy="25" rx="5.2" ry="6.4" fill="#fbf8f2" stroke="{INK}" '
                  'stroke-width="1.2"/>',
                  f'<ellipse cx="{ex + 1.2}" cy="26" rx="3.6" ry="4.6" fill="{INK}"/>',
                  f'<circle cx="{ex - 0.1}" cy="24.2" r="1.2" fill="#fbf8f2"/>']
    parts += [
        '<ellipse cx="17.5" cy="34" rx="3" ry="2" fill="#e8746a" opacity="0.6"/>',
        '<ellipse cx="41.5" cy="34" rx="3" ry="2" fill="#e8746a" opacity="0.6"/>',
        f'<path d="M21.5,34 Q29.5,36.5 37.5,34 Q36,44 29.5,44 Q23,44 21.5,34 Z" '
        f'fill="#9c2f22" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>',
        '<path d="M25,41 Q29.5,38.5 34,41 Q29.5,43.5 25,41 Z" fill="#e07a6a"/>',
        f'<line {rod} stroke="{INK}" stroke-width="4.0" stroke-linecap="round"/>',
        f'<line {rod} stroke="#d0d5da" stroke-width="2.0" stroke-linecap="round"/>',
        f'<g transform="translate({weight[0]:.1f},{weight[1]:.1f}) rotate(30)">'
        f'<path d="M-6,5 L6,5 L4.4,-5 L-4.4,-5 Z" fill="url(#brass)" stroke="{INK}" '
        'stroke-width="1.4" stroke-linejoin="round"/></g>',
        f'<circle cx="{pivot[0]}" cy="{pivot[1]}" r="3" fill="url(#brass)" stroke="{INK}" '
        'stroke-width="1.2"/>',
    ]
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           f'width="{S}" height="{S}" viewBox="0 0 {S} {S}">\n' + "\n".join(parts) + "\n</svg>\n")
    with open(OUT, "w") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
