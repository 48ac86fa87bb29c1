#pragma once

#include "board/boardhost.h"
#include "board/clockseededrandom.h"
#include "editions/edition.h"
#include "platform/platform.h"
#include "shellroutes.h"

#include <QList>
#include <QObject>
#include <QPointer>

class BoardWindow;
class HelpScreen;
class LostScreen;
class MenuWindow;
class SplashWindow;
class Stage;
class StartupDialog;
class WonScreen;

// Wires the program: it knows the edition and the platform, creates each window and screen at its
// first use and runs its load, and answers the routes by which the board and the shell's screens
// reach one another. Every window and screen deletes itself once closed; what is still open when
// the hub goes goes with it.
//
// After the splash the game is one window, the stage, and the hub layers the screens inside it in
// one order: the menu at the back, then the board, and the help or an outcome screen in front (the
// help opened from the menu lies over the menu). The keys and the window manager's close reach the
// stage, and the hub gives them to the front screen.
class WindowHub final : public QObject, public BoardHost, public ShellRoutes {
    Q_OBJECT
  public:
    WindowHub(const Edition& edition, Platform& platform);
    ~WindowHub() override;
    WindowHub(const WindowHub&) = delete;
    WindowHub& operator=(const WindowHub&) = delete;

    // The program's start: the screen-size check.
    void start();
    // The program is asked to stop from outside: the menu closes by its normal path and every
    // window goes.
    void closeProgram();

    // The windows and screens as they are now, without creating any.
    StartupDialog* startupDialog() const;
    SplashWindow* splash() const;
    Stage* loadedStage() const;
    MenuWindow* loadedMenu() const;
    HelpScreen* loadedHelp() const;
    BoardWindow* loadedBoard() const;
    WonScreen* wonScreen() const;
    LostScreen* lostScreen() const;

    // The screens that are shown in the stage, in their order from the back.
    QList<QWidget*> shownInOrder() const;
    // The last of them, or none.
    QWidget* frontScreen() const;

    // BoardHost
    void returnToMenu() override;
    void openHelpFromBoard(BoardWindow& board) override;
    void showWonScreen(BoardWindow& board) override;
    void showLostScreen(BoardWindow& board) override;

    // ShellRoutes
    void showSplash() override;
    Stage& stage() override;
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

  private:
    // A new window or screen in its slot, deleted once closed.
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
    // A screen shown, then every shown screen layered in order.
    void showInOrder(QWidget& screen);
    // The help hidden, whether over the menu or over a game; resuming a paused game is the caller's.
    void hideHelp();
    // Only the menu answers keys, and only in front of every other screen.
    void answerKey(int key);
    // The window manager's close of the stage, answered as the front screen's close: the menu's
    // ends the program, the help's is its "Back", an outcome screen's is its "No", the board's is
    // its "Back".
    void closeFrontScreen();

    const Edition& m_edition;
    Platform& m_platform;
    ClockSeededRandom m_random;
    bool m_splashShown = false;
    QPointer<StartupDialog> m_startup;
    QPointer<SplashWindow> m_splash;
    QPointer<Stage> m_stage;
    QPointer<MenuWindow> m_menu;
    QPointer<HelpScreen> m_help;
    QPointer<BoardWindow> m_board;
    QPointer<WonScreen> m_won;
    QPointer<LostScreen> m_lost;
};
