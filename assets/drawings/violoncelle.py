"""Cello: a large body with deep ribs, a long neck and its endpin to stand on."""

from bowed import render

CELLO = dict(
    body=755, upper=172, waist=115, lower=220, neck=295, head=205, rib=16,
    f_upper=(50, 318), f_lower=(84, 486), f_width=6.5,
    saddle=27, tail=(490, 705), tail_width=38,
    endpin=210, pin_width=10,
    fb_end=290, fb_width=(38, 68), pegbox_width=(44, 36),
    pegs=[(-1, -315), (1, -340), (-1, -365), (1, -390)], peg_reach=60,
    scroll=38, bridge=405, bridge_width=90, string_nut=15,
    string_widths=(1.3, 1.2, 1.1, 1.0),
)

render("violoncelle", 149, 392, CELLO, tilt=8)
