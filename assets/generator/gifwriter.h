#pragma once

#include <QImage>
#include <QString>

// Writes a GIF (Qt reads GIF but cannot write it). Pixels that are transparent or near white become
// the GIF's transparent colour; the other colours are reduced to a palette of at most 255.
bool writeGifWithTransparentWhite(const QImage& image, const QString& path);
