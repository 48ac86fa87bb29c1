/*
 * Builds the menu's grid of game heads and level labels, the exit label and the mascot; the load
 * enables the levels that each game's progress file opens. Clicks and keys go out through the
 * routes: a level label starts a fresh board, F1 or a left click released on the mascot opens the
 * help, colour keys show and recolour the backdrop, F12 hides it, and Escape or "Exit" closes the
 * menu. Closing runs the unload once, which closes the remaining windows through the routes.
 */
#include "menuwindow.h"

#include "board/widgets/boardwindow.h"
#include "common/palette.h"
#include "common/startinterval.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/handcursor.h"
#include "common/widgets/windowplacement.h"
#include "menulabel.h"
#include "menulook.h"
#include "shell/progressfiles.h"
#include "shellroutes.h"
#include "stage.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
constexpr int HeadTop = 2640;
constexpr int HeadHeight = 615;
// The tops of the three level rows in twips; a level's row index is its level number minus one.
constexpr std::array<int, 3> LevelTops = {3360, 3840, 4320};
constexpr int LevelHeight = 375;
constexpr TwipsRect ExitPlace = {9960, 8520, 1935, 375};
constexpr TwipsSize MascotSize = {795, 1200};
constexpr BgrColour HeadBackground = Palette::Brown;
constexpr BgrColour HeadText = Palette::Peach;
constexpr BgrColour LevelText = Palette::Rosewood;
constexpr BgrColour ExitText = Palette::Maroon;

// The backdrop's colour keys; the same in every edition.
struct BackdropKey {
    int key;
    BgrColour colour;
};
// Each function key has a backdrop colour; a key missing from this table leaves the backdrop as it
// is.
constexpr std::array<BackdropKey, 10> BackdropKeys = {{
    {Qt::Key_F2, Palette::White},
    {Qt::Key_F3, Palette::Black},
    {Qt::Key_F4, 0x008080FF},
    {Qt::Key_F5, Palette::Blue},
    {Qt::Key_F6, 0x00E0E0E0},
    {Qt::Key_F7, 0x00FFC0FF},
    {Qt::Key_F8, 0x00C0FFC0},
    {Qt::Key_F9, 0x00FFC0C0},
    {Qt::Key_F10, Palette::Peach},
    {Qt::Key_F11, 0x00C0FFFF},
}};
} // namespace

MenuWindow::MenuWindow(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent)
    : QWidget(parent), m_edition(edition), m_platform(platform), m_routes(routes)
{
    const MenuDesign& design = edition.menu;
    setUpFullSizeWindow(*this);

    addDesignText(*this, design.title, design.titlePlace, menuTitleFont(), Qt::AlignHCenter | Qt::AlignTop,
                  design.titleColour);

    // Heads and captions follow the display column, but labels are stored by the game's index, so
    // a display column and its storage slot may differ.
    for (int column = 0; column < GameSetCount; ++column) {
        const GameSet game = MenuColumnOrder[column];
        auto* head = new QLabel(design.heads[column], this);
        head->setTextFormat(Qt::PlainText);
        head->setFont(menuLabelFont());
        head->setStyleSheet(framedStyle(HeadBackground, HeadText));
        head->setAlignment(Qt::AlignCenter);
        head->setWordWrap(true);
        head->setGeometry(
            toPixels(TwipsRect{design.headLefts[column], HeadTop, design.headWidth, HeadHeight}));

        for (GameLevel level : AllGameLevels) {
            const int row = levelNumber(level) - 1;
            auto* label = new MenuLabel(design.levelCaptions[row], LevelText, true, this);
            label->setGeometry(toPixels(
                TwipsRect{design.levelLefts[column][row], LevelTops[row], design.levelWidth, LevelHeight}));
            // Only level 1 is open before the progress files are read.
            label->setEnabled(level == GameLevel::Easy);
            // Game and level are captured by value, so each label starts its own game at its own
            // level.
            connect(label, &LabelButton::clicked, this, [this, game, level] { startLevel(game, level); });
            m_levels[indexOf(game)][row] = label;
        }
    }

    m_exit = new MenuLabel(design.exit, ExitText, design.exitFramed, this);
    m_exit->setGeometry(toPixels(ExitPlace));
    connect(m_exit, &LabelButton::clicked, this, &QWidget::close);

    m_mascot = new QLabel(this);
    m_mascot->setPixmap(QPixmap(menuMascotPicture()));
    m_mascot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_mascot->setGeometry(QRect(toPixels(design.mascot), toPixels(MascotSize)));
    m_mascot->setToolTip(design.mascotToolTip);
    m_mascot->setCursor(handCursor());
    m_mascot->installEventFilter(this);
}

void MenuWindow::load()
{
    centreWindow(*this, m_platform.screen);
    loadBackground(*this, Background::Fond);
    // The cursors are set before the progress read, and the read only enables labels, so levels
    // opened at an earlier load stay open.
    showHandOnLevels();
    readProgress();
}

void MenuWindow::showHandOnLevels()
{
    for (const auto& column : m_levels)
        for (LabelButton* label : column)
            label->setCursor(handCursor());
}

void MenuWindow::showHourglassOnLevels()
{
    for (const auto& column : m_levels)
        for (LabelButton* label : column)
            label->setCursor(Qt::WaitCursor);
}

void MenuWindow::readProgress()
{
    for (GameSet game : MenuColumnOrder) {
        const int opened =
            levelsOpenedBy(readProgressNumber(progressFilePath(m_edition.progressFolder, game)));
        // With a count of 2 this enables rows 0 and 1; with none opened the loop does nothing, and
        // level 1 stays as the constructor left it.
        for (int row = 0; row < opened; ++row)
            m_levels[indexOf(game)][row]->setEnabled(true);
    }
}

void MenuWindow::startLevel(GameSet game, GameLevel level)
{
    // The hourglass and the disabling come first, so a second click cannot start another board
    // while this one is set up; the routes restore both on the way back.
    showHourglassOnLevels();
    setEnabled(false);
    // No board is loaded while the menu is in use: this creates a fresh one.
    BoardWindow& board = m_routes.board();
    board.setUp(game);
    board.markGame(game);
    board.setBeatPeriod(startInterval(game, level));
    // The board is set up, marked and timed before it is shown; the level mark comes after the
    // showing.
    m_routes.showBoard();
    board.markLevel(level);
}

LabelButton& MenuWindow::levelLabel(GameSet game, GameLevel level) const
{
    return *m_levels[indexOf(game)][levelNumber(level) - 1];
}

void MenuWindow::answerKey(int key)
{
    if (key == Qt::Key_Escape) {
        close();
    } else if (key == Qt::Key_F1) {
        m_routes.showHelpFromMenu();
    } else if (key == Qt::Key_F12) {
        m_routes.stage().hideBackdrop();
    } else {
        for (const BackdropKey& entry : BackdropKeys) {
            if (entry.key == key)
                recolourBackdrop(entry.colour);
        }
    }
}

void MenuWindow::recolourBackdrop(BgrColour colour)
{
    Stage& stage = m_routes.stage();
    // The backdrop is shown before its colour is set, then the menu is brought back in front of
    // it.
    stage.showBackdrop();
    stage.setBackdropColour(colour);
    m_routes.showMenu();
}

bool MenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mascot && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && m_mascot->rect().contains(release->position().toPoint()))
            m_routes.showHelpFromMenu();
        // Every mouse release on the mascot is consumed, but only a left-button release inside its
        // rectangle opens the help, so a press that is dragged off the mascot opens nothing.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MenuWindow::closeEvent(QCloseEvent* event)
{
    // The unload runs once, whichever way the menu closes.
    if (!m_unloaded) {
        // Set before anything closes, so any later close event skips the unload.
        m_unloaded = true;
        // The French design closes the backdrop before the menu; the others the menu first. The
        // backdrop is the stage, whose closing gives the task bars back to the desktop.
        if (!m_edition.menu.closesBackdropFirst)
            hide();
        m_routes.closeWindowsAfterMenu();
    }
    QWidget::closeEvent(event);
}
