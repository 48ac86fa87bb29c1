/*
 * The lost-game screen on the shared outcome layout, adding a message heading in the question's
 * colour. Its takeover may swap in a sentence for the game that was played, then ends the board's
 * game as lost.
 */
#include "lostscreen.h"

#include "board/widgets/boardwindow.h"

#include <QLabel>

namespace {
OutcomeScreen::Layout layoutOf(const LostDesign& design)
{
    // The question has the message's look.
    return {design.box, design.question, design.messageColour, design.yes, design.no};
}
} // namespace

LostScreen::LostScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
                       QWidget* parent)
    : OutcomeScreen(edition, platform, board, routes, layoutOf(edition.lost), parent)
{
    const LostDesign& design = edition.lost;
    m_message = addHeading(design.message, design.messagePlace, design.messageColour);
    m_message->setObjectName(QStringLiteral("message"));
}

LostScreen::~LostScreen() = default;

void LostScreen::takeOverTheGame()
{
    const std::optional<GameSet> game = m_board.gameMark();
    // The game's own sentence is used only when the edition supplies the sentences and the board
    // carries a game mark; otherwise the design's message stays.
    if (m_edition.lost.gameSentences && game)
        m_message->setText((*m_edition.lost.gameSentences)[indexOf(*game)]);
    m_board.endGame(GameEnd::Lost);
}
