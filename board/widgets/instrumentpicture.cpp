/*
 * Shows an instrument's photograph in a white framed label that accepts drops. Every drag event
 * goes through takesDrag, which accepts a game caption as a copy and ignores anything else; a
 * caption that is dropped is emitted through captionDropped.
 */
#include "instrumentpicture.h"

#include "captionmime.h"
#include "common/palette.h"
#include "common/widgets/designtext.h"

#include <QDragEnterEvent>
#include <QDropEvent>

namespace {
// Enter, move and drop answer alike, so a drag that a picture refuses never lands on it.
bool takesDrag(QDropEvent* event)
{
    if (!draggedCaption(event->mimeData())) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}
} // namespace

InstrumentPicture::InstrumentPicture(const QString& resource, QSize photoPixels, QWidget* parent)
    : QLabel(parent)
{
    setPixmap(QPixmap(resource));
    // Two pixels more than the photo leave room for the one-pixel border on each side.
    setFixedSize(photoPixels + QSize(2, 2));
    setStyleSheet(framedStyle(Palette::White));
    setAcceptDrops(true);
}

void InstrumentPicture::dragEnterEvent(QDragEnterEvent* event)
{
    takesDrag(event);
}

void InstrumentPicture::dragMoveEvent(QDragMoveEvent* event)
{
    takesDrag(event);
}

void InstrumentPicture::dropEvent(QDropEvent* event)
{
    if (takesDrag(event))
        Q_EMIT captionDropped(*draggedCaption(event->mimeData()));
}
