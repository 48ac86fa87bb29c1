#include "designlook.h"

namespace {
constexpr double DesignDotsPerInch = 96.0;
constexpr double PointsPerInch = 72.0;
} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    // Without this, fontconfig may pick a monospaced face for the old bitmap font's name.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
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
