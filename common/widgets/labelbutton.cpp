#include "labelbutton.h"

#include "handcursor.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The designs sized their captions on Windows' hinted font widths, a few per cent narrower than
// the metric twins here: a caption that just misses its width is condensed rather than wrapped.
QFont fittedFont(QFont font, const QString& caption, int width)
{
    constexpr int NarrowestStretch = 90;
    const int natural = QFontMetrics(font).horizontalAdvance(QString(caption).remove(QLatin1Char('&')));
    if (natural > width && natural * NarrowestStretch <= width * 100)
        font.setStretch(width * 100 / natural);
    return font;
}
} // namespace

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    setCursor(handCursor());
}

void LabelButton::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void LabelButton::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

void LabelButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void LabelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont(font(), m_caption, width()));
    painter.setPen(m_textColour);
    painter.drawText(rect(), int(m_alignment | Qt::TextShowMnemonic | Qt::TextWordWrap), m_caption);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
