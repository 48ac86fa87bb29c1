#pragma once

#include <QtGlobal>

// Every place and size of the designs is kept in twips, as the designs give them, so each number
// can be checked against them; the widgets convert with twipsToPixels at the last moment.
inline constexpr int TwipsPerPixel = 15;

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

struct TwipsSize {
    int width = 0;
    int height = 0;
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The board, the menu, the won and lost screens and the help all have this size.
inline constexpr TwipsSize FullWindowSize = {12000, 9000};

// Rounds to the nearest pixel, the way the toolkit maps a twip position onto the screen.
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / TwipsPerPixel;
    return pixels >= 0 ? int(pixels + 0.5) : -int(-pixels + 0.5);
}

// Colours of the designs are 0x00BBGGRR values.
using BgrColour = quint32;
