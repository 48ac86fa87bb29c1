#pragma once

#include <QString>

#include <optional>

class QMimeData;

// A dragged label travels as its caption under the game's own MIME type, so that text dragged in
// from another program is never taken for a label.
inline constexpr char CaptionMimeType[] = "application/x-tuttiva-caption";

QMimeData* captionMimeData(const QString& caption);
std::optional<QString> draggedCaption(const QMimeData* data);
