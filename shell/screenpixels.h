#pragma once

#include "platform/platform.h"

#include <QSize>

// The screen's size in pixels: its size in twips divided by the twips per pixel, each direction
// on its own, the remainder dropped.
QSize screenPixels(const ScreenInfo& screen);

// The full-size windows are 800 pixels wide, and 800 itself is enough. The height is never
// tested: a screen that is wide enough but lower than 600 pixels still passes.
bool screenWideEnough(const ScreenInfo& screen);
