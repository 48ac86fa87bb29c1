/*
 * Draws a caption as a clickable label. The caption and colour are stored and repainted when they
 * change; painting condenses the font to the widget's width; a left release inside the widget
 * emits clicked. addLabelButton creates one at its place in twips.
 */
#include "labelbutton.h"

#include "designlook.h"
#include "handcursor.h"
#include "textfit.h"

#include <QMouseEvent>
#include <QPainter>

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    setFont(timesFont(12, FontStyle::Bold));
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

void LabelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(condensedToWidth(font(), m_caption, width()));
    painter.setPen(m_textColour);
    painter.drawText(rect(), int(Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap), m_caption);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Checking the release point lets the player cancel a click by releasing outside the button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

LabelButton* addLabelButton(QWidget& parent, const QString& caption, const TwipsRect& place, BgrColour colour)
{
    auto* button = new LabelButton(caption, &parent);
    button->setGeometry(toPixels(place));
    button->setTextColour(fromBgr(colour));
    return button;
}
