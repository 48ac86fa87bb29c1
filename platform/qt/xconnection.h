#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

// The program's connection to the X window system, or null where the windows are not on X (the
// headless tests).
xcb_connection_t* xConnection();

// The 32-bit values of a window's property of the given type; none when it is not set so.
std::vector<uint32_t> xProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type);
