"""Viola: shaped like the violin but larger, with a longer body and deeper ribs."""

from bowed import render

VIOLA = dict(
    body=412, upper=100, waist=67, lower=125, neck=148, head=115, rib=10,
    f_upper=(28, 175), f_lower=(47, 265), f_width=3.8,
    saddle=15, tail=(268, 388), tail_width=23,
    chinrest=(-64, 372, 38, 23),
    fb_end=150, fb_width=(25, 45), pegbox_width=(27, 22),
    pegs=[(-1, -163), (1, -178), (-1, -193), (1, -208)], peg_reach=38,
    scroll=23, bridge=225, bridge_width=46, string_nut=8.5,
    string_widths=(1.0, 0.9, 0.8, 0.7),
)

render("alto", 84, 196, VIOLA, tilt=8)
