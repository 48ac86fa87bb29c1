/*
 * Turns a caption into a centred, word-wrapped plain-text label; a left press starts a copy drag
 * of its caption, and the label itself never moves.
 */
#include "captionlabel.h"

#include "captionmime.h"

#include <QDrag>
#include <QMouseEvent>

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::mousePressEvent(QMouseEvent* event)
{
    // Labels parked outside the window are out of the player's reach.
    if (event->button() != Qt::LeftButton || !parentWidget() || !parentWidget()->rect().contains(geometry()))
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(captionMimeData(text()));
    drag->exec(Qt::CopyAction);
}
