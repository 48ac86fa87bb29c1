/*
 * A menu label button that remembers its enabled text colour and switches to grey while disabled.
 * When framed, it paints the style sheet's peach frame before the label button paints itself.
 */
#include "menulabel.h"

#include "common/palette.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

MenuLabel::MenuLabel(const QString& caption, BgrColour textColour, bool framed, QWidget* parent)
    : LabelButton(caption, parent), m_enabledColour(fromBgr(textColour)), m_framed(framed)
{
    setTextColour(m_enabledColour);
    if (m_framed)
        setStyleSheet(framedStyle(Palette::Peach));
}

void MenuLabel::paintEvent(QPaintEvent* event)
{
    if (m_framed) {
        // The framed look comes from the style sheet, which a plain widget must ask its style for.
        QStyleOption option;
        option.initFrom(this);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    LabelButton::paintEvent(event);
}

void MenuLabel::changeEvent(QEvent* event)
{
    // Every change of the enabled state recolours the text, so enabling the label again restores
    // the colour given at construction.
    if (event->type() == QEvent::EnabledChange)
        setTextColour(isEnabled() ? m_enabledColour : fromBgr(Palette::Grey));
    LabelButton::changeEvent(event);
}
