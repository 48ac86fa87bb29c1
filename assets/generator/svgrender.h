#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Renders a drawing at exactly the given pixel size. JPEG targets have no transparency, so the
// drawing lies on white; PNG and GIF targets keep the transparent surround.
QImage renderDrawing(const QString& svgPath, QSize size);

// JPEG has no transparency: the drawing's transparent surround takes the given colour.
QImage onColour(const QImage& image, const QColor& surround);
