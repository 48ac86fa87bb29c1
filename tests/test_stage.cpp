// The screens inside the stage: one order, the menu at the back, then the board, then the help or an
// outcome screen (the menu's help over the menu), whatever the player does; only the menu in front
// answers keys, and the window manager's close of the stage is the front screen's close.
#include "support/playersteps.h"
#include "support/shellrig.h"

#include <QLabel>
#include <QWindow>
#include <QtTest>

namespace {
// The screens by the names the tests give them.
QString named(const WindowHub& hub, const QList<QWidget*>& screens)
{
    const QList<std::pair<const QWidget*, QString>> names = {{hub.loadedMenu(), "menu"},
                                                             {hub.loadedBoard(), "board"},
                                                             {hub.loadedHelp(), "help"},
                                                             {hub.wonScreen(), "won"},
                                                             {hub.lostScreen(), "lost"}};
    QStringList said;
    for (const QWidget* screen : screens) {
        QString name = "other";
        for (const auto& [known, its] : names)
            if (known == screen)
                name = its;
        said << name;
    }
    return said.join(' ');
}

// The screens as the stage itself layers them, from the back: what the player sees in front.
QList<QWidget*> layeredInStage(const Stage& stage)
{
    QList<QWidget*> shown;
    for (QWidget* screen : stage.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!screen->isHidden())
            shown << screen;
    return shown;
}

} // namespace

class TestStage : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void screensAreLayeredInOneOrder_data();
    void screensAreLayeredInOneOrder();
    void theStageCoversTheTaskBarsAndCentresItsScreens();
    void f12LetsTheDesktopShowAroundTheScreens();
    void theStageMakesWayForTheBrowserUntilThePlayerIsBack_data();
    void theStageMakesWayForTheBrowserUntilThePlayerIsBack();
};

void TestStage::screensAreLayeredInOneOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    // The shown screens from the back; the front one is last.
    QTest::addColumn<QString>("order");
    // Whether the keys act (F5 turns the backdrop blue).
    QTest::addColumn<bool>("keysAct");
    // Whether a game is under way and its beat running.
    QTest::addColumn<bool>("beating");

    QTest::newRow("menu") << QStringList{} << "menu" << true << false;
    QTest::newRow("a game") << QStringList{"level"} << "menu board" << false << true;
    QTest::newRow("help from the menu (F1)") << QStringList{"F1"} << "menu help" << false << false;
    QTest::newRow("help from the menu (mascot)") << QStringList{"mascot"} << "menu help" << false << false;
    QTest::newRow("its Back") << QStringList{"F1", "back"} << "menu" << true << false;
    QTest::newRow("a level clicked over the menu's help")
        << QStringList{"F1", "level"} << "menu board" << false << true;
    QTest::newRow("help from a game") << QStringList{"level", "help"} << "menu board help" << false << false;
    QTest::newRow("its Back to the game")
        << QStringList{"level", "help", "back"} << "menu board" << false << true;
    QTest::newRow("Restart under the help")
        << QStringList{"level", "help", "restart"} << "menu board help" << false << false;
    QTest::newRow("Restart under the help, then Back")
        << QStringList{"level", "help", "restart", "back"} << "menu board" << false << true;
    QTest::newRow("the board's Back") << QStringList{"level", "board back"} << "menu" << true << false;
    QTest::newRow("won") << QStringList{"level", "won"} << "menu board won" << false << false;
    QTest::newRow("lost") << QStringList{"level", "lost"} << "menu board lost" << false << false;
    QTest::newRow("lost under the help")
        << QStringList{"level", "help", "lost"} << "menu board lost" << false << false;
    QTest::newRow("won, Yes") << QStringList{"level", "won", "yes"} << "menu board" << false << true;
    QTest::newRow("lost, Yes") << QStringList{"level", "lost", "yes"} << "menu board" << false << true;
    QTest::newRow("won, No") << QStringList{"level", "won", "no"} << "menu" << true << false;
    QTest::newRow("lost, No") << QStringList{"level", "lost", "no"} << "menu" << true << false;
    // The window manager's close of the stage is the front screen's close.
    QTest::newRow("Alt+F4 over the menu: the end") << QStringList{"Alt+F4"} << "" << false << false;
    QTest::newRow("Alt+F4 over the menu's help: its Back")
        << QStringList{"F1", "Alt+F4"} << "menu" << true << false;
    QTest::newRow("Alt+F4 over a game: its Back") << QStringList{"level", "Alt+F4"} << "menu" << true << false;
    QTest::newRow("Alt+F4 over the game's help: its Back, the game goes on")
        << QStringList{"level", "help", "Alt+F4"} << "menu board" << false << true;
    QTest::newRow("Alt+F4 over the won screen: No")
        << QStringList{"level", "won", "Alt+F4"} << "menu" << true << false;
    QTest::newRow("Alt+F4 over the lost screen: No")
        << QStringList{"level", "lost", "Alt+F4"} << "menu" << true << false;
}

void TestStage::screensAreLayeredInOneOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, order);
    QFETCH(bool, keysAct);
    QFETCH(bool, beating);
    ShellRig rig;
    rig.openMenu();
    QPointer<Stage> stage = rig.hub.loadedStage();
    for (const QString& step : steps) {
        takeStep(rig.hub, step);
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(named(rig.hub, rig.hub.shownInOrder()), order);
    if (order.isEmpty()) {
        // The program's end: the stage is gone, and the task bars with it.
        QVERIFY(!stage);
        return;
    }
    QCOMPARE(named(rig.hub, layeredInStage(*stage)), order);
    QCOMPARE(rig.hub.loadedBoard() && rig.hub.loadedBoard()->beatRunning(), beating);
    // The screens are all the program shows: the stage keeps a single window.
    for (QWidget* screen : rig.hub.shownInOrder())
        QVERIFY(!screen->isWindow());

    QTest::keyClick(stage, Qt::Key_F5);
    QCOMPARE(stage->backdropColour() == QColor(Qt::blue), keysAct);
    QCOMPARE(named(rig.hub, rig.hub.shownInOrder()), order);
}

void TestStage::theStageCoversTheTaskBarsAndCentresItsScreens()
{
    ShellRig rig;
    rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    // The task bars are covered once the stage is on the screen, and only then.
    QCOMPARE(rig.fake.taskbarCovers, QList<QWidget*>{&stage});
    stage.hide();
    stage.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stage));
    QCOMPARE(rig.fake.taskbarCovers, QList<QWidget*>{&stage});
    QCOMPARE(rig.hub.loadedMenu()->geometry(), QRect(112, 84, 800, 600));
    QVERIFY(stage.isVisible() && stage.isWindow());

    // A window manager that gives the stage another size: the screens stay in its middle.
    stage.resize(1000, 700);
    takeStep(rig.hub, "level");
    QCOMPARE(rig.hub.loadedMenu()->geometry(), QRect(100, 50, 800, 600));
    QCOMPARE(rig.hub.loadedBoard()->geometry(), QRect(100, 50, 800, 600));
}

void TestStage::f12LetsTheDesktopShowAroundTheScreens()
{
    ShellRig rig;
    rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    QTest::keyClick(&stage, Qt::Key_F12);
    QVERIFY(!stage.backdropShown());
    QCOMPARE(stage.mask(), QRegion(112, 84, 800, 600));
    // The stage resized meanwhile: the desktop still shows around the screens where they now are.
    stage.resize(1000, 700);
    QCOMPARE(stage.mask(), QRegion(100, 50, 800, 600));

    QTest::keyClick(&stage, Qt::Key_F5);
    QVERIFY(stage.backdropShown());
    QVERIFY(stage.mask().isEmpty());
    QCOMPARE(stage.backdropColour(), QColor(Qt::blue));
}

void TestStage::theStageMakesWayForTheBrowserUntilThePlayerIsBack_data()
{
    QTest::addColumn<QString>("afterTheLink");
    QTest::addColumn<bool>("coveredAgain");
    QTest::newRow("the browser takes the keys, the player comes back") << "keys away and back" << true;
    QTest::newRow("the keys never left, the player clicks in the stage") << "click" << true;
    QTest::newRow("the keys never left, the player presses a key") << "key" << true;
    // Some window managers tell the stage it has the keys while the browser comes up.
    QTest::newRow("the keys never left, and are told so again") << "keys told again" << false;
    QTest::newRow("a second click on the link: another browser") << "link" << false;
    // Leaving the full-screen state, the stage is drawn anew.
    QTest::newRow("the stage drawn again") << "exposed" << false;
}

void TestStage::theStageMakesWayForTheBrowserUntilThePlayerIsBack()
{
    QFETCH(QString, afterTheLink);
    QFETCH(bool, coveredAgain);
    ShellRig rig;
    rig.fake.browserCommand = QStringLiteral("web");
    rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    QApplication::setActiveWindow(&stage);
    takeStep(rig.hub, "level");
    takeStep(rig.hub, "help");
    clickButton(rig.hub.loadedHelp(), "link");
    QCOMPARE(rig.fake.taskbarUncovers, QList<QWidget*>{&stage});

    QWidget otherProgram;
    if (afterTheLink == "keys away and back") {
        QApplication::setActiveWindow(&otherProgram);
        QApplication::setActiveWindow(&stage);
    } else if (afterTheLink == "click") {
        QTest::mouseClick(rig.hub.loadedBoard(), Qt::LeftButton);
    } else if (afterTheLink == "key") {
        QTest::keyClick(&stage, Qt::Key_A);
    } else if (afterTheLink == "keys told again") {
        QApplication::setActiveWindow(&stage);
    } else if (afterTheLink == "exposed") {
        QExposeEvent exposed{QRegion(stage.rect())};
        QCoreApplication::sendEvent(stage.windowHandle(), &exposed);
    } else {
        clickButton(rig.hub.loadedHelp(), "link");
    }
    const auto covered = [&rig] { return rig.fake.taskbarCovers.size() > rig.fake.taskbarUncovers.size(); };
    QCOMPARE(covered(), coveredAgain);
    // Once back, the stage keeps the screen through the player's further clicks.
    if (coveredAgain) {
        QTest::mouseClick(rig.hub.loadedBoard(), Qt::LeftButton);
        QCOMPARE(rig.fake.taskbarCovers.size(), 2);
        QCOMPARE(rig.fake.taskbarUncovers.size(), 1);
    }
}

QTEST_MAIN(TestStage)
#include "test_stage.moc"
