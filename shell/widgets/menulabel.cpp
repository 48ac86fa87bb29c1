#include "menulabel.h"

#include "common/widgets/designlook.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr BgrColour Peach = 0x00C0E0FF;
constexpr BgrColour Greyed = 0x00808080;
} // namespace

MenuLabel::MenuLabel(const QString& caption, BgrColour textColour, bool framed, QWidget* parent)
    : LabelButton(caption, parent), m_enabledColour(fromBgr(textColour)), m_framed(framed)
{
    setFont(timesFont(12, FontStyle::Bold));
    setTextColour(m_enabledColour);
}

void MenuLabel::paintEvent(QPaintEvent* event)
{
    if (m_framed) {
        QPainter painter(this);
        painter.fillRect(rect(), fromBgr(Peach));
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    LabelButton::paintEvent(event);
}

void MenuLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        setTextColour(isEnabled() ? m_enabledColour : fromBgr(Greyed));
    LabelButton::changeEvent(event);
}
