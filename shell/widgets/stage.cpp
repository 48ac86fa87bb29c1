#include "stage.h"

#include "common/widgets/designlook.h"
#include "common/widgets/windowplacement.h"
#include "shell/screenpixels.h"

#include <QCloseEvent>
#include <QKeyEvent>

Stage::Stage(Platform& platform, QWidget* parent) : QWidget(parent), m_platform(platform)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Its closing by the menu's unload is the program's end.
    setAttribute(Qt::WA_QuitOnClose);
    setAutoFillBackground(true);
    // The keys come here whatever screen is in front; no screen takes them from it.
    setFocusPolicy(Qt::StrongFocus);
    setBackdropColour(0x00000000);
}

void Stage::showBackdrop()
{
    m_backdropShown = true;
    clearMask();
    if (isVisible())
        return;
    // Without a window manager the full-screen state changes nothing: the stage covers the
    // primary monitor by its own geometry, which a window manager keeps for a full-screen window.
    setGeometry(QRect(screenOriginPixels(m_platform.screen), screenPixels(m_platform.screen)));
    m_platform.taskbar.cover(*this);
    show();
    // The game's start is the one moment it asks for the keys; afterwards they come back only by
    // the player's own doing.
    activateWindow();
}

void Stage::hideBackdrop()
{
    m_backdropShown = false;
    placeScreens();
}

bool Stage::backdropShown() const
{
    return m_backdropShown;
}

void Stage::setBackdropColour(BgrColour colour)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Window, fromBgr(colour));
    setPalette(shades);
}

QColor Stage::backdropColour() const
{
    return palette().color(QPalette::Window);
}

void Stage::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyPressed(event->key());
}

void Stage::closeEvent(QCloseEvent* event)
{
    // Only the program closes the stage; the window manager's close goes to the front screen.
    if (event->spontaneous()) {
        event->ignore();
        Q_EMIT closeAsked();
        return;
    }
    QWidget::closeEvent(event);
}

void Stage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScreens();
}

void Stage::placeScreens()
{
    QRegion screens;
    for (QWidget* screen : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        centreWindow(*screen, m_platform.screen);
        screens += screen->geometry();
    }
    if (m_backdropShown)
        clearMask();
    else
        setMask(screens);
}
