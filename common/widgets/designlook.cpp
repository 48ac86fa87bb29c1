#include "designlook.h"

namespace {
constexpr double DesignDotsPerInch = 96.0;
constexpr double PointsPerInch = 72.0;
} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    // Left to fontconfig, the old bitmap font's name falls to a wide or even monospaced face; its
    // proportions are Arial's, and the won screen's 20-pixel time fields rely on its narrow digits.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont designFont(const QString& family, double points, FontStyle style)
{
    QFont font(family);
    // Pixel sizes keep every text as large as the designs drew it, whatever DPI the display reports.
    font.setPixelSize(qRound(points * DesignDotsPerInch / PointsPerInch));
    font.setBold(int(style) & int(FontStyle::Bold));
    font.setItalic(int(style) & int(FontStyle::Italic));
    font.setUnderline(int(style) & int(FontStyle::Underline));
    return font;
}
