#include "backdrop.h"

#include "common/widgets/designlook.h"
#include "platform/qt/systemfill.h"
#include "shell/screenpixels.h"

Backdrop::Backdrop(const ScreenInfo& screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_filledBySystem(windowSystemCanFill())
{
    // Under a window manager a click would raise it over the game and give it the focus: it stays
    // in the layer below every other window and never takes the focus, so the menu keeps its keys.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_QuitOnClose);
    if (m_filledBySystem) {
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        setAutoFillBackground(true);
    }
    setColour(0x00000000);
    setEnabled(false);
    coverScreen();
}

void Backdrop::coverScreen()
{
    setGeometry(QRect(screenOriginPixels(m_screen), screenPixels(m_screen)));
}

void Backdrop::setColour(BgrColour colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Window, fromBgr(colour));
    setPalette(shades);
    if (m_filledBySystem && testAttribute(Qt::WA_WState_Created))
        fillBySystem(*this, fromBgr(colour));
}

QColor Backdrop::colour() const
{
    return palette().color(QPalette::Window);
}

QPaintEngine* Backdrop::paintEngine() const
{
    return m_filledBySystem ? nullptr : QWidget::paintEngine();
}

void Backdrop::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_filledBySystem)
        fillBySystem(*this, colour());
}
