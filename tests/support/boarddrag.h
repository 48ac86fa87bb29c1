#pragma once

#include "board/widgets/captionmime.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <memory>

// Sends a drag-enter and, when the target takes it, a drop to a widget, as the toolkit does at
// the end of a drag; true when the drop was accepted.
inline bool boardDropData(QWidget* target, QMimeData* data)
{
    const std::unique_ptr<QMimeData> owned(data);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

inline bool boardDropCaption(QWidget* target, const QString& caption)
{
    return boardDropData(target, captionMimeData(caption));
}
