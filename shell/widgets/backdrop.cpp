#include "backdrop.h"

#include "common/widgets/designlook.h"
#include "shell/screenpixels.h"

Backdrop::Backdrop(const ScreenInfo& screen, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose);
    setAutoFillBackground(true);
    setColour(0x00000000);
    setEnabled(false);
    // Without a window manager maximising changes nothing: cover the screen ourselves.
    setGeometry(QRect(QPoint(0, 0), screenPixels(screen)));
}

void Backdrop::setColour(BgrColour colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Window, fromBgr(colour));
    setPalette(shades);
}

QColor Backdrop::colour() const
{
    return palette().color(QPalette::Window);
}
