#pragma once

#include <QByteArray>

// On a Wayland session a program cannot place its own windows, and the game centres every window
// itself. Where the player has chosen no Qt platform (QT_QPA_PLATFORM unset or empty) and an X
// server answers on DISPLAY (XWayland on a Wayland session), the game asks for xcb; a platform
// the player chose always stands.
bool chooseXcb(const QByteArray& chosenPlatform, const QByteArray& display);
