// The help screen: "Back" to the menu or to a paused game, the one browser lookup per run, and the
// web link with and without a known browser.
#include "board/elapsedtimeformat.h"
#include "common/widgets/labelbutton.h"
#include "shell/widgets/helpscreen.h"
#include "support/fakehub.h"
#include "support/fakeplatform.h"
#include "support/windowmanagerclose.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

Q_DECLARE_METATYPE(EditionId)

namespace {
const QString WebAddress = QStringLiteral(TUTTIVA_WEB_ADDRESS);

void click(HelpScreen& help, const char* button)
{
    auto* target = help.findChild<LabelButton*>(QLatin1String(button));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}
} // namespace

class HelpScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void backFromTheMenuLeavesTheBoardAlone();
    void backFromAGameResumesIt();
    void windowManagerCloseActsAsBack();
    void backAfterItsGameWentLeavesTheNextGameAlone();
    void looksTheBrowserUpOncePerRun();
    void linkStartsTheBrowserWithTheAddress_data();
    void linkStartsTheBrowserWithTheAddress();
    void linkWithoutABrowserShowsTheMessage_data();
    void linkWithoutABrowserShowsTheMessage();
};

void HelpScreenTest::backFromTheMenuLeavesTheBoardAlone()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    HelpScreen help(englishEdition(), platform);
    help.load();
    help.show();
    click(help, "back");
    QVERIFY(!help.isVisible());
    QVERIFY(!help.pausedGame());
}

void HelpScreenTest::backFromAGameResumesIt()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    BoardWindow& board = hub.startGame(GameSet::Wind, GameLevel::Medium);
    HelpScreen help(englishEdition(), platform);
    help.load();
    board.setBeatPeriod(300);

    // 3 min 25 s into the game the board's "Help" shows the help, flags it, stops the beat and
    // sets the clock aside; the player then reads the help for 95 s.
    fake.now += 205'000;
    help.show();
    help.holdPausedGame(board);
    board.pauseForHelp();
    fake.now += 95'000;

    click(help, "back");
    QVERIFY(!help.isVisible());
    QVERIFY(!help.pausedGame());
    QVERIFY(board.isVisible());
    QVERIFY(board.isEnabled());
    QVERIFY(board.beatRunning());
    QCOMPARE(board.beatPeriod(), 300);
    QCOMPARE(hub.calls, QStringList());
    // The clock goes on from where it stood when the help opened: ten seconds of play later the
    // next tick shows 3 min 35 s.
    fake.now += 10'000;
    QTRY_COMPARE(board.elapsedText(), formatElapsed(215'000));
}

// Alt+F4 on the help over a paused game must not leave the game paused for good, nor end the help
// window, which is only ever hidden until the program ends.
void HelpScreenTest::windowManagerCloseActsAsBack()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    BoardWindow& board = hub.startGame(GameSet::Strings, GameLevel::Easy);
    QPointer<HelpScreen> help = new HelpScreen(englishEdition(), platform);
    help->load();
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
    help->holdPausedGame(board);
    board.pauseForHelp();

    closeFromWindowManager(help);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    QVERIFY(!help->isVisible());
    QVERIFY(!help->pausedGame());
    QVERIFY(board.beatRunning());
    delete help;
}

// The game that the help paused may be closed while the help is up; "Back" must then leave the
// next game alone instead of pausing its clock.
void HelpScreenTest::backAfterItsGameWentLeavesTheNextGameAlone()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    HelpScreen help(englishEdition(), platform);
    help.load();
    BoardWindow& paused = hub.startGame(GameSet::Wind, GameLevel::Easy);
    help.show();
    help.holdPausedGame(paused);
    paused.pauseForHelp();
    hub.closeBoard();

    BoardWindow& next = hub.startGame(GameSet::Strings, GameLevel::Easy);
    fake.now += 5'000;
    click(help, "back");
    QVERIFY(!help.pausedGame());
    QVERIFY(next.beatRunning());
    fake.now += 1'000;
    next.tick();
    QCOMPARE(next.elapsedText(), formatElapsed(6'000));
}

void HelpScreenTest::looksTheBrowserUpOncePerRun()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    HelpScreen help(englishEdition(), platform);
    help.load();
    QCOMPARE(fake.browserLookups, 1);

    // A browser installed in the meantime is not seen before the next run.
    fake.browserCommand = QStringLiteral("web");
    for (int opening = 0; opening < 2; ++opening) {
        help.show();
        click(help, "back");
    }
    QCOMPARE(fake.browserLookups, 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void HelpScreenTest::linkStartsTheBrowserWithTheAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("commandLine");

    QTest::newRow("quoted path with options")
        << R"("/opt/web/web" -nohome "%1")" << true << "/opt/web/web " + WebAddress;
    QTest::newRow("option before a quoted placeholder")
        << R"(web -url "%1")" << true << "web -url  " + WebAddress;
    QTest::newRow("no quotes") << "web -new-window" << true << "web -new-window " + WebAddress;
    QTest::newRow("browser fails to start") << "web" << false << "web " + WebAddress;
}

void HelpScreenTest::linkStartsTheBrowserWithTheAddress()
{
    QFETCH(QString, stored);
    QFETCH(bool, starts);
    QFETCH(QString, commandLine);
    FakePlatform fake;
    fake.browserCommand = stored;
    fake.launchSucceeds = starts;
    Platform platform = fake.platform();
    HelpScreen help(englishEdition(), platform);
    help.load();
    help.show();

    auto* link = help.findChild<LabelButton*>(QStringLiteral("link"));
    QVERIFY(link);
    QCOMPARE(link->caption(), QUrl(WebAddress).host());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake.programsStarted, QStringList{commandLine});
    QVERIFY(help.isVisible());
}

void HelpScreenTest::linkWithoutABrowserShowsTheMessage_data()
{
    QTest::addColumn<EditionId>("edition");
    QTest::addColumn<std::optional<QString>>("stored");

    QTest::newRow("English, none registered") << EditionId::English << std::optional<QString>();
    QTest::newRow("French, empty command") << EditionId::French << std::optional<QString>("");
    QTest::newRow("Dutch, value too long") << EditionId::Dutch << std::optional<QString>(QString(300, 'w'));
}

void HelpScreenTest::linkWithoutABrowserShowsTheMessage()
{
    QFETCH(EditionId, edition);
    QFETCH(std::optional<QString>, stored);
    const Edition& texts = ::edition(edition);
    FakePlatform fake;
    fake.browserCommand = stored;
    Platform platform = fake.platform();
    HelpScreen help(texts, platform);
    help.load();
    help.show();

    for (int clickCount = 1; clickCount <= 2; ++clickCount) {
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown << box->windowTitle() << box->text();
            if (box->icon() == QMessageBox::Warning && box->standardButtons() == QMessageBox::Ok)
                shown << "warning, OK";
            box->button(QMessageBox::Ok)->click();
        });
        click(help, "link");
        QCOMPARE(shown, (QStringList{texts.noBrowserTitle, texts.noBrowserMessage, "warning, OK"}));
        QVERIFY(fake.programsStarted.isEmpty());
        QVERIFY(help.isVisible());
    }
}

QTEST_MAIN(HelpScreenTest)
#include "test_helpscreen.moc"
