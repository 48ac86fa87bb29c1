/*
 * Fits captions by narrowing the font's stretch, never below 90 per cent.
 */
#include "textfit.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int NarrowestStretch = 90;
}

QFont condensedToWidth(QFont font, const QString& caption, int width)
{
    const int natural = QFontMetrics(font).horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    // Condenses only a caption that is too wide by at most a tenth: natural 100 into width 90
    // gives 9000 <= 9000, so the stretch becomes 90.
    if (natural > width && natural * NarrowestStretch <= width * 100)
        font.setStretch(width * 100 / natural);
    return font;
}

void condenseToHeight(QLabel& label, int height)
{
    QFont font = label.font();
    for (int stretch = 100; stretch >= NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        label.setFont(font);
        if (label.heightForWidth(label.width()) <= height)
            return;
    }
    // Too tall even at 90: back to full width.
    font.setStretch(100);
    label.setFont(font);
}
