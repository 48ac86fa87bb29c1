#pragma once

#include <QColor>

class QWidget;

// Lets the window system fill a window with one colour by itself, so the program keeps no picture
// of the window: for a screen-sized window that picture costs megabytes. Only the X window system
// offers it here; elsewhere (the headless tests) the window paints itself.
bool windowSystemCanFill();
void fillBySystem(QWidget& window, const QColor& colour);
