#pragma once

#include "board/boardhost.h"
#include "board/clockseededrandom.h"
#include "editions/edition.h"
#include "platform/platform.h"
#include "platform/windowsystem.h"
#include "shellroutes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Backdrop;
class BoardWindow;
class HelpScreen;
class LostScreen;
class MenuWindow;
class SplashWindow;
class StartupDialog;
class WonScreen;

// Wires the program's windows: it knows the edition and the platform, creates each window at its
// first use and runs its load, and answers the routes by which the board and the shell's windows
// reach one another. Every window deletes itself once closed; what is still open when the hub goes
// goes with it.
//
// It also keeps the one order of the windows: the backdrop at the bottom, then the menu, the board,
// and the help or an outcome screen in front (the help opened from the menu lies over the menu).
// Every change it makes ends with the windows stacked in that order and the keys with the front
// window; whatever the window manager does to them afterwards, the order and the keys come back,
// unless another program has the keys or the desktop is shown. Keys that reach a window behind the
// front one act as they would in front.
class WindowHub final : public QObject, public BoardHost, public ShellRoutes, public WindowEvents {
    Q_OBJECT
  public:
    WindowHub(const Edition& edition, Platform& platform);
    ~WindowHub() override;
    WindowHub(const WindowHub&) = delete;
    WindowHub& operator=(const WindowHub&) = delete;

    // The program's start: the screen-size check.
    void start();
    // The program is asked to stop from outside: the menu closes by its normal path (its unload
    // shows the taskbar again) and every window goes.
    void closeProgram();

    // The windows as they are now, without creating any.
    StartupDialog* startupDialog() const;
    SplashWindow* splash() const;
    Backdrop* loadedBackdrop() const;
    MenuWindow* loadedMenu() const;
    HelpScreen* loadedHelp() const;
    BoardWindow* loadedBoard() const;
    WonScreen* wonScreen() const;
    LostScreen* lostScreen() const;

    // The windows that are shown, in their order from the bottom.
    QList<QWidget*> shownInOrder() const;

    // BoardHost
    void returnToMenu() override;
    void openHelpFromBoard(BoardWindow& board) override;
    void showWonScreen(BoardWindow& board) override;
    void showLostScreen(BoardWindow& board) override;

    // ShellRoutes
    void showSplash() override;
    Backdrop& backdrop() override;
    void showMenu() override;
    void restoreMenuPointers() override;
    void enableMenu() override;
    void rereadProgress() override;
    void showHelpFromMenu() override;
    void leaveHelp() override;
    void closeWindowsAfterMenu() override;
    BoardWindow& board() override;
    void showBoard() override;
    void closeBoard() override;

    // WindowEvents: looked at once the window manager's burst of changes is over.
    void windowsDisturbed() override;
    // The order and the keys put right where the window manager left them wrong.
    void repairOrder();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A new window in its slot, deleted once closed.
    template <class Window, class... Arguments>
    Window& create(QPointer<Window>& slot, Arguments&&... arguments);
    // Created, then loaded: the load may reach other windows, so it runs once the window is stored.
    template <class Window, class... Arguments>
    Window& open(QPointer<Window>& slot, Arguments&&... arguments);
    MenuWindow& menu();
    HelpScreen& help();
    // A game ends on the current board only, and only once: a board that is closing, or a second
    // request while a won or lost screen is up, changes nothing.
    bool mayEndGameOn(const BoardWindow& board) const;
    // A window shown, then every window stacked in order with the keys in front.
    void showInOrder(QWidget& window);
    void stackInOrder();
    // Put back at its designed place, as each window is before it is shown.
    void placeAgain(QWidget& window);
    // The help hidden, whether over the menu or over a game; resuming a paused game is the caller's.
    void hideHelp();

    const Edition& m_edition;
    Platform& m_platform;
    ClockSeededRandom m_random;
    bool m_splashShown = false;
    QPointer<StartupDialog> m_startup;
    QPointer<SplashWindow> m_splash;
    QPointer<Backdrop> m_backdrop;
    QPointer<MenuWindow> m_menu;
    QPointer<HelpScreen> m_help;
    QPointer<BoardWindow> m_board;
    QPointer<WonScreen> m_won;
    QPointer<LostScreen> m_lost;
    // A window manager changes several things in a row: the repair waits until it is done.
    QTimer m_repairDelay;
    // A window manager that undoes every repair is not fought for ever.
    int m_repairsInARow = 0;
};
