#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

// The program's connection to the X window system, or null where the windows are not on X (the
// headless tests).
xcb_connection_t* xConnection();

// Whether an X server answers on the named display (the toolkit's default when the name is empty),
// tried with a connection of its own that is closed again at once.
bool xDisplayAnswers(const QByteArray& display);
