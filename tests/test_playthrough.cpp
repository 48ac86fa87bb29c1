/*
 * Plays whole games through the menu, board and outcome screens, once for each edition row. Each
 * case builds a ShellRig from the edition, opens the menu and clicks a level label; the board that
 * this loads is then found through the rig's hub. Caption drops onto the board's pictures drive
 * the game, and the tests check its beat period, its points and the sound played. The hub is then
 * asked for the won or lost screen, and the rig's folder is read to check what each game's
 * progress file holds.
 */
#include "board/gamelayout.h"
#include "board/instrumenttable.h"
#include "board/widgets/boardwindow.h"
#include "board/widgets/instrumentpicture.h"
#include "common/startinterval.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/lostscreen.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/wonscreen.h"
#include "support/boarddrag.h"
#include "support/editionrows.h"
#include "support/shellrig.h"

#include <QtTest>

// Lets QFETCH carry the const Edition* column that addEditionRows fills.
Q_DECLARE_METATYPE(const Edition*)

// Whole games through the whole program, every window wired as the real programs wire them:
// from a level label of the menu, through drops on the pictures, to the outcome screens and back.
class TestPlaythrough : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void wonGameOpensTheNextLevel_data() { addEditionRows(); }
    void wonGameOpensTheNextLevel();
    void lostGameRestartsWithYes_data() { addEditionRows(); }
    void lostGameRestartsWithYes();
};

namespace {
// A null button fails the check here instead of being clicked.
void click(QWidget* button)
{
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void deleteClosedWindows()
{
    // Runs the deferred deletions that are waiting, so the checks that follow can expect the hub
    // to report no board or outcome screen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void TestPlaythrough::wonGameOpensTheNextLevel()
{
    QFETCH(const Edition*, edition);
    ShellRig rig(*edition);
    MenuWindow& menu = rig.openMenu();
    // Before any win, only the easy level can be chosen.
    QVERIFY(!menu.levelLabel(GameSet::Percussion, GameLevel::Medium).isEnabled());

    click(&menu.levelLabel(GameSet::Percussion, GameLevel::Easy));
    BoardWindow* board = rig.hub.loadedBoard();
    QVERIFY(board && board->isVisible());

    // One wrong name first: it costs twenty and the game goes on.
    const std::vector<Instrument>& pictures = gameLayout(GameSet::Percussion).pictures;
    // The name of the second picture is dropped on the first one. For example, the beat period
    // becomes the easy start interval minus 20.
    QVERIFY(boardDropCaption(board->picture(pictures[0]), edition->nameCaption(pictures[1])));
    QCOMPARE(board->beatPeriod(), startInterval(GameSet::Percussion, GameLevel::Easy) - 20);
    // Each picture then gets its own name, and the won screen must not appear before the last one.
    for (Instrument instrument : pictures) {
        QVERIFY(!rig.hub.wonScreen());
        QVERIFY(boardDropCaption(board->picture(instrument), edition->nameCaption(instrument)));
    }

    WonScreen* won = rig.hub.wonScreen();
    QVERIFY(won && won->isVisible());
    QVERIFY(!board->isEnabled());
    QCOMPARE(rig.fake.soundsPlayed.back(), SoundId::Won);
    // The Percussion progress file now holds 2, which opens the medium level.
    QCOMPARE(rig.folder.progress(GameSet::Percussion), QByteArray("2\r\n"));

    // "no" closes the outcome and the board and goes back to the menu, which is enabled again.
    click(won->findChild<LabelButton*>(QStringLiteral("no")));
    deleteClosedWindows();
    QVERIFY(!rig.hub.loadedBoard());
    QVERIFY(!rig.hub.wonScreen());
    QVERIFY(menu.isEnabled() && menu.isVisible());
    // The win opens the medium level only; the hard level stays locked.
    QVERIFY(menu.levelLabel(GameSet::Percussion, GameLevel::Medium).isEnabled());
    QVERIFY(!menu.levelLabel(GameSet::Percussion, GameLevel::Hard).isEnabled());
}

void TestPlaythrough::lostGameRestartsWithYes()
{
    QFETCH(const Edition*, edition);
    ShellRig rig(*edition);
    MenuWindow& menu = rig.openMenu();
    click(&menu.levelLabel(GameSet::Families, GameLevel::Easy));
    BoardWindow* board = rig.hub.loadedBoard();
    QVERIFY(board);

    // A right family name, then the points run out: 41 shows "0", 40 loses.
    const Instrument first = gameLayout(GameSet::Families).pictures.front();
    QVERIFY(boardDropCaption(board->picture(first), edition->familyCaption(instrumentRow(first).family)));
    // A picture that is named right is hidden from the board.
    QVERIFY(!board->picture(first)->isVisibleTo(board));
    board->setBeatPeriod(41);
    board->beat();
    QCOMPARE(board->pointsText(), QStringLiteral("0"));
    QVERIFY(!rig.hub.lostScreen());
    board->beat();
    LostScreen* lost = rig.hub.lostScreen();
    QVERIFY(lost && lost->isVisible());
    // The loss stops both the beat and the clock, disables the board and leaves the zero shown.
    QVERIFY(!board->isEnabled() && !board->beatRunning() && !board->clockRunning());
    QVERIFY(board->zeroShown());

    // "yes" keeps the same board object and resets it. The beat period returns to the start
    // interval, the hidden picture shows again and the menu stays disabled.
    click(lost->findChild<LabelButton*>(QStringLiteral("yes")));
    deleteClosedWindows();
    QVERIFY(!rig.hub.lostScreen());
    QCOMPARE(rig.hub.loadedBoard(), board);
    QVERIFY(board->isEnabled() && board->beatRunning() && board->clockRunning());
    QVERIFY(!board->zeroShown());
    QCOMPARE(board->beatPeriod(), startInterval(GameSet::Families, GameLevel::Easy));
    QVERIFY(board->picture(first)->isVisibleTo(board));
    QVERIFY(!menu.isEnabled());
    // A loss writes no progress: each game's file still holds 1.
    for (GameSet game : AllGameSets)
        QCOMPARE(rig.folder.progress(game), QByteArray("1\r\n"));
}

QTEST_MAIN(TestPlaythrough)
#include "test_playthrough.moc"
