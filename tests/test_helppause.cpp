// The help over a game, in every order in which a player can reach the board, the help and the
// outcome screens: the game stays paused for as long as its help is up, goes on when the help goes,
// stays ended once ended, and no help of the game outlives it.
#include "board/elapsedtimeformat.h"
#include "board/gamelayout.h"
#include "board/widgets/boardwindow.h"
#include "board/widgets/instrumentpicture.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/helpscreen.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/wonscreen.h"
#include "support/boarddrag.h"
#include "support/clickbutton.h"
#include "support/shellrig.h"
#include "support/windowmanagerclose.h"

#include <QtTest>

namespace {
constexpr qint64 StepMs = 10'000;

// Every picture of the game gets its name: the last drop wins it.
void winByDrops(BoardWindow& board, GameSet game)
{
    for (Instrument instrument : gameLayout(game).pictures)
        QVERIFY(boardDropCaption(board.picture(instrument), englishEdition().nameCaption(instrument)));
}

// One thing the player does; ten seconds pass before each.
void play(ShellRig& rig, const QString& step)
{
    WindowHub& hub = rig.hub;
    rig.fake.now += StepMs;
    if (BoardWindow* board = hub.loadedBoard())
        board->tick();
    if (step == "help")
        clickButton(hub.loadedBoard(), "help");
    else if (step == "restart")
        clickButton(hub.loadedBoard(), "restart");
    else if (step == "board back")
        clickButton(hub.loadedBoard(), "back");
    else if (step == "win")
        winByDrops(*hub.loadedBoard(), GameSet::Percussion);
    else if (step == "yes")
        clickButton(hub.wonScreen(), "yes");
    else if (step == "no")
        clickButton(hub.wonScreen(), "no");
    else if (step == "help back")
        clickButton(hub.loadedHelp(), "back");
    else if (step == "Alt+F4")
        closeFromWindowManager(hub.loadedStage());
    else
        QFAIL(qPrintable("unknown step " + step));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestHelpPause : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void helpHoldsItsGameInEveryOrder_data();
    void helpHoldsItsGameInEveryOrder();
};

void TestHelpPause::helpHoldsItsGameInEveryOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    // "playing", "paused", "ended" (its won screen up) or "gone" (back at the menu).
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("helpShown");
    // The time the board shows ten seconds after the last step, while the game is played.
    QTest::addColumn<int>("elapsedSeconds");

    QTest::newRow("Back") << QStringList{"help", "help back"} << "playing" << false << 20;
    QTest::newRow("Alt+F4 over the help") << QStringList{"help", "Alt+F4"} << "playing" << false << 20;
    QTest::newRow("Help twice") << QStringList{"help", "help", "help back"} << "playing" << false << 20;
    QTest::newRow("Restart under the help") << QStringList{"help", "restart"} << "paused" << true << -1;
    QTest::newRow("Restart under the help, Back")
        << QStringList{"help", "restart", "help back"} << "playing" << false << 10;
    QTest::newRow("Restart twice under the help, Alt+F4 over the help")
        << QStringList{"help", "restart", "restart", "Alt+F4"} << "playing" << false << 10;
    // The game won under its help (a drop that was under way when the help came): the game lets go
    // of the help, and "Yes" plays the next game at once.
    QTest::newRow("won under the help") << QStringList{"help", "win"} << "ended" << false << -1;
    QTest::newRow("won under the help, Yes") << QStringList{"help", "win", "yes"} << "playing" << false << 10;
    QTest::newRow("won under the help, No") << QStringList{"help", "win", "no"} << "gone" << false << -1;
    QTest::newRow("won under the help, Alt+F4 over the won screen")
        << QStringList{"help", "win", "Alt+F4"} << "gone" << false << -1;
    QTest::newRow("the board's Back under the help")
        << QStringList{"help", "board back"} << "gone" << false << -1;
    QTest::newRow("Restart, then won, under the help")
        << QStringList{"help", "restart", "win"} << "ended" << false << -1;
}

void TestHelpPause::helpHoldsItsGameInEveryOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, game);
    QFETCH(bool, helpShown);
    QFETCH(int, elapsedSeconds);
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    QTest::mouseClick(&menu.levelLabel(GameSet::Percussion, GameLevel::Easy), Qt::LeftButton);

    for (const QString& step : steps) {
        play(rig, step);
        if (QTest::currentTestFailed())
            return;
    }

    HelpScreen* help = rig.hub.loadedHelp();
    QCOMPARE(help && help->isVisible(), helpShown);
    BoardWindow* board = rig.hub.loadedBoard();
    if (game == "gone") {
        QVERIFY(!board);
        QVERIFY(menu.isEnabled());
        return;
    }
    QVERIFY(board);
    QVERIFY(!menu.isEnabled());
    QCOMPARE(board->pausedForHelp(), helpShown);
    QCOMPARE(board->beatRunning(), game == "playing");
    QCOMPARE(board->clockRunning(), game != "ended");
    WonScreen* won = rig.hub.wonScreen();
    QCOMPARE(won && won->isVisible(), game == "ended");
    if (game == "playing") {
        rig.fake.now += StepMs;
        board->tick();
        QCOMPARE(board->elapsedText(), formatElapsed(elapsedSeconds * 1000));
    }
    if (game == "paused") {
        // Nothing moves while the help is up.
        board->tick();
        const QString shown = board->elapsedText();
        rig.fake.now += StepMs;
        board->tick();
        QCOMPARE(board->elapsedText(), shown);
    }
}

QTEST_MAIN(TestHelpPause)
#include "test_helppause.moc"
