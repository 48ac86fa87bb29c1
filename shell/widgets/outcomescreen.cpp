/*
 * The shared base of the won and lost screens. The constructor lays out the box, the question and
 * the "Yes" and "No" buttons from the Layout that the subclass passes in. The load centres the
 * window, puts the background on and then calls the subclass's takeOverTheGame. "Yes" replays on
 * the same board; "No" returns to the menu and closes the board.
 */
#include "outcomescreen.h"

#include "board/widgets/boardwindow.h"
#include "common/palette.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/labelbutton.h"
#include "common/widgets/windowplacement.h"
#include "shellroutes.h"

#include <QLabel>

OutcomeScreen::OutcomeScreen(const Edition& edition, Platform& platform, BoardWindow& board,
                             ShellRoutes& routes, const Layout& layout, QWidget* parent)
    : QWidget(parent), m_edition(edition), m_platform(platform), m_board(board), m_routes(routes)
{
    setUpFullSizeWindow(*this, Palette::White);

    // Created first, so that it lies behind every other control.
    addFramedBox(*this, layout.box, Palette::Peach)->setObjectName(QStringLiteral("box"));

    addHeading(edition.question, layout.question, layout.questionColour)
        ->setObjectName(QStringLiteral("question"));

    LabelButton* yes = addLabelButton(*this, edition.yes, layout.yes, Palette::Maroon);
    yes->setObjectName(QStringLiteral("yes"));
    connect(yes, &LabelButton::clicked, this, &OutcomeScreen::playAgain);
    LabelButton* no = addLabelButton(*this, edition.no, layout.no, Palette::Maroon);
    no->setObjectName(QStringLiteral("no"));
    connect(no, &LabelButton::clicked, this, &OutcomeScreen::backToMenu);
}

void OutcomeScreen::load()
{
    centreWindow(*this, m_platform.screen);
    loadBackground(*this, Background::Fond);
    takeOverTheGame();
}

QLabel* OutcomeScreen::addHeading(const QString& text, const TwipsRect& place, BgrColour colour)
{
    return addDesignText(*this, text, place, sansSerifFont(12, FontStyle::Bold),
                         Qt::AlignHCenter | Qt::AlignTop, colour);
}

void OutcomeScreen::playAgain()
{
    // The wait cursor covers the restart; the screen closes only after the board has restarted,
    // and then the board comes to the front.
    setCursor(Qt::WaitCursor);
    m_board.playAgain();
    close();
    m_routes.showBoard();
}

void OutcomeScreen::backToMenu()
{
    // The menu's cursors and enabled state come back before anything closes, undoing the hourglass
    // and the disabling from the level's start.
    m_routes.restoreMenuPointers();
    m_routes.enableMenu();
    close();
    m_routes.closeBoard();
    m_routes.showMenu();
}
