/*
 * Builds the board's controls once from the edition's design, then drives a game through them.
 * setUp moves the labels and places the pictures at random. Each beat of the BeatTimer passes
 * through beatStep, which updates the mascot, the period and the points. Each clock tick redraws
 * the elapsed time from GameClock, and takeDrop judges every drop and asks the host for the won
 * screen once every picture is hidden. m_pausedForHelp is the state that pause, resume, restart
 * and end share to decide whether the beat runs and the elapsed time is set aside. load must
 * follow construction to start the clock and the beat.
 */
#include "boardwindow.h"

#include "board/boardhost.h"
#include "board/droprule.h"
#include "board/elapsedtimeformat.h"
#include "board/gamelayout.h"
#include "board/instrumenttable.h"
#include "board/placement.h"
#include "board/randomsource.h"
#include "board/soundswitch.h"
#include "captionlabel.h"
#include "common/palette.h"
#include "common/startinterval.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/labelbutton.h"
#include "common/widgets/windowplacement.h"
#include "instrumentpicture.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
// The period the beat timer starts with; restartGame replaces it with startInterval for the marked
// game and level.
constexpr int DesignBeatPeriod = 1041;
constexpr int ClockTickMs = 1000;
constexpr BgrColour DesignTextColour = Palette::DarkMaroon;
constexpr TwipsSize NameLabelSize{1695, 375};
constexpr TwipsSize DescriptionSize{1815, 495};
constexpr TwipsSize DisplaySize{1815, 375};
constexpr TwipsSize MascotSize{855, 1395};
// Pictures wait right of the window until a set-up places them.
constexpr TwipsPoint PictureParking{12120, 0};

// Any pose other than Left shows the right-facing picture.
QString poseResource(MascotPose pose)
{
    return pose == MascotPose::Left ? QStringLiteral(":/pictures/metronome_gauche.jpg")
                                    : QStringLiteral(":/pictures/metronome_droite.jpg");
}

// Every control is positioned in twips through this helper and converted to pixels only here.
void place(QWidget& widget, TwipsPoint at)
{
    widget.move(toPixels(at));
}
} // namespace

BoardWindow::BoardWindow(const Edition& edition, Platform& platform, BoardHost& host, RandomSource& random,
                         QWidget* parent)
    : QWidget(parent), m_edition(edition), m_platform(platform), m_host(host), m_random(random),
      m_beat(platform.clock, DesignBeatPeriod), m_clock(platform.clock)
{
    // The beat is connected in the constructor, before anyone can reach beatTimer(), which is what
    // puts the board first among the beat's listeners.
    buildDesign();
    connect(&m_beat, &BeatTimer::beat, this, &BoardWindow::beat);
    m_clockTimer.setInterval(ClockTickMs);
    // A coarse timer may tick a little early, and the display would then lag a whole second.
    m_clockTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_clockTimer, &QTimer::timeout, this, &BoardWindow::tick);
}

BoardWindow::~BoardWindow() = default;

void BoardWindow::load()
{
    centreWindow(*this, m_platform.screen);
    loadBackground(*this, Background::Fond);
    startClock();
    setBeatRunning(true);
}

void BoardWindow::buildDesign()
{
    setUpFullSizeWindow(*this, Palette::White);

    const BoardDesign& design = m_edition.board;

    // Created first, so that it lies beneath every other control.
    m_boardArea = addFramedBox(*this, BoardArea, Palette::Peach);
    m_boardArea->setObjectName(QStringLiteral("boardArea"));

    // Starts with the design text; setUp overwrites it with the edition's name for the game.
    m_description = addDesignText(*this, design.descriptionDesignText,
                                  TwipsRect{design.description.left, design.description.top,
                                            DescriptionSize.width, DescriptionSize.height},
                                  arialFont(9), Qt::AlignCenter, DesignTextColour);

    m_points = addDisplay(design.displayDesignText, design.points);
    m_points->setObjectName(QStringLiteral("points"));
    // Created after m_points, so among siblings it stacks above the points wherever the two places
    // overlap.
    m_zero = addDisplay(QStringLiteral("0"), design.zero);
    m_zero->setObjectName(QStringLiteral("zero"));
    m_zero->hide();
    m_time = addDisplay(design.displayDesignText, design.time);
    m_time->setObjectName(QStringLiteral("time"));

    m_mascot = new QLabel(this);
    m_mascot->setGeometry(
        toPixels(TwipsRect{design.mascot.left, design.mascot.top, MascotSize.width, MascotSize.height}));
    m_mascot->setPixmap(QPixmap(poseResource(MascotPose::Right)));
    // The mascot lets the mouse through, so drags and clicks reach whatever lies beneath it.
    m_mascot->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_back = addLabelButton(*this, m_edition.back, design.backPlace, DesignTextColour);
    m_back->setObjectName(QStringLiteral("back"));
    // The switch starts on the on caption, which soundEffectsOn compares against, so effects start
    // on.
    m_sound = addLabelButton(*this, design.soundOn.text, design.soundOn.place, DesignTextColour);
    m_sound->setObjectName(QStringLiteral("sound"));
    m_restart = addLabelButton(*this, design.restart.text, design.restart.place, DesignTextColour);
    m_restart->setObjectName(QStringLiteral("restart"));
    m_help = addLabelButton(*this, design.help.text, design.help.place, DesignTextColour);
    m_help->setObjectName(QStringLiteral("help"));
    connect(m_back, &LabelButton::clicked, this, [this] { m_host.returnToMenu(); });
    connect(m_sound, &LabelButton::clicked, this, &BoardWindow::clickSoundSwitch);
    connect(m_restart, &LabelButton::clicked, this, [this] {
        // The wait cursor stays until setUp unsets it, or until restartGame does when no game is
        // marked.
        setCursor(Qt::WaitCursor);
        restartGame();
    });
    connect(m_help, &LabelButton::clicked, this, &BoardWindow::openHelp);

    const InstrumentLabels& labels = m_edition.instruments;
    const QString nameStyle = framedStyle(Palette::Peach, DesignTextColour);
    // Every instrument gets a name label at its parked place; only the labels in a game's layout
    // are moved by setUp, and the rest keep their parked places.
    for (int i = 0; i < InstrumentCount; ++i) {
        auto* label = new CaptionLabel(labels.names[i], this);
        label->setFont(timesFont(9.75));
        label->setStyleSheet(nameStyle);
        label->resize(toPixels(NameLabelSize));
        place(*label, labels.namesParked[i]);
        m_nameLabels[i] = label;
    }
    // Indexed by Family, so the three colours must follow the enumeration's order.
    const PerFamily<BgrColour> familyColours = {Palette::Peach, Palette::Apricot, labels.percussionColour};
    for (int f = 0; f < FamilyCount; ++f) {
        auto* label = new CaptionLabel(m_edition.familyCaption(Family(f)), this);
        label->setFont(timesFont(9.75));
        label->setStyleSheet(framedStyle(familyColours[f]));
        label->resize(toPixels(labels.familyLabelSize));
        place(*label, labels.familiesParked[f]);
        m_familyLabels[f] = label;
    }

    for (int i = 0; i < InstrumentCount; ++i) {
        const Instrument instrument = Instrument(i);
        const InstrumentRow& row = instrumentRow(instrument);
        // The resource name comes from the table: the row "piano" gives :/pictures/piano.jpg.
        const QString resource = QStringLiteral(":/pictures/%1.jpg").arg(row.picture);
        auto* picture = new InstrumentPicture(resource, row.photoPixels, this);
        place(*picture, PictureParking);
        picture->hide();
        connect(picture, &InstrumentPicture::captionDropped, this,
                [this, instrument](const QString& caption) { takeDrop(instrument, caption); });
        m_pictures[i] = picture;
    }
    // From the back to the front, so that rank 1 ends on top of every other picture.
    for (int rank = InstrumentCount; rank >= 1; --rank)
        for (int i = 0; i < InstrumentCount; ++i)
            if (instrumentRow(Instrument(i)).frontToBackRank == rank)
                m_pictures[i]->raise();
}

QLabel* BoardWindow::addDisplay(const QString& text, TwipsPoint at)
{
    // All three displays share one size, font and alignment.
    return addDesignText(*this, text, TwipsRect{at.left, at.top, DisplaySize.width, DisplaySize.height},
                         sansSerifFont(12, FontStyle::Bold), Qt::AlignCenter, DesignTextColour, false);
}

void BoardWindow::setUp(GameSet game)
{
    // The labels are moved before the pictures' places are drawn, and drawGamePlaces reseeds the
    // random source on every call.
    const GameLayout& layout = gameLayout(game);
    m_description->setText(m_edition.gameName(game));
    for (const auto& [instrument, at] : layout.names)
        place(*nameLabel(instrument), at);
    for (const auto& [family, at] : layout.families)
        place(*familyLabel(family), at);
    for (const auto& [instrument, at] : drawGamePlaces(game, m_random))
        place(*picture(instrument), at);
    // Ends the wait cursor that the restart button sets.
    unsetCursor();
    // Pictures outside the layout are not hidden here; reset is what hides them, so it should come
    // before a set-up.
    for (Instrument instrument : layout.pictures)
        picture(instrument)->show();
}

void BoardWindow::markGame(GameSet game)
{
    m_gameMark = game;
}

std::optional<GameSet> BoardWindow::gameMark() const
{
    return m_gameMark;
}

void BoardWindow::markLevel(GameLevel level)
{
    m_levelMark = level;
}

std::optional<GameLevel> BoardWindow::levelMark() const
{
    return m_levelMark;
}

int BoardWindow::beatPeriod() const
{
    return m_beat.period();
}

void BoardWindow::setBeatPeriod(int milliseconds)
{
    m_beat.setPeriod(milliseconds);
}

void BoardWindow::setBeatRunning(bool running)
{
    m_beat.setRunning(running);
}

bool BoardWindow::beatRunning() const
{
    return m_beat.running();
}

void BoardWindow::setClockRunning(bool running)
{
    // Starting only an inactive timer keeps a running tick from being restarted, which would push
    // its next timeout a full second away.
    if (!running)
        m_clockTimer.stop();
    else if (!m_clockTimer.isActive())
        m_clockTimer.start();
}

// Shared by endGame and closeEvent.
void BoardWindow::stopBeatAndClock()
{
    setBeatRunning(false);
    setClockRunning(false);
}

bool BoardWindow::clockRunning() const
{
    return m_clockTimer.isActive();
}

// Family labels are not touched, and name labels keep their places until the next setUp moves
// them.
void BoardWindow::reset()
{
    for (CaptionLabel* label : m_nameLabels)
        label->show();
    for (InstrumentPicture* picture : m_pictures)
        picture->hide();
}

void BoardWindow::restartGame()
{
    reset();
    // The menu marks every board it starts, so both marks are always there.
    if (!m_gameMark || !m_levelMark) {
        unsetCursor();
        return;
    }
    const GameSet game = *m_gameMark;
    const GameLevel level = *m_levelMark;
    setUp(game);
    markGame(game);
    // The period is taken again from the marks, so a restart also restores the starting score.
    setBeatPeriod(startInterval(game, level));
    markLevel(level);
    // startClock also switches the tick on, whereas the beat keeps whatever running state it had;
    // playAgain is what switches the beat back on after an end.
    startClock();
    // Restarted under the help: the new game waits, at zero, for the help to go.
    if (m_pausedForHelp)
        m_clock.setAside();
}

void BoardWindow::endGame(GameEnd end)
{
    // Cleared first, so that a help closed later finds nothing to resume and cannot start the beat
    // again.
    m_pausedForHelp = false;
    stopBeatAndClock();
    // Disabling the window also disables every child, so labels, pictures and buttons take no
    // input.
    setEnabled(false);
    if (end == GameEnd::Lost)
        m_zero->show();
}

void BoardWindow::playAgain()
{
    // restartGame already switches the clock on; the beat and the input come back here.
    restartGame();
    setBeatRunning(true);
    setClockRunning(true);
    setEnabled(true);
    m_zero->hide();
}

void BoardWindow::pauseForHelp()
{
    if (m_pausedForHelp)
        return;
    // Only the beat stops; the clock timer keeps ticking, but tick shows the set-aside value, so
    // the display stays frozen.
    m_pausedForHelp = true;
    setBeatRunning(false);
    m_clock.setAside();
}

void BoardWindow::resumeAfterHelp()
{
    if (!m_pausedForHelp)
        return;
    m_pausedForHelp = false;
    m_clock.takeBack();
    setBeatRunning(true);
}

QString BoardWindow::elapsedText() const
{
    return m_time->text();
}

QString BoardWindow::pointsText() const
{
    return m_points->text();
}

bool BoardWindow::zeroShown() const
{
    // Uses isHidden rather than isVisible, so the answer does not depend on whether the window
    // itself is shown.
    return !m_zero->isHidden();
}

bool BoardWindow::soundEffectsOn() const
{
    // Compared whole and exactly with the design's on text; any other caption counts as off.
    return m_sound->caption() == m_edition.board.soundOn.text;
}

void BoardWindow::playEffect(SoundId sound)
{
    if (soundEffectsOn())
        m_platform.sound.play(sound);
}

void BoardWindow::beat()
{
    // beatStep decides from the current period and the mascot phase. On a lost step the host is
    // asked for the lost screen first, then only the points text changes, while the pose, phase
    // and period are left as they were.
    const BeatStep step = beatStep(m_beat.period(), m_mascotPhase);
    if (step.lost) {
        m_host.showLostScreen(*this);
        m_points->setText(step.pointsText);
        return;
    }
    m_mascotPose = step.pose;
    m_mascot->setPixmap(QPixmap(poseResource(step.pose)));
    m_mascotPhase = step.nextPhase;
    // Each beat can change the period, and with it the score.
    m_beat.setPeriod(step.nextPeriod);
    m_points->setText(step.pointsText);
}

void BoardWindow::tick()
{
    // Recomputed from GameClock on every tick rather than counted in ticks, so an early or late
    // timeout does not make the display drift.
    m_time->setText(formatElapsed(m_clock.elapsedMs(), m_timeLocale));
}

void BoardWindow::startClock()
{
    m_clock.start();
    setClockRunning(true);
}

QString BoardWindow::gameName() const
{
    return m_description->text();
}

QString BoardWindow::soundSwitchCaption() const
{
    return m_sound->caption();
}

void BoardWindow::closeEvent(QCloseEvent* event)
{
    // The board goes a moment later: no beat or tick may come from a board that is closed.
    stopBeatAndClock();
    QWidget::closeEvent(event);
}

void BoardWindow::clickSoundSwitch()
{
    const BoardDesign& design = m_edition.board;
    // The off text used here is design.soundOff, while the on text is the one soundEffectsOn
    // checks.
    m_sound->setCaption(soundSwitchClicked(m_sound->caption(), design.soundOn.text, design.soundOff));
}

void BoardWindow::openHelp()
{
    // The host is asked first, then the game is paused; pauseForHelp ignores a second call, so a
    // repeated click changes nothing.
    m_host.openHelpFromBoard(*this);
    pauseForHelp();
}

void BoardWindow::takeDrop(Instrument instrument, const QString& caption)
{
    const Family family = instrumentRow(instrument).family;
    // The expected captions come from the edition for this picture's instrument and its family in
    // the table.
    switch (judgeDrop(caption, m_edition.nameCaption(instrument), m_edition.familyCaption(family))) {
    case DropOutcome::RightName:
        nameLabel(instrument)->hide();
        picture(instrument)->hide();
        playEffect(SoundId::CorrectDrop);
        break;
    case DropOutcome::RightFamily:
        picture(instrument)->hide();
        playEffect(SoundId::CorrectDrop);
        break;
    case DropOutcome::Wrong:
        // A wrong drop only shortens the period; nothing is hidden, and the loss itself is found
        // by a later beat.
        setBeatPeriod(periodAfterWrongDrop(beatPeriod()));
        break;
    }
    // Checked after every drop, wrong ones included. All the board's pictures count, not only the
    // game's, so pictures outside the game must already be hidden for the won screen to come.
    const auto hidden = [](const InstrumentPicture* p) { return p->isHidden(); };
    if (std::all_of(m_pictures.begin(), m_pictures.end(), hidden))
        m_host.showWonScreen(*this);
}
