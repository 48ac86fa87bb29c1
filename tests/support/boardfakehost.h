#pragma once

#include "board/boardhost.h"
#include "board/randomsource.h"
#include "board/widgets/boardwindow.h"

#include <QStringList>

#include <vector>

// Records what the board asks of the windows around it. Like the real outcome screens, the won
// and lost screens end the board's game.
class BoardFakeHost final : public BoardHost {
  public:
    QStringList calls;

    void returnToMenu() override { calls << "returnToMenu"; }
    void openHelpFromBoard(BoardWindow&) override { calls << "openHelpFromBoard"; }
    void showWonScreen(BoardWindow& board) override
    {
        calls << "showWonScreen";
        board.endGame(GameEnd::Won);
    }
    void showLostScreen(BoardWindow& board) override
    {
        calls << "showLostScreen";
        board.endGame(GameEnd::Lost);
    }
};

// Gives the values it is told, one after the other, then repeats the last; counts the reseeds.
class BoardScriptedRandom final : public RandomSource {
  public:
    explicit BoardScriptedRandom(std::vector<double> values = {0.0}) : m_values(std::move(values)) {}

    int reseeds = 0;
    int draws = 0;

    void reseedFromClock() override { ++reseeds; }
    double next() override
    {
        const std::size_t i = std::min<std::size_t>(std::size_t(draws), m_values.size() - 1);
        ++draws;
        return m_values[i];
    }

  private:
    std::vector<double> m_values;
};
