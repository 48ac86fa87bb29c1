// The help screen: "Back" and the window manager's close leave it, the one browser lookup per run,
// and the web link with and without a known browser.
#include "common/widgets/labelbutton.h"
#include "shell/widgets/helpscreen.h"
#include "support/clickbutton.h"
#include "support/fakehub.h"
#include "support/fakeplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

// Lets EditionId be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(EditionId)

namespace {
// The address comes from a compile-time macro. It builds the expected command lines and the
// expected link caption.
const QString WebAddress = QStringLiteral(TUTTIVA_WEB_ADDRESS);

} // namespace

class HelpScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void backLeavesTheHelp();
    void looksTheBrowserUpOncePerRun();
    void linkStartsTheBrowserWithTheAddress_data();
    void linkStartsTheBrowserWithTheAddress();
    void linkWithoutABrowserShowsTheMessage_data();
    void linkWithoutABrowserShowsTheMessage();
};

// Whether a game goes on is the board's to know: the help only asks to be left, and is only hidden
// until the program ends.
void HelpScreenTest::backLeavesTheHelp()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    // Made on the heap with delete-on-close so that any close would destroy it. The QPointer then
    // shows whether it still exists.
    QPointer<HelpScreen> help = new HelpScreen(englishEdition(), platform, hub);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->load();
    help->show();

    clickButton(help, "back");
    // Runs pending deleteLater calls. The help still existing afterwards shows that Back only
    // hides it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(help);
    // The help's only move is to ask the hub to leave it; it decides nothing about the game.
    QCOMPARE(hub.calls, QStringList{"leaveHelp"});
    // Nothing else owns the help, so it is freed here.
    delete help;
}

void HelpScreenTest::looksTheBrowserUpOncePerRun()
{
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(englishEdition(), platform);
    HelpScreen help(englishEdition(), platform, hub);
    help.load();
    // load does the single browser lookup for the run.
    QCOMPARE(fake.browserLookups, 1);

    // A browser installed in the meantime is not seen before the next run.
    fake.browserCommand = QStringLiteral("web");
    // Two openings and closings after a browser appears must not cause a second lookup.
    for (int opening = 0; opening < 2; ++opening) {
        help.show();
        clickButton(&help, "back");
    }
    QCOMPARE(fake.browserLookups, 1);
    // No message box is left behind by the openings.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void HelpScreenTest::linkStartsTheBrowserWithTheAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("commandLine");

    // In the expected lines, a leading quoted path keeps only that path, without its -nohome
    // option. An unquoted start keeps the text before the first quote with its trailing blank, so
    // the second row has two blanks before the address.
    QTest::newRow("quoted path with options")
        << R"("/opt/web/web" -nohome "%1")" << true << "/opt/web/web " + WebAddress;
    QTest::newRow("option before a quoted placeholder")
        << R"(web -url "%1")" << true << "web -url  " + WebAddress;
    QTest::newRow("no quotes") << "web -new-window" << true << "web -new-window " + WebAddress;
    // The program is still recorded as started with its command line, even though the launch
    // reports failure.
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
    FakeHub hub(englishEdition(), platform);
    HelpScreen help(englishEdition(), platform, hub);
    help.load();
    help.show();

    auto* link = help.findChild<LabelButton*>(QStringLiteral("link"));
    QVERIFY(link);
    // The link shows only the host part of the address.
    QCOMPARE(link->caption(), QUrl(WebAddress).host());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(fake.programsStarted, QStringList{commandLine});
    QVERIFY(help.isVisible());
    // A browser on its way is let in front of the game; none is on its way when it failed.
    QCOMPARE(fake.taskbarUncovers.size(), starts ? 1 : 0);
}

void HelpScreenTest::linkWithoutABrowserShowsTheMessage_data()
{
    QTest::addColumn<EditionId>("edition");
    // The rows cover no stored command, an empty one and a 300-character one. Each should lead to
    // the no-browser message.
    QTest::addColumn<std::optional<QString>>("stored");

    QTest::newRow("English, none registered") << EditionId::English << std::optional<QString>();
    QTest::newRow("French, empty command") << EditionId::French << std::optional<QString>("");
    QTest::newRow("Dutch, value too long") << EditionId::Dutch << std::optional<QString>(QString(300, 'w'));
}

void HelpScreenTest::linkWithoutABrowserShowsTheMessage()
{
    QFETCH(EditionId, edition);
    QFETCH(std::optional<QString>, stored);
    // Qualified with :: because the local variable named edition hides the free function.
    const Edition& texts = ::edition(edition);
    FakePlatform fake;
    fake.browserCommand = stored;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    HelpScreen help(texts, platform, hub);
    help.load();
    help.show();

    // The message must come back on a second click as well.
    for (int clickCount = 1; clickCount <= 2; ++clickCount) {
        QStringList shown;
        // A zero timer fires once the message box runs its own loop inside the click. It records
        // the title, the text and whether the box is a warning with only OK, then clicks OK so the
        // click returns.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // With no box up, shown stays empty and the comparison below fails.
            if (!box)
                return;
            shown << box->windowTitle() << box->text();
            if (box->icon() == QMessageBox::Warning && box->standardButtons() == QMessageBox::Ok)
                shown << "warning, OK";
            box->button(QMessageBox::Ok)->click();
        });
        clickButton(&help, "link");
        QCOMPARE(shown, (QStringList{texts.noBrowserTitle, texts.noBrowserMessage, "warning, OK"}));
        QVERIFY(fake.programsStarted.isEmpty());
        QVERIFY(fake.taskbarUncovers.isEmpty());
        QVERIFY(help.isVisible());
    }
}

QTEST_MAIN(HelpScreenTest)
#include "test_helpscreen.moc"
