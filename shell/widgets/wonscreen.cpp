#include "wonscreen.h"

#include "board/widgets/boardwindow.h"
#include "common/palette.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "shell/progressfiles.h"
#include "shellroutes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>

namespace {
constexpr BgrColour TextColour = Palette::Rosewood;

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
    m_heading = addHeading(design.heading, design.headingPlace, TextColour);
    m_heading->setObjectName(QStringLiteral("heading"));

    // The time fields are too narrow for the whole time text and cut it off at their edges: the
    // centred one shows its middle (the minutes), the right-aligned one its end (the seconds).
    const auto addTimeLabel = [this](const QString& text, const TwipsRect& place, Qt::Alignment alignment) {
        return addDesignText(*this, text, place, sansSerifFont(13.5), alignment | Qt::AlignTop, TextColour,
                             false);
    };
    m_minutes = addTimeLabel(QString(), design.minutes, Qt::AlignHCenter);
    m_minutes->setObjectName(QStringLiteral("minutes"));
    addTimeLabel(edition.minutesWord, design.minutesWord, Qt::AlignHCenter);
    m_seconds = addTimeLabel(QString(), design.seconds, Qt::AlignRight);
    m_seconds->setObjectName(QStringLiteral("seconds"));
    addTimeLabel(edition.secondsWord, design.secondsWord, Qt::AlignLeft);
}

WonScreen::~WonScreen() = default;

void WonScreen::takeOverTheGame()
{
    // The time as the clock last showed it, before the clock stops.
    const QString elapsed = m_board.elapsedText();
    m_minutes->setText(elapsed);
    m_seconds->setText(elapsed);

    m_board.endGame(GameEnd::Won);
    m_board.playEffect(SoundId::Won);

    if (const std::optional<GameSet> game = m_board.gameMark()) {
        if (m_edition.won.gameSentences)
            m_heading->setText((*m_edition.won.gameSentences)[indexOf(*game)]);
        // Only the easy and medium marks are consulted; without either the level counts as hard.
        const WinRecord record =
            recordWin(m_edition.progressFolder, *game, m_board.levelMark().value_or(GameLevel::Hard));
        // The screens go on as if it were kept; whoever installed the game learns what to mend.
        if (!record.kept)
            qWarning().noquote() << QCoreApplication::applicationName() +
                                        QStringLiteral(": the win was not kept: ") + record.problem;
    }
    // The file is written before the menu reads it again.
    m_routes.rereadProgress();
}
