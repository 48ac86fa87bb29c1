// Placeholder definitions so the shell links before the board is written.
#include "boardwindow.h"

// Uses none of its arguments except the parent; the window is fixed at 800 x 600 pixels and no
// controls are built.
BoardWindow::BoardWindow(const Edition&, Platform&, BoardHost&, RandomSource&, QWidget* parent) : QWidget(parent)
{
    setFixedSize(800, 600);
}
BoardWindow::~BoardWindow() = default;
void BoardWindow::setUp(GameSet) {}
void BoardWindow::markGame(GameSet) {}
// Both marks always read as absent and marking them changes nothing.
std::optional<GameSet> BoardWindow::gameMark() const { return std::nullopt; }
void BoardWindow::markLevel(GameLevel) {}
std::optional<GameLevel> BoardWindow::levelMark() const { return std::nullopt; }
// The period always reads 1041, whatever setBeatPeriod was given.
int BoardWindow::beatPeriod() const { return 1041; }
void BoardWindow::setBeatPeriod(int) {}
void BoardWindow::setBeatRunning(bool) {}
// The beat and the clock always read as stopped.
bool BoardWindow::beatRunning() const { return false; }
void BoardWindow::setClockRunning(bool) {}
bool BoardWindow::clockRunning() const { return false; }
void BoardWindow::reset() {}
void BoardWindow::restartGame() {}
void BoardWindow::helpPause() {}
// The elapsed and points texts are always empty.
QString BoardWindow::elapsedText() const { return {}; }
QString BoardWindow::pointsText() const { return {}; }
void BoardWindow::setZeroShown(bool) {}
bool BoardWindow::zeroShown() const { return false; }
// Sound effects always read as on, yet playEffect plays nothing.
bool BoardWindow::soundEffectsOn() const { return true; }
void BoardWindow::playEffect(SoundId) {}
