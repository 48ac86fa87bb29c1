#include "board/widgets/boardwindow.h"
#include "common/startinterval.h"
#include "common/widgets/labelbutton.h"
#include "platform/qt/quitsignals.h"
#include "shell/widgets/lostscreen.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/stage.h"
#include "shell/widgets/wonscreen.h"
#include "support/shellrig.h"
#include "support/waitceiling.h"
#include "support/windowmanagerclose.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {
void openEveryLevel(ShellRig& rig)
{
    for (GameSet game : AllGameSets)
        rig.folder.setProgress(game, "3\r\n");
}

void deleteClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// The menu and the board together, through the object that wires them.
class TestShell : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void levelLabelStartsItsGame_data();
    void levelLabelStartsItsGame();
    void backReturnsToAnEnabledMenuAndEveryGameGetsAFreshBoard_data();
    void backReturnsToAnEnabledMenuAndEveryGameGetsAFreshBoard();
    void wonLevelOpensTheNextAndNoReturnsToTheMenu();
    void stopFromOutsideRunsTheMenusUnload();
    void quitSignalsReachTheEventLoop_data();
    void quitSignalsReachTheEventLoop();
};

void TestShell::levelLabelStartsItsGame_data()
{
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<GameLevel>("level");
    QTest::addColumn<int>("beatPeriod");
    // Every label of the menu, with the beat period written out so that a wrong table shows.
    const std::array<std::pair<GameSet, std::array<int, 3>>, GameSetCount> columns = {{
        {GameSet::Wind, {841, 541, 291}},
        {GameSet::Strings, {541, 341, 141}},
        {GameSet::Percussion, {541, 341, 141}},
        {GameSet::All, {1041, 741, 341}},
        {GameSet::Families, {841, 541, 291}},
    }};
    for (const auto& [game, periods] : columns)
        for (GameLevel level : AllGameLevels)
            QTest::addRow("%s %d", qPrintable(englishEdition().gameName(game)), levelNumber(level))
                << game << level << periods[levelNumber(level) - 1];
}

void TestShell::levelLabelStartsItsGame()
{
    QFETCH(GameSet, game);
    QFETCH(GameLevel, level);
    QFETCH(int, beatPeriod);
    ShellRig rig;
    openEveryLevel(rig);
    MenuWindow& menu = rig.openMenu();

    QTest::mouseClick(&menu.levelLabel(game, level), Qt::LeftButton);

    BoardWindow* board = rig.hub.loadedBoard();
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QCOMPARE(board->gameMark(), std::optional<GameSet>(game));
    QCOMPARE(board->levelMark(), std::optional<GameLevel>(level));
    QCOMPARE(board->beatPeriod(), beatPeriod);
    QVERIFY(board->beatRunning());
    QVERIFY(board->soundEffectsOn());
    QVERIFY(!board->zeroShown());
    QVERIFY(!menu.isEnabled());
    QVERIFY(menu.isVisible());
}

void TestShell::backReturnsToAnEnabledMenuAndEveryGameGetsAFreshBoard_data()
{
    QTest::addColumn<bool>("byWindowManager");
    QTest::newRow("Back") << false;
    QTest::newRow("Alt+F4 on the board") << true;
}

// However the board is left during play, it goes with its beat and clock: a board that lived on
// hidden would end the next game with its own lost screen.
void TestShell::backReturnsToAnEnabledMenuAndEveryGameGetsAFreshBoard()
{
    QFETCH(bool, byWindowManager);
    ShellRig rig;
    openEveryLevel(rig);
    MenuWindow& menu = rig.openMenu();
    QTest::mouseClick(&menu.levelLabel(GameSet::Wind, GameLevel::Medium), Qt::LeftButton);
    QPointer<BoardWindow> first = rig.hub.loadedBoard();
    QVERIFY(first);

    if (byWindowManager) {
        closeFromWindowManager(rig.hub.loadedStage());
    } else {
        auto* back = first->findChild<LabelButton*>(QStringLiteral("back"));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
    }

    QVERIFY(menu.isEnabled());
    QVERIFY(menu.isVisible());
    QVERIFY(!first->isVisible());
    QVERIFY(!first->beatRunning());
    QVERIFY(!first->clockRunning());
    QVERIFY(!rig.hub.loadedBoard());
    // A board on its way out ends no game.
    rig.hub.showLostScreen(*first);
    QVERIFY(!rig.hub.lostScreen());
    deleteClosedWindows();
    QVERIFY(!first);
    // Nothing of the abandoned game is kept.
    QCOMPARE(rig.folder.progress(GameSet::Wind), QByteArray("3\r\n"));

    QTest::mouseClick(&menu.levelLabel(GameSet::Strings, GameLevel::Hard), Qt::LeftButton);
    BoardWindow* second = rig.hub.loadedBoard();
    QVERIFY(second);
    QCOMPARE(second->gameMark(), std::optional<GameSet>(GameSet::Strings));
    QCOMPARE(second->levelMark(), std::optional<GameLevel>(GameLevel::Hard));
    QCOMPARE(second->beatPeriod(), startInterval(GameSet::Strings, GameLevel::Hard));
    QVERIFY(second->beatRunning());

    // One outcome screen at a time, whatever asks for more.
    rig.hub.showLostScreen(*second);
    QPointer<LostScreen> lost = rig.hub.lostScreen();
    QVERIFY(lost && lost->isVisible());
    rig.hub.showLostScreen(*second);
    rig.hub.showWonScreen(*second);
    QCOMPARE(rig.hub.lostScreen(), lost.data());
    QVERIFY(!rig.hub.wonScreen());
}

void TestShell::wonLevelOpensTheNextAndNoReturnsToTheMenu()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    QTest::mouseClick(&menu.levelLabel(GameSet::Wind, GameLevel::Easy), Qt::LeftButton);
    rig.hub.showWonScreen(*rig.hub.loadedBoard());
    QWidget* won = rig.hub.wonScreen();
    QVERIFY(won && won->isVisible());
    QCOMPARE(rig.folder.progress(GameSet::Wind), QByteArray("2\r\n"));
    // Opened at once, while the menu itself is still disabled behind the game.
    QVERIFY(menu.levelLabel(GameSet::Wind, GameLevel::Medium).isEnabledTo(&menu));
    QVERIFY(!menu.levelLabel(GameSet::Wind, GameLevel::Hard).isEnabledTo(&menu));

    auto* no = won->findChild<LabelButton*>(QStringLiteral("no"));
    QVERIFY(no);
    QTest::mouseClick(no, Qt::LeftButton);
    QVERIFY(!won->isVisible());
    QVERIFY(!rig.hub.loadedBoard());
    QVERIFY(menu.isEnabled());
    QVERIFY(menu.isVisible());
}

void TestShell::stopFromOutsideRunsTheMenusUnload()
{
    // A stop from outside can come at any moment, here with a lost game on screen.
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    menu.startLevel(GameSet::Percussion, GameLevel::Easy);
    rig.hub.showLostScreen(*rig.hub.loadedBoard());
    QVERIFY(rig.hub.lostScreen() && rig.hub.lostScreen()->isVisible());

    QPointer<Stage> stage = rig.hub.loadedStage();
    rig.hub.closeProgram();

    QVERIFY(!menu.isVisible());
    QVERIFY(!stage->isVisible());
    QVERIFY(!rig.hub.loadedBoard());
    QVERIFY(!rig.hub.lostScreen() || !rig.hub.lostScreen()->isVisible());
    // A later quit asks again, and finds nothing more to close.
    rig.hub.closeProgram();
    deleteClosedWindows();
    QVERIFY(!stage);
    QVERIFY(!rig.hub.loadedMenu());
}

void TestShell::quitSignalsReachTheEventLoop_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestShell::quitSignalsReachTheEventLoop()
{
    QFETCH(int, signalNumber);
    QuitSignalWatcher watcher;
    QSignalSpy requests(&watcher, &QuitSignalWatcher::quitRequested);
    QCOMPARE(std::raise(signalNumber), 0);
    // The handler only leaves a note; the request arrives on the event loop.
    QCOMPARE(requests.count(), 0);
    QVERIFY(requests.wait(WaitCeilingMs));
    QCOMPARE(requests.count(), 1);
}

QTEST_MAIN(TestShell)
#include "test_shell.moc"
