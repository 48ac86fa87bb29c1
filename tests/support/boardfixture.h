#pragma once

#include "boardfakehost.h"
#include "fakeplatform.h"

#include "board/widgets/boardwindow.h"
#include "board/widgets/captionlabel.h"
#include "board/widgets/instrumentpicture.h"
#include "common/startinterval.h"

#include <memory>

// A freshly loaded board of one edition with a recording host and a fake platform; the host stops
// the board's timers on the won and lost screens as the real ones do.
struct BoardFixture {
    explicit BoardFixture(const Edition& edition, std::vector<double> randomValues = {0.0})
        : random(std::move(randomValues))
    {
        board = std::make_unique<BoardWindow>(edition, platform, host, random);
        board->load();
    }

    // Set up and marked as the menu starts a game.
    void start(GameSet game, GameLevel level = GameLevel::Easy)
    {
        board->setUp(game);
        board->markGame(game);
        board->setBeatPeriod(startInterval(game, level));
        board->markLevel(level);
    }

    FakePlatform fake;
    Platform platform = fake.platform();
    BoardFakeHost host;
    BoardScriptedRandom random;
    std::unique_ptr<BoardWindow> board;
};
