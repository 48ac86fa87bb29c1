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
    QLabel* message = addHeading(design.message, design.messagePlace, design.messageColour);
    message->setObjectName(QStringLiteral("message"));
    const std::optional<GameSet> game = board.gameMark();
    if (design.gameSentences && game)
        message->setText((*design.gameSentences)[indexOf(*game)]);

    board.setBeatRunning(false);
    board.setClockRunning(false);
    board.setEnabled(false);
    board.setZeroShown(true);
}

LostScreen::~LostScreen() = default;
