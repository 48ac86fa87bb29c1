#pragma once

#include "common/gamelevel.h"
#include "common/gameset.h"
#include "common/instrument.h"
#include "editions/edition.h"
#include "platform/platform.h"

#include <QWidget>

#include <optional>

class BoardHost;
class RandomSource;

// The board on which one game is played: 800 x 600, borderless, the instruments' names in the
// left column and their pictures on the board area, the metronome mascot, the points and the
// elapsed time. Constructing it is its load: centred, background, clock started, both timers on.
// The window that wires the program creates a fresh board for every game from the menu.
class BoardWindow : public QWidget {
    Q_OBJECT
public:
    BoardWindow(const Edition& edition, Platform& platform, BoardHost& host, RandomSource& random,
                QWidget* parent = nullptr);
    ~BoardWindow() override;

    // Lays a game out: its name, its labels at their places, its pictures at random places.
    void setUp(GameSet game);
    // The game and level marks that the menu sets after a set-up and the restart reads back.
    void markGame(GameSet game);
    std::optional<GameSet> gameMark() const;
    void markLevel(GameLevel level);
    std::optional<GameLevel> levelMark() const;

    // The beat: its period is the score (points = period - 40).
    int beatPeriod() const;
    void setBeatPeriod(int milliseconds);
    void setBeatRunning(bool running);
    bool beatRunning() const;
    void setClockRunning(bool running);
    bool clockRunning() const;

    // Every name label shown again, every picture hidden.
    void reset();
    // The reset, the same game set up again, the start interval and the clock from zero.
    void restartGame();
    // The help pause: sets the elapsed time aside when the help opens, takes it back when it closes.
    void helpPause();

    QString elapsedText() const;
    QString pointsText() const;
    void setZeroShown(bool shown);
    bool zeroShown() const;

    bool soundEffectsOn() const;
    // Starts an embedded sound while sound effects are on.
    void playEffect(SoundId sound);
};
