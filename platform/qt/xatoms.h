#pragma once

#include <xcb/xcb.h>

// The X atoms that the program reads and writes, asked for once per run.
struct XAtoms {
    xcb_atom_t wmState = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t skipPager = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t motifHints = XCB_ATOM_NONE;
};

// All of them in one round trip at the first call; the same answers afterwards.
const XAtoms& xAtoms(xcb_connection_t* connection);
