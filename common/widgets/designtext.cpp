/*
 * Builds the labels that the windows are made of. addDesignText places a text in twips with its
 * font, alignment and optional colour. framedStyle writes a style sheet for a ground with a
 * one-pixel black border, and addFramedBox applies it to an empty label. Each label is created as
 * a child of the given parent.
 */
#include "designtext.h"

#include "designlook.h"

#include <QLabel>

QLabel* addDesignText(QWidget& parent, const QString& text, const TwipsRect& place, const QFont& font,
                      Qt::Alignment alignment, std::optional<BgrColour> colour, bool wordWrap)
{
    auto* label = new QLabel(text, &parent);
    label->setGeometry(toPixels(place));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wordWrap);
    if (colour) {
        QPalette look = label->palette();
        look.setColor(QPalette::WindowText, fromBgr(*colour));
        label->setPalette(look);
    }
    return label;
}

QString framedStyle(BgrColour background, std::optional<BgrColour> text)
{
    // name() gives the colour as #rrggbb, so Palette::White becomes #ffffff.
    QString style =
        QStringLiteral("background-color: %1; border: 1px solid black;").arg(fromBgr(background).name());
    if (text)
        style += QStringLiteral(" color: %1;").arg(fromBgr(*text).name());
    return style;
}

QLabel* addFramedBox(QWidget& parent, const TwipsRect& place, BgrColour background)
{
    auto* box = new QLabel(&parent);
    box->setGeometry(toPixels(place));
    box->setStyleSheet(framedStyle(background));
    return box;
}
