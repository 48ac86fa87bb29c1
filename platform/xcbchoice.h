#pragma once

#include <QByteArray>

#include <optional>

// On a Wayland session a program cannot place its own windows, and the game centres every window
// itself. Where the player has chosen no Qt platform (QT_QPA_PLATFORM unset or empty) and an X
// server answers on DISPLAY (XWayland on a Wayland session), the game asks for xcb; a platform
// the player chose always stands.
bool chooseXcb(const QByteArray& chosenPlatform, const QByteArray& display);

// The platform the player chose: the command line's -platform (or --platform) beats the
// environment's QT_QPA_PLATFORM, as the toolkit itself decides.
QByteArray chosenPlatform(int argc, const char* const* argv, const QByteArray& environmentChoice);

// The X display that the toolkit is about to open, when it will open one and nothing else: the
// player chose xcb, or chose nothing and there is no Wayland display to try instead. Its name may
// be empty (DISPLAY unset). Nothing where another platform, or a list of them, may be used.
std::optional<QByteArray> xDisplayToOpen(const QByteArray& chosenPlatform, const QByteArray& display,
                                         const QByteArray& waylandDisplay);
