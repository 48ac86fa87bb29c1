#pragma once

#include "common/geometry.h"
#include "platform/platform.h"

#include <QWidget>

// The game's one window after the splash: full screen on the primary monitor, so that it covers
// the desktop's panels while it is in front. Its own background is the backdrop; the menu, the
// board, the help and the won and lost screens are screens inside it, which the program shows,
// hides and layers itself. The window manager sees this one window and nothing it can reorder.
class Stage : public QWidget {
    Q_OBJECT
  public:
    explicit Stage(Platform& platform, QWidget* parent = nullptr);

    // The backdrop made visible: at the first call the stage itself comes up, black, over the
    // primary monitor and its task bars; afterwards the desktop no longer shows around the screens.
    void showBackdrop();
    // The desktop shows around the screens, which stay where they are.
    void hideBackdrop();
    bool backdropShown() const;
    // Another program's window is on its way, which some window managers (fluxbox, i3) would open
    // behind a full-screen window: the stage leaves the full-screen state until the player comes
    // back to it, by giving it the keys again or by a click or key in it.
    void makeWayForAnotherProgram();
    void setBackdropColour(BgrColour colour);
    QColor backdropColour() const;

  Q_SIGNALS:
    // A key pressed anywhere in the stage.
    void keyPressed(int key);
    // The window manager asks the stage to close (its close box, Alt+F4): that is the front
    // screen's to answer.
    void closeAsked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The screens centred in the stage as it now is, and the desktop shown around them where the
    // backdrop is hidden: a window manager may give the stage another size than asked for.
    void placeScreens();
    // The player is back: the task bars are covered again.
    void takeBackTheScreen();

    Platform& m_platform;
    bool m_backdropShown = true;
    // Until the window system first shows the stage.
    bool m_coverWhenShown = false;
    bool m_madeWay = false;
    bool m_keysLeftWhileMakingWay = false;
};
