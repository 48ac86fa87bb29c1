"""Violin: the smallest bowed string, with its chin rest and one fine tuner."""

from bowed import render

VIOLIN = dict(
    body=355, upper=84, waist=56, lower=104, neck=130, head=100, rib=4,
    f_upper=(25, 150), f_lower=(41, 228), f_width=3.4,
    saddle=13, tail=(230, 335), tail_width=20, fine_tuner=True,
    chinrest=(-56, 322, 34, 21),
    fb_end=140, fb_width=(24, 42), pegbox_width=(25, 20),
    pegs=[(-1, -142), (1, -156), (-1, -170), (1, -184)], peg_reach=34,
    scroll=20, bridge=195, bridge_width=42, string_nut=8,
    string_widths=(0.9, 0.8, 0.7, 0.6),
)

render("violon", 76, 172, VIOLIN, tilt=9)
