// "Yes" and "No" on the won and lost screens: the same game again on the same board, or back to the
// menu with the board closed. A screen closed by other means answers "No".
#include "common/startinterval.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/lostscreen.h"
#include "shell/widgets/wonscreen.h"
#include "support/clickbutton.h"
#include "support/fakehub.h"
#include "support/fakeplatform.h"

#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Opened as the program opens every window: deleted once closed, loaded once stored.
QWidget* openScreen(const QString& kind, Platform& platform, FakeHub& hub)
{
    OutcomeScreen* screen = nullptr;
    if (kind == QLatin1String("won"))
        screen = new WonScreen(englishEdition(), platform, *hub.gameBoard, hub);
    else
        screen = new LostScreen(englishEdition(), platform, *hub.gameBoard, hub);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    return screen;
}

// Each screen ends its own life once closed.
bool deletedAfterClose(const QPointer<QWidget>& screen)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return screen.isNull();
}
} // namespace

class WonLostAnswersTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void yesPlaysTheSameGameAgain_data();
    void yesPlaysTheSameGameAgain();
    void noReturnsToTheMenu_data();
    void noReturnsToTheMenu();

  private:
    QTemporaryDir m_workDir;
};

void WonLostAnswersTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void WonLostAnswersTest::yesPlaysTheSameGameAgain_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("won") << "won";
    QTest::newRow("lost") << "lost";
}

void WonLostAnswersTest::yesPlaysTheSameGameAgain()
{
    QFETCH(QString, screen);
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    BoardWindow& board = hub.startGame(GameSet::Percussion, GameLevel::Medium);
    board.setBeatPeriod(45);
    QTest::mouseClick(board.findChild<LabelButton*>(QStringLiteral("sound")), Qt::LeftButton);
    const QString points = board.pointsText();

    QPointer<QWidget> outcome = openScreen(screen, platform, hub);
    outcome->show();
    clickButton(outcome, "yes");

    QVERIFY(!outcome || !outcome->isVisible());
    QVERIFY(deletedAfterClose(outcome));
    // The board comes to the front again.
    QCOMPARE(hub.calls,
             (screen == "won" ? QStringList{"rereadProgress", "showBoard"} : QStringList{"showBoard"}));
    QCOMPARE(board.gameMark(), GameSet::Percussion);
    QCOMPARE(board.levelMark(), GameLevel::Medium);
    QCOMPARE(board.beatPeriod(), startInterval(GameSet::Percussion, GameLevel::Medium));
    QVERIFY(board.beatRunning());
    QVERIFY(board.clockRunning());
    QVERIFY(board.isEnabled());
    QVERIFY(!board.zeroShown());
    // The points keep their last text until the first beat; the sound choice stays.
    QCOMPARE(board.pointsText(), points);
    QVERIFY(!board.soundEffectsOn());
}

void WonLostAnswersTest::noReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("closedBy");
    QTest::addColumn<QStringList>("calls");

    const QStringList backToMenu{"restoreMenuPointers", "enableMenu", "closeBoard", "showMenu"};
    QTest::newRow("won, No") << "won"
                             << "No" << backToMenu;
    QTest::newRow("lost, No") << "lost"
                              << "No" << backToMenu;
    // The program closing its windows at its end: no answer, the menu is going away.
    QTest::newRow("won, program's end") << "won"
                                        << "program" << QStringList();
}

void WonLostAnswersTest::noReturnsToTheMenu()
{
    QFETCH(QString, screen);
    QFETCH(QString, closedBy);
    QFETCH(QStringList, calls);
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    hub.startGame(GameSet::Families, GameLevel::Easy);

    QPointer<QWidget> outcome = openScreen(screen, platform, hub);
    outcome->show();
    hub.calls.clear();
    if (closedBy == "No")
        clickButton(outcome, "no");
    else
        outcome->close();

    QCOMPARE(hub.calls, calls);
    QCOMPARE(hub.gameBoard == nullptr, calls.contains("closeBoard"));
    QVERIFY(!outcome || !outcome->isVisible());
    QVERIFY(deletedAfterClose(outcome));
}

QTEST_MAIN(WonLostAnswersTest)
#include "test_wonlostanswers.moc"
