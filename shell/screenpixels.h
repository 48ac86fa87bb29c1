#pragma once

#include "platform/platform.h"

#include <QSize>

// The screen's size in pixels: its size in twips divided by the twips per pixel, each direction
// on its own, the remainder dropped.
QSize screenPixels(const ScreenInfo& screen);

// The screen's top-left corner on the desktop in pixels, likewise.
QPoint screenOriginPixels(const ScreenInfo& screen);

// The full-size windows fit: the screen is at least 800 x 600 pixels, 800 x 600 itself being
// enough. On a lower screen the windows' bottom rows, with the ways out of the help and the
// game, would lie off the screen.
bool screenLargeEnough(const ScreenInfo& screen);
