#pragma once

#include <QFont>
#include <QString>

// The menu's own pictures and fonts, which the splash prepares while it waits anyway.

QString menuMascotPicture();
QFont menuTitleFont();
// The heads, the level labels and "Exit".
QFont menuLabelFont();

// Each takes a few milliseconds: decoding the menu's pictures into the toolkit's picture cache,
// and loading its fonts and the hand cursor, which the menu then finds ready.
void warmMenuPictureCache();
void warmMenuFontsAndCursor();
