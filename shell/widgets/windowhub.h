#pragma once

#include "board/boardhost.h"
#include "board/clockseededrandom.h"
#include "editions/edition.h"
#include "platform/platform.h"
#include "shellroutes.h"

#include <QPointer>

#include <memory>

class Backdrop;
class BoardWindow;
class HelpScreen;
class LostScreen;
class MenuWindow;
class SplashWindow;
class StartupDialog;
class WonScreen;

// Wires the program's windows: it knows the edition and the platform, creates each window at its
// first use and lets one window reach another. It owns every window it creates; the board and the
// outcome screens delete themselves when closed.
class WindowHub final : public BoardHost, public ShellRoutes {
  public:
    WindowHub(const Edition& edition, Platform& platform);
    ~WindowHub() override;
    WindowHub(const WindowHub&) = delete;
    WindowHub& operator=(const WindowHub&) = delete;

    const Edition& edition() const { return m_edition; }
    Platform& platform() const { return m_platform; }

    // The program's start: the screen-size check.
    void start();
    // The start-up check hands over: the splash, loaded and shown.
    void showSplash();

    // Created at their first use.
    Backdrop& backdrop();
    MenuWindow& menu();
    HelpScreen& help();
    BoardWindow& board();

    // The windows as they are now, without creating any.
    StartupDialog* startupDialog() const { return m_startup.get(); }
    SplashWindow* splash() const { return m_splash.get(); }
    MenuWindow* loadedMenu() const { return m_menu.get(); }
    Backdrop* loadedBackdrop() const { return m_backdrop.get(); }
    HelpScreen* loadedHelp() const;
    WonScreen* wonScreen() const;
    LostScreen* lostScreen() const;

    // The mascot and F1: the help in front, not flagged as opened from the board.
    void showHelpFromMenu();
    // The menu's unload: the other windows close, in the edition's order.
    void closeWindowsAfterMenu();
    // The program is asked to stop from outside: the menu closes by its normal path (its unload
    // shows the taskbar again) and every window goes.
    void closeProgram();

    // BoardHost
    void returnToMenu() override;
    void openHelpFromBoard(BoardWindow& board) override;
    void showWonScreen(BoardWindow& board) override;
    void showLostScreen(BoardWindow& board) override;

    // ShellRoutes
    void restoreMenuPointers() override;
    void enableMenu() override;
    void showMenu() override;
    void rereadProgress() override;
    BoardWindow* loadedBoard() override;
    void closeBoard() override;

  private:
    // A game ends on the current board only, and only once: a board that is closing, or a second
    // request while a won or lost screen is up, changes nothing.
    bool mayEndGameOn(const BoardWindow& board) const;

    const Edition& m_edition;
    Platform& m_platform;
    ClockSeededRandom m_random;
    std::unique_ptr<StartupDialog> m_startup;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<Backdrop> m_backdrop;
    std::unique_ptr<MenuWindow> m_menu;
    QPointer<HelpScreen> m_help;
    QPointer<BoardWindow> m_board;
    QPointer<WonScreen> m_won;
    QPointer<LostScreen> m_lost;
};
