// The help over a game, in every order in which a player can reach the board, the help and the
// outcome screens: the game stays paused for as long as its help is up, goes on when the help goes,
// stays ended once ended, and no help of the game outlives it.
#include "board/elapsedtimeformat.h"
#include "support/playersteps.h"
#include "support/shellrig.h"

#include <QtTest>

namespace {
constexpr qint64 StepMs = 10'000;

// One thing the player does; ten seconds pass before each.
void play(ShellRig& rig, const QString& step)
{
    rig.fake.now += StepMs;
    if (BoardWindow* board = rig.hub.loadedBoard())
        board->tick();
    takeStep(rig.hub, step);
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

    QTest::newRow("Back") << QStringList{"help", "back"} << "playing" << false << 20;
    QTest::newRow("Alt+F4 over the help") << QStringList{"help", "Alt+F4"} << "playing" << false << 20;
    QTest::newRow("Help twice") << QStringList{"help", "help", "back"} << "playing" << false << 20;
    QTest::newRow("Restart under the help") << QStringList{"help", "restart"} << "paused" << true << -1;
    QTest::newRow("Restart under the help, Back")
        << QStringList{"help", "restart", "back"} << "playing" << false << 10;
    QTest::newRow("Restart twice under the help, Alt+F4 over the help")
        << QStringList{"help", "restart", "restart", "Alt+F4"} << "playing" << false << 10;
    // The game won under its help (a drop that was under way when the help came): the game lets go
    // of the help, and "Yes" plays the next game at once.
    QTest::newRow("won under the help") << QStringList{"help", "won"} << "ended" << false << -1;
    QTest::newRow("won under the help, Yes") << QStringList{"help", "won", "yes"} << "playing" << false << 10;
    QTest::newRow("won under the help, No") << QStringList{"help", "won", "no"} << "gone" << false << -1;
    QTest::newRow("won under the help, Alt+F4 over the won screen")
        << QStringList{"help", "won", "Alt+F4"} << "gone" << false << -1;
    QTest::newRow("the board's Back under the help")
        << QStringList{"help", "board back"} << "gone" << false << -1;
    QTest::newRow("Restart, then won, under the help")
        << QStringList{"help", "restart", "won"} << "ended" << false << -1;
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
