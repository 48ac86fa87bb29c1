#include "wonscreen.h"

#include "board/widgets/boardwindow.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "shell/progressfiles.h"
#include "shellroutes.h"

#include <QLabel>

namespace {
constexpr BgrColour TextColour = 0x00404080;

OutcomeScreen::Layout layoutOf(const WonDesign& design)
{
    return {design.box, design.question, TextColour, design.yes, design.no};
}
} // namespace

WonScreen::WonScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
                     QWidget* parent)
    : OutcomeScreen(edition, platform, board, routes, layoutOf(edition.won), parent)
{
    const WonDesign& design = edition.won;
    QLabel* heading = addHeading(design.heading, design.headingPlace, TextColour);
    heading->setObjectName(QStringLiteral("heading"));

    // The time fields are too narrow for the whole time text and cut it off at their edges: the
    // centred one shows its middle (the minutes), the right-aligned one its end (the seconds).
    const auto addTimeLabel = [this](const QString& text, const TwipsRect& place, Qt::Alignment alignment) {
        return addDesignText(*this, text, place, sansSerifFont(13.5), alignment | Qt::AlignTop, TextColour,
                             false);
    };
    const QString elapsed = board.elapsedText();
    addTimeLabel(elapsed, design.minutes, Qt::AlignHCenter)->setObjectName(QStringLiteral("minutes"));
    addTimeLabel(edition.minutesWord, design.minutesWord, Qt::AlignHCenter);
    addTimeLabel(elapsed, design.seconds, Qt::AlignRight)->setObjectName(QStringLiteral("seconds"));
    addTimeLabel(edition.secondsWord, design.secondsWord, Qt::AlignLeft);

    board.setBeatRunning(false);
    board.setClockRunning(false);
    board.playEffect(SoundId::Won);

    if (const std::optional<GameSet> game = board.gameMark()) {
        if (design.gameSentences)
            heading->setText((*design.gameSentences)[indexOf(*game)]);
        // Only the easy and medium marks are consulted; without either the level counts as hard.
        recordWin(edition.progressFolder, *game, board.levelMark().value_or(GameLevel::Hard));
    }
    routes.rereadProgress();
    board.setEnabled(false);
}

WonScreen::~WonScreen() = default;
