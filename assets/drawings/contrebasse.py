"""Double bass: the largest, with sloped shoulders, metal machine heads and an endpin."""

from bowed import render

BASS = dict(
    body=1110, upper=255, waist=188, lower=340, neck=420, head=280, rib=30,
    sloped=True, neck_join=62, stations=(0.31, 0.43, 0.525, 0.62, 0.79),
    f_upper=(72, 500), f_lower=(118, 760), f_width=9,
    saddle=40, tail=(740, 1030), tail_width=55,
    endpin=230, pin_width=14, machines=True,
    fb_end=470, fb_width=(60, 105), pegbox_width=(70, 58),
    pegs=[(-1, -470), (1, -470), (-1, -555), (1, -555)], peg_reach=80,
    scroll=55, bridge=640, bridge_width=130, string_nut=22,
    string_widths=(1.7, 1.5, 1.3, 1.1),
)

render("contrebasse", 210, 491, BASS, tilt=8)
