/*
 * Packs a caption as UTF-8 under the game's own MIME type and reads it back; no data, or data
 * without that type, gives no caption.
 */
#include "captionmime.h"

#include <QMimeData>

QMimeData* captionMimeData(const QString& caption)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(CaptionMimeType), caption.toUtf8());
    return data;
}

std::optional<QString> draggedCaption(const QMimeData* data)
{
    const QString type = QString::fromLatin1(CaptionMimeType);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return QString::fromUtf8(data->data(type));
}
