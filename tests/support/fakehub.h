#pragma once

#include "board/boardhost.h"
#include "board/randomsource.h"
#include "board/widgets/boardwindow.h"
#include "common/startinterval.h"
#include "shell/widgets/stage.h"
#include "shell/widgets/shellroutes.h"

#include <QStringList>

#include <functional>
#include <memory>

// Stands in for the object that wires the windows, as the shell's windows and the board see it: it
// records every call made to it, owns the one board and starts games on it as the menu's level
// start does.
class FakeHub final : public ShellRoutes, public BoardHost, public RandomSource {
  public:
    FakeHub(const Edition& edition, Platform platform) : m_edition(edition), m_platform(platform) {}

    QStringList calls;
    // Run inside the menu's re-read, to see what it would read.
    std::function<void()> onReread;
    std::unique_ptr<BoardWindow> gameBoard;

    // A fresh board with the game set up, marked and shown.
    BoardWindow& startGame(GameSet game, GameLevel level)
    {
        gameBoard.reset();
        BoardWindow& fresh = board();
        fresh.setUp(game);
        fresh.markGame(game);
        fresh.setBeatPeriod(startInterval(game, level));
        fresh.show();
        fresh.markLevel(level);
        return fresh;
    }

    void showSplash() override { calls << "showSplash"; }
    Stage& stage() override
    {
        if (!m_stage)
            m_stage = std::make_unique<Stage>(m_platform);
        return *m_stage;
    }
    void showHelpFromMenu() override { calls << "showHelpFromMenu"; }
    void leaveHelp() override { calls << "leaveHelp"; }
    void closeWindowsAfterMenu() override { calls << "closeWindowsAfterMenu"; }
    BoardWindow& board() override
    {
        if (!gameBoard) {
            gameBoard = std::make_unique<BoardWindow>(m_edition, m_platform, *this, *this);
            gameBoard->load();
        }
        return *gameBoard;
    }
    void showBoard() override { calls << "showBoard"; }
    void restoreMenuPointers() override { calls << "restoreMenuPointers"; }
    void enableMenu() override { calls << "enableMenu"; }
    void showMenu() override { calls << "showMenu"; }
    void rereadProgress() override
    {
        calls << "rereadProgress";
        if (onReread)
            onReread();
    }
    BoardWindow* loadedBoard() const { return gameBoard.get(); }
    // Closing the board ends its life, so a screen that touched it afterwards would be caught.
    void closeBoard() override
    {
        calls << "closeBoard";
        gameBoard.reset();
    }

    void returnToMenu() override { calls << "returnToMenu"; }
    void openHelpFromBoard(BoardWindow&) override { calls << "openHelpFromBoard"; }
    void showWonScreen(BoardWindow&) override { calls << "showWonScreen"; }
    void showLostScreen(BoardWindow&) override { calls << "showLostScreen"; }

    void reseedFromClock() override {}
    double next() override
    {
        m_random = m_random + 0.381966 >= 1 ? m_random + 0.381966 - 1 : m_random + 0.381966;
        return m_random;
    }

  private:
    const Edition& m_edition;
    Platform m_platform;
    std::unique_ptr<Stage> m_stage;
    double m_random = 0.1;
};
