#pragma once

#include "common/geometry.h"

#include <QColor>
#include <QFont>
#include <QRect>

// The designs' fonts, colours and places, turned into what the widgets take.

enum class FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };
constexpr FontStyle operator|(FontStyle a, FontStyle b)
{
    return FontStyle(int(a) | int(b));
}

// Maps the designs' Windows font names onto installed metric twins. Call once, before any window.
void installFontSubstitutes();

// A font of the designs at its size in points, as the designs' 96 dots per inch show it.
QFont designFont(const QString& family, double points, FontStyle style = FontStyle::Regular);

inline QFont timesFont(double points, FontStyle style = FontStyle::Regular)
{
    return designFont(QStringLiteral("Times New Roman"), points, style);
}
inline QFont arialFont(double points, FontStyle style = FontStyle::Regular)
{
    return designFont(QStringLiteral("Arial"), points, style);
}
inline QFont sansSerifFont(double points, FontStyle style = FontStyle::Regular)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, style);
}

inline QColor fromBgr(BgrColour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

inline QRect toPixels(const TwipsRect& r)
{
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

inline QPoint toPixels(const TwipsPoint& p)
{
    return QPoint(twipsToPixels(p.left), twipsToPixels(p.top));
}

inline QSize toPixels(const TwipsSize& s)
{
    return QSize(twipsToPixels(s.width), twipsToPixels(s.height));
}
