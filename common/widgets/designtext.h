#pragma once

#include "common/geometry.h"

#include <QFont>

#include <optional>

class QLabel;
class QWidget;

// The texts and boxes that every window of the designs is made of.

// A caption on a transparent ground at its place in twips, in its font, alignment and colour (the
// system's text colour when none is given). Word-wrapped unless told otherwise; a text wider than a
// label that does not wrap is cut off at the label's edges.
QLabel* addDesignText(QWidget& parent, const QString& text, const TwipsRect& place, const QFont& font,
                      Qt::Alignment alignment, std::optional<BgrColour> colour, bool wordWrap = true);

// The designs' framed look: an opaque ground with a one-pixel black border, and the text colour
// where one is given.
QString framedStyle(BgrColour background, std::optional<BgrColour> text = std::nullopt);

// An opaque framed box; it lies behind the controls created after it.
QLabel* addFramedBox(QWidget& parent, const TwipsRect& place, BgrColour background);
