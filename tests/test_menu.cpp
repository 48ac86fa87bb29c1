/*
 * Checks the menu window through ShellRig. It covers which levels the progress files open, how
 * level labels refuse clicks and change pointer, the function keys that colour or hide the stage
 * backdrop, and the ways of closing the menu or reaching the help. Each test builds a fresh rig
 * and opens the menu through it, then reaches the stage, board and help through rig.hub. Helpers
 * count the enabled level labels per menu column and check every label's cursor. CloseWatch uses
 * an event filter to record whether the menu was visible when the stage got its Close event.
 */
#include "board/widgets/boardwindow.h"
#include "common/widgets/designlook.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/helpscreen.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/stage.h"
#include "support/shellrig.h"

#include <QLabel>
#include <QtTest>

using OpenedLevels = std::array<int, GameSetCount>;
// The array aliases are registered so they can serve as QTest columns.
Q_DECLARE_METATYPE(OpenedLevels)
using ProgressContents = std::array<QByteArray, GameSetCount>;
Q_DECLARE_METATYPE(ProgressContents)

namespace {
// As the splash leaves it: the backdrop black behind the menu.
// Levels open per game, in menu column order.
OpenedLevels openedLevels(const MenuWindow& menu)
{
    // Each enabled level label adds 1, so every entry is the number of open levels for the game in
    // that menu column.
    OpenedLevels opened{};
    for (int column = 0; column < GameSetCount; ++column)
        for (GameLevel level : AllGameLevels)
            opened[column] += menu.levelLabel(MenuColumnOrder[column], level).isEnabled() ? 1 : 0;
    return opened;
}

// Returns false at the first label whose pointer differs; it is true only if all labels of every
// game and level match.
bool everyLevelLabelShows(const MenuWindow& menu, Qt::CursorShape shape)
{
    for (GameSet game : AllGameSets)
        for (GameLevel level : AllGameLevels)
            if (menu.levelLabel(game, level).cursor().shape() != shape)
                return false;
    return true;
}

// Records, when the stage (the backdrop) closes, whether the menu was still on screen.
class CloseWatch : public QObject {
  public:
    // Installs itself as a filter on the watched widget. The other widget is held by reference and
    // must outlive the watch.
    CloseWatch(QWidget& watched, const QWidget& other) : m_other(other) { watched.installEventFilter(this); }
    // Stays empty until the watched widget gets its first Close.
    std::optional<bool> otherVisibleAtClose;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only the first Close is recorded; later ones leave the value as it was.
        if (event->type() == QEvent::Close && !otherVisibleAtClose)
            otherVisibleAtClose = m_other.isVisible();
        // Returning false lets the close go on as normal.
        return false;
    }

  private:
    const QWidget& m_other;
};
} // namespace

class TestMenu : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadOpensOnlyLevelOne();
    void greyedLevelTakesNoClick();
    void progressFilesOpenLevels_data();
    void progressFilesOpenLevels();
    void rereadOnlyEverEnables();
    void keys_data();
    void keys();
    void f12HidesBackdropAndF3BringsItBackBlack();
    void keysDoNothingDuringAGame();
    void pointersFollowTheGame();
    void closingEndsTheStageAndTheOthers_data();
    void closingEndsTheStageAndTheOthers();
    void closingOrderFollowsTheEdition_data();
    void closingOrderFollowsTheEdition();
    void mascotAndF1ShowTheHelp_data();
    void mascotAndF1ShowTheHelp();
};

void TestMenu::loadOpensOnlyLevelOne()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    // On a fresh load only the first level of each of the five games is open.
    QCOMPARE(openedLevels(menu), (OpenedLevels{1, 1, 1, 1, 1}));
    QVERIFY(everyLevelLabelShows(menu, Qt::BitmapCursor));
    QCOMPARE(menu.size(), QSize(800, 600));
    QCOMPARE(menu.pos(), QPoint(112, 84));
}

void TestMenu::greyedLevelTakesNoClick()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    // Medium is greyed on a fresh load, so the click starts no board and the menu stays enabled.
    QTest::mouseClick(&menu.levelLabel(GameSet::Wind, GameLevel::Medium), Qt::LeftButton);
    QVERIFY(!rig.hub.loadedBoard());
    QVERIFY(menu.isEnabled());
}

void TestMenu::progressFilesOpenLevels_data()
{
    // Contents in menu column order: wind, strings, percussion, all, families.
    QTest::addColumn<EditionId>("id");
    QTest::addColumn<ProgressContents>("contents");
    QTest::addColumn<OpenedLevels>("opened");
    // Wind "3" opens 3, and percussion " 2" with a leading blank still opens 2. Both "0" and "4"
    // fall back to one level.
    QTest::newRow("mixed") << EditionId::English << ProgressContents{"3\r\n", "2\r\n", " 2", "0\r\n", "4\r\n"}
                           << OpenedLevels{3, 2, 2, 1, 1};
    // An empty file, "x" and "1" each leave one level. "3" opens 3 even without its line end.
    QTest::newRow("empty and garbage") << EditionId::Dutch << ProgressContents{"", "x", "3", "2\r\n", "1\r\n"}
                                       << OpenedLevels{1, 1, 3, 2, 1};
    QTest::newRow("French folder") << EditionId::French
                                   << ProgressContents{"1\r\n", "1\r\n", "1\r\n", "1\r\n", "3\r\n"}
                                   << OpenedLevels{1, 1, 1, 1, 3};
}

void TestMenu::progressFilesOpenLevels()
{
    QFETCH(EditionId, id);
    QFETCH(ProgressContents, contents);
    QFETCH(OpenedLevels, opened);
    // The rig uses the chosen edition, so the files go to that edition's progress folder. Each
    // column's contents are mapped to its game through MenuColumnOrder.
    ShellRig rig(edition(id));
    for (int column = 0; column < GameSetCount; ++column)
        rig.folder.setProgress(MenuColumnOrder[column], contents[column]);
    QCOMPARE(openedLevels(rig.openMenu()), opened);
}

void TestMenu::rereadOnlyEverEnables()
{
    ShellRig rig;
    rig.folder.setProgress(GameSet::Strings, "3\r\n");
    MenuWindow& menu = rig.openMenu();
    // The Strings file drops to 1 after the menu has opened 3 levels.
    rig.folder.setProgress(GameSet::Strings, "1\r\n");
    QFile::remove(progressFilePath("Level", GameSet::Wind));
    rig.folder.setProgress(GameSet::Families, "2\r\n");
    rig.hub.rereadProgress();
    // After the reread, Strings keeps 3, Wind keeps 1 though its file is gone, and Families rises
    // to 2: a reread only opens levels, never closes them.
    QCOMPARE(openedLevels(menu), (OpenedLevels{1, 3, 1, 1, 2}));
}

void TestMenu::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<BgrColour>("colour");
    // Default-constructed, so no modifier is held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("F2 white") << int(Qt::Key_F2) << none << BgrColour(0x00FFFFFF);
    QTest::newRow("F3 black") << int(Qt::Key_F3) << none << BgrColour(0x00000000);
    QTest::newRow("F4 light red") << int(Qt::Key_F4) << none << BgrColour(0x008080FF);
    QTest::newRow("F5 blue") << int(Qt::Key_F5) << none << BgrColour(0x00FF0000);
    QTest::newRow("F6 light grey") << int(Qt::Key_F6) << none << BgrColour(0x00E0E0E0);
    QTest::newRow("F7 light pink") << int(Qt::Key_F7) << none << BgrColour(0x00FFC0FF);
    QTest::newRow("F8 light green") << int(Qt::Key_F8) << none << BgrColour(0x00C0FFC0);
    QTest::newRow("F9 light blue") << int(Qt::Key_F9) << none << BgrColour(0x00FFC0C0);
    QTest::newRow("F10 peach") << int(Qt::Key_F10) << none << BgrColour(0x00C0E0FF);
    QTest::newRow("F11 light yellow") << int(Qt::Key_F11) << none << BgrColour(0x00C0FFFF);
    // Modifiers are ignored, so Shift+F5 and Ctrl+Alt+F8 set the same colours as the plain keys.
    QTest::newRow("Shift+F5 as F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << BgrColour(0x00FF0000);
    QTest::newRow("Ctrl+Alt+F8 as F8")
        << int(Qt::Key_F8) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
        << BgrColour(0x00C0FFC0);
    // Keys without a colour leave the colour the F3 row expects.
    QTest::newRow("letter does nothing") << int(Qt::Key_A) << none << BgrColour(0x00000000);
    QTest::newRow("digit does nothing") << int(Qt::Key_5) << none << BgrColour(0x00000000);
}

void TestMenu::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(BgrColour, colour);
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    QTest::keyClick(&stage, Qt::Key(key), modifiers);
    // The row's colour is converted with fromBgr before it is compared with the backdrop's QColor.
    QCOMPARE(stage.backdropColour(), fromBgr(colour));
    QVERIFY(stage.backdropShown());
    QVERIFY(menu.isVisible());
    // No colour key opens the help.
    QVERIFY(!rig.hub.loadedHelp());
}

void TestMenu::f12HidesBackdropAndF3BringsItBackBlack()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    QTest::keyClick(&stage, Qt::Key_F5);
    // F12 hides the backdrop even with Shift held, and the menu stays up.
    QTest::keyClick(&stage, Qt::Key_F12, Qt::ShiftModifier);
    QVERIFY(!stage.backdropShown());
    QVERIFY(menu.isVisible());
    QTest::keyClick(&stage, Qt::Key_F3);
    QVERIFY(stage.backdropShown());
    // F3 shows the backdrop again in black, not in the F5 blue chosen before it was hidden.
    QCOMPARE(stage.backdropColour(), QColor(Qt::black));
}

void TestMenu::keysDoNothingDuringAGame()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    menu.startLevel(GameSet::Wind, GameLevel::Easy);
    Stage& stage = *rig.hub.loadedStage();
    // While a game runs, colour, hide, help and Esc keys all do nothing.
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F12, Qt::Key_F1, Qt::Key_Escape})
        QTest::keyClick(&stage, key);
    QVERIFY(menu.isVisible());
    QVERIFY(stage.backdropShown());
    QCOMPARE(stage.backdropColour(), QColor(Qt::black));
    QVERIFY(!rig.hub.loadedHelp());
}

void TestMenu::pointersFollowTheGame()
{
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    menu.startLevel(GameSet::Percussion, GameLevel::Easy);
    // While the game runs, every level label shows the wait pointer.
    QVERIFY(everyLevelLabelShows(menu, Qt::WaitCursor));
    // Only the level labels change pointer.
    QCOMPARE(menu.exitLabel().cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(menu.mascot().cursor().shape(), Qt::BitmapCursor);
    // Going back to the menu puts the normal pointer back on every label.
    rig.hub.returnToMenu();
    QVERIFY(everyLevelLabelShows(menu, Qt::BitmapCursor));
}

void TestMenu::closingEndsTheStageAndTheOthers_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Shift+Esc") << "Shift+Esc";
    QTest::newRow("Exit") << "Exit";
    QTest::newRow("the system") << "system";
}

void TestMenu::closingEndsTheStageAndTheOthers()
{
    QFETCH(QString, way);
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    Stage& stage = *rig.hub.loadedStage();
    // F1 opens the help, which every way of closing below must also end.
    QTest::keyClick(&stage, Qt::Key_F1);
    QVERIFY(rig.hub.loadedHelp() && rig.hub.loadedHelp()->isVisible());
    // Keys reach the menu once the help has gone; the system closes it with the help up.
    if (way != "system")
        rig.hub.leaveHelp();

    if (way == "Esc")
        QTest::keyClick(&stage, Qt::Key_Escape);
    else if (way == "Shift+Esc")
        QTest::keyClick(&stage, Qt::Key_Escape, Qt::ShiftModifier);
    else if (way == "Exit")
        QTest::mouseClick(&menu.exitLabel(), Qt::LeftButton);
    else
        menu.close();

    // The stage goes, and with it the cover of the task bars.
    QVERIFY(!stage.isVisible());
    // The menu goes with the stage, and any loaded help is hidden.
    QVERIFY(!menu.isVisible());
    QVERIFY(!rig.hub.loadedHelp() || !rig.hub.loadedHelp()->isVisible());
    // The hub reports the stage and menu as gone only after deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!rig.hub.loadedStage());
    QVERIFY(!rig.hub.loadedMenu());
}

void TestMenu::closingOrderFollowsTheEdition_data()
{
    QTest::addColumn<EditionId>("id");
    QTest::addColumn<bool>("menuStillUpWhenBackdropCloses");
    // Only the French edition still has the menu on screen when the stage receives its Close.
    // English and Dutch hide the menu first.
    QTest::newRow("English") << EditionId::English << false;
    QTest::newRow("Dutch") << EditionId::Dutch << false;
    QTest::newRow("French") << EditionId::French << true;
}

void TestMenu::closingOrderFollowsTheEdition()
{
    QFETCH(EditionId, id);
    QFETCH(bool, menuStillUpWhenBackdropCloses);
    ShellRig rig(edition(id));
    MenuWindow& menu = rig.openMenu();
    // Installed on the stage before Esc so it sees the Close event.
    CloseWatch watch(*rig.hub.loadedStage(), menu);
    QTest::keyClick(rig.hub.loadedStage(), Qt::Key_Escape);
    QCOMPARE(watch.otherVisibleAtClose, std::optional<bool>(menuStillUpWhenBackdropCloses));
}

void TestMenu::mascotAndF1ShowTheHelp_data()
{
    QTest::addColumn<bool>("byMascot");
    QTest::newRow("mascot") << true;
    QTest::newRow("F1") << false;
}

void TestMenu::mascotAndF1ShowTheHelp()
{
    QFETCH(bool, byMascot);
    ShellRig rig;
    MenuWindow& menu = rig.openMenu();
    // The mascot's tooltip comes from the edition's menu texts.
    QCOMPARE(menu.mascot().toolTip(), englishEdition().menu.mascotToolTip);
    if (byMascot)
        QTest::mouseClick(&menu.mascot(), Qt::LeftButton);
    else
        QTest::keyClick(rig.hub.loadedStage(), Qt::Key_F1);
    HelpScreen* help = rig.hub.loadedHelp();
    QVERIFY(help && help->isVisible());
    // The hub records the help as shown after the menu.
    QCOMPARE(rig.hub.shownInOrder(), (QList<QWidget*>{&menu, help}));
    // The help leaves the menu enabled and starts no game.
    QVERIFY(menu.isEnabled());
    QVERIFY(!rig.hub.loadedBoard());
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
