#include "outcomescreen.h"

#include "board/widgets/boardwindow.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/labelbutton.h"
#include "common/widgets/windowplacement.h"
#include "shellroutes.h"

#include <QCloseEvent>
#include <QLabel>

namespace {
constexpr BgrColour White = 0x00FFFFFF;
constexpr BgrColour BoxColour = 0x00C0E0FF;
constexpr BgrColour ButtonColour = 0x00000080;
} // namespace

OutcomeScreen::OutcomeScreen(const Edition& edition, Platform& platform, BoardWindow& board,
                             ShellRoutes& routes, const Layout& layout, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_board(board), m_routes(routes)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixels(12000), twipsToPixels(9000));
    QPalette white = palette();
    white.setColor(QPalette::Window, fromBgr(White));
    setPalette(white);
    setAutoFillBackground(true);

    centreWindow(*this, platform.screen);
    loadBackground(*this, Background::Fond);

    // Created first, so that it lies behind every other control.
    addFramedBox(*this, layout.box, BoxColour)->setObjectName(QStringLiteral("box"));

    addHeading(edition.question, layout.question, layout.questionColour)
        ->setObjectName(QStringLiteral("question"));

    const auto addButton = [this](const QString& caption, const TwipsRect& place, const char* name) {
        auto* button = new LabelButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(toPixels(place));
        button->setFont(timesFont(12, FontStyle::Bold));
        button->setTextColour(fromBgr(ButtonColour));
        return button;
    };
    connect(addButton(edition.yes, layout.yes, "yes"), &LabelButton::clicked, this,
            &OutcomeScreen::playAgain);
    connect(addButton(edition.no, layout.no, "no"), &LabelButton::clicked, this, &OutcomeScreen::backToMenu);
}

QLabel* OutcomeScreen::addHeading(const QString& text, const TwipsRect& place, BgrColour colour)
{
    return addDesignText(*this, text, place, sansSerifFont(12, FontStyle::Bold),
                         Qt::AlignHCenter | Qt::AlignTop, colour);
}

void OutcomeScreen::playAgain()
{
    m_answered = true;
    setCursor(Qt::WaitCursor);
    m_board.restartGame();
    m_board.setBeatRunning(true);
    m_board.setClockRunning(true);
    m_board.setEnabled(true);
    m_board.setZeroShown(false);
    close();
}

void OutcomeScreen::backToMenu()
{
    m_answered = true;
    m_routes.restoreMenuPointers();
    m_routes.enableMenu();
    // From inside closeEvent this close does nothing: the window is closing already.
    close();
    m_routes.closeBoard();
    m_routes.showMenu();
}

void OutcomeScreen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed by the window manager (its close box, Alt+F4): taken as "No". The program's own
    // closing of its windows at its end is not an answer.
    if (!m_answered && event->spontaneous())
        backToMenu();
}
