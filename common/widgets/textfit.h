#pragma once

#include <QFont>

class QLabel;

// The designs sized their texts on Windows' hinted font widths, a few per cent narrower than the
// metric twins here. A text that just misses its room is condensed, by at most a tenth, rather
// than wrapped onto a line that the design has no room for.

// The font, condensed so that the one-line caption fits the width, where a tenth is enough.
QFont condensedToWidth(QFont font, const QString& caption, int width);

// Condenses a word-wrapped label's font until its text fits the height, where a tenth is enough.
void condenseToHeight(QLabel& label, int height);
