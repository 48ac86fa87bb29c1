#pragma once

#include <xcb/xcb.h>

// The program's connection to the X window system, or null where the windows are not on X (the
// headless tests).
xcb_connection_t* xConnection();
