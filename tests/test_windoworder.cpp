// One order of the windows, kept by the object that wires them: the backdrop, the menu, the board,
// then the help or an outcome screen; the keys with the front window after every change the game
// makes, and again after whatever a window manager does to the windows.
#include "board/widgets/boardwindow.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/backdrop.h"
#include "shell/widgets/helpscreen.h"
#include "shell/widgets/lostscreen.h"
#include "shell/widgets/menuwindow.h"
#include "support/clickbutton.h"
#include "support/shellrig.h"
#include "support/windowmanagerclose.h"

#include <QApplication>
#include <QtTest>

namespace {
// The windows by the names the tests give them, bottom first.
QString named(const WindowHub& hub, const QList<QWidget*>& windows)
{
    // If the hub gives null for a window it has not loaded, that entry matches nothing; any window
    // not listed here is named other, so a stray window shows up in the compared string.
    const QList<std::pair<const QWidget*, QString>> names = {{hub.loadedBackdrop(), "backdrop"},
                                                             {hub.loadedMenu(), "menu"},
                                                             {hub.loadedBoard(), "board"},
                                                             {hub.loadedHelp(), "help"},
                                                             {hub.lostScreen(), "lost"}};
    QStringList said;
    for (const QWidget* window : windows) {
        QString name = "other";
        for (const auto& [known, its] : names)
            if (known == window)
                name = its;
        said << name;
    }
    return said.join(' ');
}

// A game of percussion, level 1, started from the menu.
BoardWindow& startGame(ShellRig& rig)
{
    // Clicking the Percussion level-1 label on the menu starts the game, after which the hub has a
    // board to return.
    QTest::mouseClick(&rig.hub.loadedMenu()->levelLabel(GameSet::Percussion, GameLevel::Easy),
                      Qt::LeftButton);
    return *rig.hub.loadedBoard();
}

// One thing the player does.
void play(ShellRig& rig, const QString& step)
{
    WindowHub& hub = rig.hub;
    // Each step name used in the rows maps to one click, key, window-manager close or beat; an
    // unknown name fails the test.
    if (step == "level")
        startGame(rig);
    else if (step == "F1" || step == "F5" || step == "F12")
        QTest::keyClick(hub.loadedMenu(), step == "F1"   ? Qt::Key_F1
                                          : step == "F5" ? Qt::Key_F5
                                                         : Qt::Key_F12);
    else if (step == "help")
        clickButton(hub.loadedBoard(), "help");
    else if (step == "help back")
        clickButton(hub.loadedHelp(), "back");
    else if (step == "close help")
        closeFromWindowManager(hub.loadedHelp());
    else if (step == "board back")
        clickButton(hub.loadedBoard(), "back");
    else if (step == "lost") {
        // A beat period of 40 followed by a single beat is what the rows named lost rely on to
        // bring up the lost screen.
        hub.loadedBoard()->setBeatPeriod(40);
        hub.loadedBoard()->beat();
    } else if (step == "yes")
        clickButton(hub.lostScreen(), "yes");
    else if (step == "no")
        clickButton(hub.lostScreen(), "no");
    else
        QFAIL(qPrintable("unknown step " + step));
    // Windows closed with deferred deletion are deleted now, so the order read next leaves out
    // windows that are about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindowOrder : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyChangeStacksTheWindowsInOrder_data();
    void everyChangeStacksTheWindowsInOrder();
    void whatTheWindowManagerDidIsRepaired_data();
    void whatTheWindowManagerDidIsRepaired();
    void aWindowManagerThatUndoesEveryRepairIsLeftAlone();
    void aBurstOfChangesIsRepairedOnce();
    void keysThatReachAWindowBehindActAsInFront_data();
    void keysThatReachAWindowBehindActAsInFront();
    void aWindowShownAgainIsBackAtItsPlace();
};

void TestWindowOrder::everyChangeStacksTheWindowsInOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("order");
    // Each row lists the steps taken from the menu and the window names, bottom first, that both
    // the hub and the window system must end with.
    QTest::newRow("menu") << QStringList{} << "backdrop menu";
    QTest::newRow("help from the menu") << QStringList{"F1"} << "backdrop menu help";
    QTest::newRow("its Back") << QStringList{"F1", "help back"} << "backdrop menu";
    QTest::newRow("its window manager's close") << QStringList{"F1", "close help"} << "backdrop menu";
    QTest::newRow("backdrop hidden and shown") << QStringList{"F12", "F5"} << "backdrop menu";
    QTest::newRow("a game") << QStringList{"level"} << "backdrop menu board";
    // The menu came over its help and a level was clicked there.
    QTest::newRow("a game started over the menu's help")
        << QStringList{"F1", "level"} << "backdrop menu board";
    QTest::newRow("help from the game") << QStringList{"level", "help"} << "backdrop menu board help";
    QTest::newRow("its Back to the game")
        << QStringList{"level", "help", "help back"} << "backdrop menu board";
    QTest::newRow("lost") << QStringList{"level", "lost"} << "backdrop menu board lost";
    // The board was brought over its help and the game ran out there: the help goes with it.
    QTest::newRow("lost under the help")
        << QStringList{"level", "help", "lost"} << "backdrop menu board lost";
    QTest::newRow("Yes") << QStringList{"level", "lost", "yes"} << "backdrop menu board";
    QTest::newRow("No") << QStringList{"level", "lost", "no"} << "backdrop menu";
    QTest::newRow("the board's Back") << QStringList{"level", "board back"} << "backdrop menu";
    QTest::newRow("the board's Back under its help")
        << QStringList{"level", "help", "board back"} << "backdrop menu";
}

void TestWindowOrder::everyChangeStacksTheWindowsInOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, order);
    ShellRig rig;
    rig.openMenu();
    for (const QString& step : steps) {
        play(rig, step);
        // QFAIL inside play returns only from play, so the loop stops here instead of going on
        // after a failed step.
        if (QTest::currentTestFailed())
            return;
    }
    // The hub's own order and the last order it sent to the fake must both match, and the keys go
    // to the window stacked last, on top.
    QCOMPARE(named(rig.hub, rig.hub.shownInOrder()), order);
    QCOMPARE(named(rig.hub, rig.fake.stacked), order);
    QCOMPARE(rig.fake.keysGivenTo, rig.fake.stacked.last());
}

void TestWindowOrder::whatTheWindowManagerDidIsRepaired_data()
{
    // Each row starts from a game or from the menu's help, disturbs the windows as a window
    // manager might, and says whether one repair restacks them.
    QTest::addColumn<bool>("helpFromTheMenu");
    QTest::addColumn<QString>("disturbance");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("the greyed menu minimised") << false << "menu minimised" << true;
    QTest::newRow("the board minimised") << false << "board minimised" << true;
    QTest::newRow("the board lowered behind the menu") << false << "board lowered" << true;
    QTest::newRow("the greyed menu activated") << false << "menu activated" << true;
    QTest::newRow("the menu activated under its help") << true << "menu activated" << true;
    QTest::newRow("no window with the keys") << false << "keys to nobody" << true;
    QTest::newRow("nothing out of place") << false << "nothing" << false;
    // The player looks at the desktop or at another program: the game waits behind.
    QTest::newRow("the desktop shown") << false << "desktop shown" << false;
    QTest::newRow("another program in front") << false << "another program" << false;
}

void TestWindowOrder::whatTheWindowManagerDidIsRepaired()
{
    QFETCH(bool, helpFromTheMenu);
    QFETCH(QString, disturbance);
    QFETCH(bool, repaired);
    ShellRig rig;
    rig.openMenu();
    WindowHub& hub = rig.hub;
    play(rig, helpFromTheMenu ? "F1" : "level");
    const QList<QWidget*> order = hub.shownInOrder();
    QWidget* menu = hub.loadedMenu();
    // The fake manager first reports the hub's own order with the top window active, so before the
    // disturbance nothing is out of place.
    rig.fake.managerStacking = order;
    QApplication::setActiveWindow(order.last());

    if (disturbance == "menu minimised")
        menu->setWindowState(Qt::WindowMinimized);
    else if (disturbance == "board minimised")
        hub.loadedBoard()->setWindowState(Qt::WindowMinimized);
    else if (disturbance == "board lowered")
        rig.fake.managerStacking = QList<QWidget*>{hub.loadedBackdrop(), hub.loadedBoard(), menu};
    else if (disturbance == "menu activated")
        QApplication::setActiveWindow(menu);
    else if (disturbance == "keys to nobody")
        rig.fake.keys = WindowSystem::KeysHolder::Nobody;
    else if (disturbance == "desktop shown") {
        // A minimised menu while the desktop is shown brings no repair.
        rig.fake.desktopShownAnswer = true;
        menu->setWindowState(Qt::WindowMinimized);
    } else if (disturbance == "another program") {
        // Keys held by another program, with the board also lowered, still bring no repair.
        rig.fake.keys = WindowSystem::KeysHolder::OtherProgram;
        rig.fake.managerStacking = QList<QWidget*>{hub.loadedBackdrop(), hub.loadedBoard(), menu};
    }
    // Stackings are counted from here and the keys are cleared, so only what this one repair does
    // is measured.
    const int stackingsBefore = rig.fake.stackings;
    rig.fake.keysGivenTo = nullptr;
    hub.repairOrder();

    QCOMPARE(rig.fake.stackings - stackingsBefore, repaired ? 1 : 0);
    if (repaired) {
        QCOMPARE(rig.fake.stacked, order);
        QCOMPARE(rig.fake.keysGivenTo, order.last());
    }
    // Restores the menu for the rows that minimised it.
    menu->setWindowState(Qt::WindowNoState);
}

void TestWindowOrder::aWindowManagerThatUndoesEveryRepairIsLeftAlone()
{
    ShellRig rig;
    rig.openMenu();
    WindowHub& hub = rig.hub;
    play(rig, "level");
    // The manager keeps the board lowered behind the menu and ignores every restacking.
    const QList<QWidget*> lowered{hub.loadedBackdrop(), hub.loadedBoard(), hub.loadedMenu()};
    rig.fake.managerStacking = lowered;
    rig.fake.managerObeys = false;
    const int stackingsBefore = rig.fake.stackings;
    for (int disturbance = 0; disturbance < 10; ++disturbance)
        hub.repairOrder();
    // Of ten repairs only four stack the windows; the others are skipped while the manager keeps
    // undoing them.
    QCOMPARE(rig.fake.stackings - stackingsBefore, 4);

    // The player's next step stacks the windows again, and repairs may follow.
    play(rig, "help");
    hub.repairOrder();
    // Two more stackings follow, the help step's own and one repair after it, so the player's step
    // lets repairs run again.
    QCOMPARE(rig.fake.stackings - stackingsBefore, 6);
}

void TestWindowOrder::aBurstOfChangesIsRepairedOnce()
{
    ShellRig rig;
    rig.openMenu();
    play(rig, "level");
    // With the keys held by nobody, a repair is due.
    rig.fake.keys = WindowSystem::KeysHolder::Nobody;
    const int stackingsBefore = rig.fake.stackings;
    for (int change = 0; change < 3; ++change)
        rig.fake.windowListener->windowsDisturbed();
    // The repair comes after the reports rather than inside them, so the test waits for it; after
    // another 100 ms the count is still one, so the three reports were handled together.
    QTRY_COMPARE(rig.fake.stackings - stackingsBefore, 1);
    QTest::qWait(100);
    QCOMPARE(rig.fake.stackings - stackingsBefore, 1);
}

void TestWindowOrder::keysThatReachAWindowBehindActAsInFront_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("reached");
    // Each row names the window the key reaches instead of the front one, and what follows: blue
    // for the backdrop's colour, ended for the menu gone or hidden, nothing for an unchanged
    // order.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");
    // A window manager whose focus follows the pointer gives the keys to the backdrop.
    QTest::newRow("F5 on the backdrop at the menu")
        << QStringList{} << "backdrop" << int(Qt::Key_F5) << "blue";
    QTest::newRow("Esc on the backdrop at the menu")
        << QStringList{} << "backdrop" << int(Qt::Key_Escape) << "ended";
    QTest::newRow("Esc on the backdrop during a game")
        << QStringList{"level"} << "backdrop" << int(Qt::Key_Escape) << "nothing";
    // The help in front ignores keys, wherever they land.
    QTest::newRow("Esc on the menu under its help")
        << QStringList{"F1"} << "menu" << int(Qt::Key_Escape) << "nothing";
    QTest::newRow("F5 on the backdrop under the menu's help")
        << QStringList{"F1"} << "backdrop" << int(Qt::Key_F5) << "nothing";
}

void TestWindowOrder::keysThatReachAWindowBehindActAsInFront()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, reached);
    QFETCH(int, key);
    QFETCH(QString, effect);
    ShellRig rig;
    rig.openMenu();
    for (const QString& step : steps)
        play(rig, step);
    WindowHub& hub = rig.hub;
    // The cast gives both branches of the conditional the same type.
    QWidget* target = reached == "backdrop" ? static_cast<QWidget*>(hub.loadedBackdrop()) : hub.loadedMenu();
    const QString orderBefore = named(hub, hub.shownInOrder());

    QTest::keyClick(target, Qt::Key(key));

    MenuWindow* menu = hub.loadedMenu();
    // Checked in every row, so a nothing row also proves that the menu stayed and the backdrop did
    // not turn blue.
    QCOMPARE(!menu || !menu->isVisible(), effect == "ended");
    QCOMPARE(hub.loadedBackdrop() && hub.loadedBackdrop()->colour() == QColor(Qt::blue), effect == "blue");
    if (effect == "nothing")
        QCOMPARE(named(hub, hub.shownInOrder()), orderBefore);
}

// Some window managers (i3) hand back the place of a window's frame for the window's own: the next
// showing would move it down by the frame each time.
void TestWindowOrder::aWindowShownAgainIsBackAtItsPlace()
{
    ShellRig rig;
    rig.openMenu();
    WindowHub& hub = rig.hub;
    play(rig, "F1");
    // Places are taken while both windows are shown; help back then hides the help and F12 the
    // backdrop, as the F12 and F5 order row shows.
    const QPoint helpPlace = hub.loadedHelp()->pos();
    const QRect backdropPlace = hub.loadedBackdrop()->geometry();
    play(rig, "help back");
    play(rig, "F12");
    // While hidden, both are moved by the offset such a manager would report, so showing them
    // again must put them back.
    hub.loadedHelp()->move(helpPlace + QPoint(2, 18));
    hub.loadedBackdrop()->move(2, 18);

    play(rig, "F1");
    play(rig, "help back");
    play(rig, "F5");
    // After F1, help back and F5, the help is at its first place and the backdrop has its first
    // geometry.
    QCOMPARE(hub.loadedHelp()->pos(), helpPlace);
    QCOMPARE(hub.loadedBackdrop()->geometry(), backdropPlace);
}

QTEST_MAIN(TestWindowOrder)
#include "test_windoworder.moc"
