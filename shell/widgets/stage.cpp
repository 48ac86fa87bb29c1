#include "stage.h"

#include "common/widgets/designlook.h"
#include "common/widgets/programicon.h"
#include "common/widgets/windowplacement.h"
#include "shell/screenpixels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWindow>

Stage::Stage(Platform& platform, QWidget* parent) : QWidget(parent), m_platform(platform)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Its entry in the task bar and the window switcher is the game's.
    setWindowIcon(programIcon());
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
    // The full-screen state is asked for once the window manager has put the stage on the screen:
    // awesome places a window after taking its first requests, and would move one that asked at
    // once below its own bar.
    show();
    m_coverWhenShown = true;
    windowHandle()->installEventFilter(this);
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

void Stage::makeWayForAnotherProgram()
{
    if (m_madeWay)
        return;
    m_madeWay = true;
    m_keysLeftWhileMakingWay = false;
    m_platform.taskbar.uncover(*this);
    // A window manager that leaves the keys with the stage tells nothing when the player is back:
    // the player's next click or key in the stage tells it.
    qApp->installEventFilter(this);
}

void Stage::takeBackTheScreen()
{
    if (!m_madeWay)
        return;
    m_madeWay = false;
    qApp->removeEventFilter(this);
    m_platform.taskbar.cover(*this);
}

void Stage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !m_madeWay)
        return;
    // The other program had the keys, and the player has come back.
    if (!isActiveWindow())
        m_keysLeftWhileMakingWay = true;
    else if (m_keysLeftWhileMakingWay)
        takeBackTheScreen();
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_coverWhenShown && watched == windowHandle() && type == QEvent::Expose && windowHandle()->isExposed()) {
        m_coverWhenShown = false;
        windowHandle()->removeEventFilter(this);
        m_platform.taskbar.cover(*this);
        return false;
    }
    if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        takeBackTheScreen();
    return false;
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
