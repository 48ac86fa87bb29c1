#pragma once

#include "board/boardhost.h"
#include "board/clockseededrandom.h"
#include "editions/edition.h"
#include "platform/platform.h"
#include "shellroutes.h"

#include <QPointer>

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
class WindowHub final : public BoardHost, public ShellRoutes {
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
    void closeWindowsAfterMenu() override;
    BoardWindow& board() override;
    void closeBoard() override;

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
};
