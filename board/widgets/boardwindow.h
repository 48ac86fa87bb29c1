#pragma once

#include "board/beatstep.h"
#include "board/beattimer.h"
#include "board/gameclock.h"
#include "common/gamelevel.h"
#include "common/gameset.h"
#include "common/instrument.h"
#include "editions/edition.h"
#include "platform/platform.h"

#include <QLocale>
#include <QTimer>
#include <QWidget>

#include <optional>

class BoardHost;
class CaptionLabel;
class InstrumentPicture;
class LabelButton;
class QLabel;
class RandomSource;

// How a game ended, for the board to stop it.
enum class GameEnd { Won, Lost };

// The board on which one game is played: 800 x 600, borderless, the instruments' names in the
// left column and their pictures on the board area, the metronome mascot, the points and the
// elapsed time. The board owns its game's state: the others say what they mean (end the game,
// play it again, pause it for the help) and the board switches its beat, clock and input.
// The window that wires the program creates a fresh board for every game from the menu.
class BoardWindow : public QWidget {
    Q_OBJECT
  public:
    BoardWindow(const Edition& edition, Platform& platform, BoardHost& host, RandomSource& random,
                QWidget* parent = nullptr);
    ~BoardWindow() override;

    // The load: centred, the background behind every control, the clock started, both timers on.
    void load();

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
    bool beatRunning() const;
    bool clockRunning() const;

    // Every name label shown again, every picture hidden.
    void reset();
    // The reset, the same game set up again, the start interval and the clock from zero.
    void restartGame();
    // The end of a game: the beat and the clock stop and the board takes no more input; a lost
    // game also lays the "0" over the points. A help that paused the game lets go of it.
    void endGame(GameEnd end);
    // "Yes" after the end: the same game again from the start, running and taking input, without
    // the "0".
    void playAgain();
    // The help that this board opened is up: the game is paused, its beat off and its elapsed time
    // set aside, for as long as the help stays: a restart under the help starts the new game paused
    // at zero. When the help goes, the time is taken back and the beat goes on. Pausing twice, or
    // resuming a board that is not paused, changes nothing.
    void pauseForHelp();
    void resumeAfterHelp();
    bool pausedForHelp() const { return m_pausedForHelp; }

    QString elapsedText() const;
    // The locale whose time separator the elapsed time uses; the system's unless set.
    void setTimeLocale(const QLocale& locale) { m_timeLocale = locale; }
    QString pointsText() const;
    bool zeroShown() const;

    bool soundEffectsOn() const;
    // Starts an embedded sound while sound effects are on.
    void playEffect(SoundId sound);

    // One beat of the metronome and one tick of the clock, as their timers run them.
    void beat();
    void tick();
    // The clock from zero, its tick on.
    void startClock();

    // The board's controls, as the player sees them.
    CaptionLabel* nameLabel(Instrument instrument) const { return m_nameLabels[indexOf(instrument)]; }
    CaptionLabel* familyLabel(Family family) const { return m_familyLabels[indexOf(family)]; }
    InstrumentPicture* picture(Instrument instrument) const { return m_pictures[indexOf(instrument)]; }
    QString gameName() const;
    QString soundSwitchCaption() const;
    MascotPose mascotPose() const { return m_mascotPose; }
    // The metronome's timer; its beat signal reaches the board before any later listener.
    const BeatTimer& beatTimer() const { return m_beat; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildDesign();
    void setBeatRunning(bool running);
    void setClockRunning(bool running);
    void stopBeatAndClock();
    void clickSoundSwitch();
    void openHelp();
    // A caption dropped on a picture: judged, and the board answers as the judgement says.
    void takeDrop(Instrument instrument, const QString& caption);
    QLabel* addDisplay(const QString& text, TwipsPoint place);

    const Edition& m_edition;
    Platform& m_platform;
    BoardHost& m_host;
    RandomSource& m_random;

    QLabel* m_boardArea = nullptr;
    QLabel* m_description = nullptr;
    QLabel* m_points = nullptr;
    QLabel* m_zero = nullptr;
    QLabel* m_time = nullptr;
    QLabel* m_mascot = nullptr;
    LabelButton* m_back = nullptr;
    LabelButton* m_sound = nullptr;
    LabelButton* m_restart = nullptr;
    LabelButton* m_help = nullptr;
    PerInstrument<CaptionLabel*> m_nameLabels{};
    PerFamily<CaptionLabel*> m_familyLabels{};
    PerInstrument<InstrumentPicture*> m_pictures{};

    std::optional<GameSet> m_gameMark;
    std::optional<GameLevel> m_levelMark;
    // The game's state, from which the beat and the clock follow: the beat runs while the game is
    // not paused, and the elapsed time is set aside while it is; an ended game is never paused.
    bool m_pausedForHelp = false;
    bool m_mascotPhase = false;
    MascotPose m_mascotPose = MascotPose::Right;
    BeatTimer m_beat;
    QTimer m_clockTimer;
    GameClock m_clock;
    QLocale m_timeLocale = QLocale::system();
};
