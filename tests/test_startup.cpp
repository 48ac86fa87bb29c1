/*
 * Drives the start-up screen check through a FakePlatform whose screen size, in twips, each test
 * sets before a WindowHub is built on it. screenPixels turns the twips into pixels in each
 * direction. The hub's start then either shows a splash or leaves a StartupDialog visible with its
 * recheck timer running. Tests call the dialog's recheck, its Ok button and its close box
 * directly. The fake records the documents opened and uses up a queue of screen readings, so a
 * test can change the screen between the reads of one start or one click.
 */
#include "shell/screenpixels.h"
#include "shell/widgets/splashwindow.h"
#include "shell/widgets/startupdialog.h"
#include "shell/widgets/windowhub.h"
#include "support/fakeplatform.h"
#include "support/heldtimers.h"
#include "support/scratchfolder.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The screen-size check that starts the program: the splash on a screen of at least 800 x 600
// pixels, otherwise a dialog that waits for a larger screen or, on "Ok!", opens the resolution note.
class TestStartup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void sizeDecides_data();
    void sizeDecides();
    void tooSmallDialogShowsTheEditionsTexts_data();
    void tooSmallDialogShowsTheEditionsTexts();
    void recheckHandsOverOnceLargeEnough();
    void screenChangingDuringTheLoad_data();
    void screenChangingDuringTheLoad();
    void okReadsTheScreenForEachStep_data();
    void okReadsTheScreenForEachStep();
    void closeBoxEndsWithoutOpeningAnything();

  private:
    void makeHub(const Edition& chosen);
    void startOn(QSize pixels);

    // The tests call the recheck themselves: a live one would read the screen in between.
    HeldTimers m_heldTimers;
    std::unique_ptr<ScratchFolder> m_folder;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<WindowHub> m_hub;
};

// Each test gets a new folder and fake; the hub is not made here, because tests set the fake's
// screen answers first and only then build it in makeHub.
void TestStartup::init()
{
    m_folder = std::make_unique<ScratchFolder>();
    m_fake = std::make_unique<FakePlatform>();
}

// Torn down in reverse order of what is built on what: the hub was built on the platform, which
// was built from the fake.
void TestStartup::cleanup()
{
    m_hub.reset();
    m_platform.reset();
    m_fake.reset();
    m_folder.reset();
}

// Wraps the fake's platform in a Platform owned by the test, then builds the hub on it for the
// chosen edition; call it only after the fake's answers are set.
void TestStartup::makeHub(const Edition& chosen)
{
    m_platform = std::make_unique<Platform>(m_fake->platform());
    m_hub = std::make_unique<WindowHub>(chosen, *m_platform);
}

// Sets the screen to the given pixels at 15 twips each, starts the English hub and checks that a
// startup dialog exists; for example {799, 600} becomes 11985 x 9000 twips.
void TestStartup::startOn(QSize pixels)
{
    m_fake->screenTwips = pixels * 15;
    makeHub(englishEdition());
    m_hub->start();
    QVERIFY(m_hub->startupDialog());
}

// Each row gives the twips the screen reports, the twips per pixel, the pixels expected from
// integer division in each direction, and whether the hub hands over to the splash, which needs at
// least 800 by 600. For example 11999 / 15 is 799 with 14 dropped, so that row stays on the
// dialog; 12000 x 12000 at 15 x 20 gives 800 x 600 and hands over.
void TestStartup::sizeDecides_data()
{
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QSize>("twipsPerPixel");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("800 wide") << QSize(12000, 9000) << QSize(15, 15) << QSize(800, 600) << true;
    QTest::newRow("800 wide, 480 high") << QSize(12000, 7200) << QSize(15, 15) << QSize(800, 480) << false;
    QTest::newRow("800 wide, 599 high") << QSize(12000, 8985) << QSize(15, 15) << QSize(800, 599) << false;
    QTest::newRow("1920 x 1080 at scale 2")
        << QSize(14400, 8100) << QSize(15, 15) << QSize(960, 540) << false;
    QTest::newRow("1920 x 1080 at scale 1.5")
        << QSize(19200, 10800) << QSize(15, 15) << QSize(1280, 720) << true;
    QTest::newRow("799 wide") << QSize(11985, 9000) << QSize(15, 15) << QSize(799, 600) << false;
    QTest::newRow("remainder dropped") << QSize(11999, 9000) << QSize(15, 15) << QSize(799, 600) << false;
    QTest::newRow("800 at 12 twips") << QSize(9600, 7200) << QSize(12, 12) << QSize(800, 600) << true;
    QTest::newRow("799 at 12 twips") << QSize(9599, 7200) << QSize(12, 12) << QSize(799, 600) << false;
    QTest::newRow("12000 twips at 20") << QSize(12000, 9000) << QSize(20, 20) << QSize(600, 450) << false;
    QTest::newRow("directions apart") << QSize(12000, 12000) << QSize(15, 20) << QSize(800, 600) << true;
}

void TestStartup::sizeDecides()
{
    QFETCH(QSize, twips);
    QFETCH(QSize, twipsPerPixel);
    QFETCH(QSize, pixels);
    QFETCH(bool, handsOver);
    m_fake->screenTwips = twips;
    m_fake->twipsPerPixelAnswer = twipsPerPixel;
    // The conversion is checked on its own first, then the hub decides from the same answers.
    QCOMPARE(screenPixels(*m_fake), pixels);

    makeHub(englishEdition());
    m_hub->start();
    StartupDialog* dialog = m_hub->startupDialog();
    QVERIFY(dialog);
    // Exactly one of the two is live: the visible dialog with its timer running, or a visible
    // splash with the dialog hidden and its timer stopped.
    QCOMPARE(dialog->isVisible(), !handsOver);
    QCOMPARE(dialog->recheckTimer().isActive(), !handsOver);
    QCOMPARE(m_hub->splash() != nullptr, handsOver);
    if (handsOver)
        QVERIFY(m_hub->splash()->isVisible());
    // Opening the resolution note is left to Ok; the start alone opens no document.
    QVERIFY(m_fake->documentsOpened.isEmpty());
    // Nothing of the game has started before the check lets it.
    QVERIFY(m_fake->taskbarCovers.isEmpty());
}

void TestStartup::tooSmallDialogShowsTheEditionsTexts_data()
{
    QTest::addColumn<EditionId>("id");
    QTest::newRow("English") << EditionId::English;
    QTest::newRow("French") << EditionId::French;
    QTest::newRow("Dutch") << EditionId::Dutch;
}

void TestStartup::tooSmallDialogShowsTheEditionsTexts()
{
    QFETCH(EditionId, id);
    const Edition& chosen = edition(id);
    // 640 x 480 is below 800 x 600, so the dialog stays up to be inspected.
    m_fake->screenTwips = QSize(640, 480) * 15;
    makeHub(chosen);
    m_hub->start();
    StartupDialog& dialog = *m_hub->startupDialog();

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pendulaxo"));
    QVERIFY(!dialog.windowIcon().isNull());
    // The dialog takes the edition's inner size, given in twips and converted to pixels; equal
    // minimum and maximum sizes mean it cannot be resized.
    QCOMPARE(dialog.size(),
             QSize(twipsToPixels(chosen.startup.inner.width), twipsToPixels(chosen.startup.inner.height)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    // A close box is kept, but there is no minimise or maximise button.
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Texts are gathered from every label, so the test does not depend on which label holds which
    // text.
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(chosen.startup.tooSmall));
    QVERIFY(texts.contains(chosen.startup.changeResolution));
    QCOMPARE(dialog.okButton().text(), QStringLiteral("Ok!"));
}

void TestStartup::recheckHandsOverOnceLargeEnough()
{
    startOn({799, 600});
    StartupDialog& dialog = *m_hub->startupDialog();
    // The recheck fires every 2000 ms; the test calls recheck itself in place of the timer.
    QCOMPARE(dialog.recheckTimer().interval(), 2000);

    // One pixel short in width, the first recheck keeps the dialog up and makes no splash.
    dialog.recheck();
    QVERIFY(dialog.isVisible());
    QVERIFY(!m_hub->splash());

    // At exactly 800 x 600 the next recheck hides the dialog, stops its timer and shows the
    // splash, still without opening the note.
    m_fake->screenTwips = QSize(800, 600) * 15;
    dialog.recheck();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QVERIFY(m_hub->splash() && m_hub->splash()->isVisible());
    QVERIFY(m_fake->documentsOpened.isEmpty());
}

namespace {
// Widths for the reading queues, each paired with a height of 600: 640 is below the 800 needed,
// 1024 is above it.
constexpr int TooSmall = 640;
constexpr int LargeEnough = 1024;

// Turns widths into twips readings at 15 twips per pixel, in the order the fake hands them out.
std::deque<QSize> twipsReadings(const QList<int>& widths)
{
    std::deque<QSize> readings;
    for (int width : widths)
        readings.push_back(QSize(width, 600) * 15);
    return readings;
}
} // namespace

// The load reads the screen to centre the dialog, then once in each of its steps 2, 3 and 4; a
// splash shown in step 3 reads it once more to centre itself.
void TestStartup::screenChangingDuringTheLoad_data()
{
    // Readings are taken in order: centring, step 2, step 3, the splash's own read if step 3
    // handed over, then step 4. In "enlarged for step 3 only" the splash is made at step 3, and
    // the small reading at step 4 also leaves the dialog shown and waiting, so both are up.
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<bool>("waiting");
    QTest::newRow("enlarged after step 2")
        << QList<int>{TooSmall, TooSmall, LargeEnough, LargeEnough, LargeEnough} << false << true << false;
    QTest::newRow("enlarged for step 3 only")
        << QList<int>{TooSmall, TooSmall, LargeEnough, LargeEnough, TooSmall} << true << true << true;
    QTest::newRow("enlarged for step 4")
        << QList<int>{TooSmall, TooSmall, TooSmall, LargeEnough} << false << false << false;
    QTest::newRow("shrunk for step 4")
        << QList<int>{LargeEnough, LargeEnough, LargeEnough, LargeEnough, TooSmall} << false << true << true;
    QTest::newRow("shrunk after step 2")
        << QList<int>{LargeEnough, LargeEnough, TooSmall, TooSmall} << false << false << true;
    QTest::newRow("shrunk for step 3 only")
        << QList<int>{LargeEnough, LargeEnough, TooSmall, LargeEnough} << false << false << false;
}

void TestStartup::screenChangingDuringTheLoad()
{
    QFETCH(QList<int>, readings);
    QFETCH(bool, shown);
    QFETCH(bool, handedOver);
    QFETCH(bool, waiting);
    // screenTwips is set to the last reading so it agrees with where the queue ends.
    m_fake->screenTwipsReadings = twipsReadings(readings);
    m_fake->screenTwips = QSize(readings.last(), 600) * 15;
    makeHub(englishEdition());
    m_hub->start();
    // The empty queue shows the load read the screen at least as many times as the row lists.
    QVERIFY(m_fake->screenTwipsReadings.empty());

    StartupDialog& dialog = *m_hub->startupDialog();
    QCOMPARE(dialog.isVisible(), shown);
    QCOMPARE(m_hub->splash() != nullptr, handedOver);
    QCOMPARE(dialog.recheckTimer().isActive(), waiting);
    QVERIFY(m_fake->documentsOpened.isEmpty());
    if (!waiting)
        return;

    // A dialog left open, shown or not, hands over at the first tick on a large enough screen, and
    // a splash already shown stays the only one.
    const SplashWindow* splash = m_hub->splash();
    // Any width of 1024 at a height of 600 ends the wait at the next recheck.
    m_fake->screenTwips = QSize(LargeEnough, 600) * 15;
    dialog.recheck();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QVERIFY(m_hub->splash());
    if (splash)
        QCOMPARE(m_hub->splash(), splash);
    QVERIFY(m_fake->documentsOpened.isEmpty());
}

// "Ok!" reads the screen for the splash and again for the note; a splash shown reads it to
// centre itself in between.
void TestStartup::okReadsTheScreenForEachStep_data()
{
    // Ok reads the screen once to decide the splash, once more if the splash centres itself, and
    // once to decide the note. "shrunk between the readings" reads 1024 for the splash and its
    // centring, then 640, so both the splash and the note appear; "enlarged between the readings"
    // reads 640 then 1024, so neither appears.
    QTest::addColumn<QList<int>>("readings");
    QTest::addColumn<bool>("handsOver");
    QTest::addColumn<bool>("opensNote");
    QTest::newRow("still too small") << QList<int>{TooSmall, TooSmall} << false << true;
    QTest::newRow("enlarged before the tick")
        << QList<int>{LargeEnough, LargeEnough, LargeEnough} << true << false;
    QTest::newRow("enlarged between the readings") << QList<int>{TooSmall, LargeEnough} << false << false;
    QTest::newRow("shrunk between the readings")
        << QList<int>{LargeEnough, LargeEnough, TooSmall} << true << true;
}

void TestStartup::okReadsTheScreenForEachStep()
{
    QFETCH(QList<int>, readings);
    QFETCH(bool, handsOver);
    QFETCH(bool, opensNote);
    // The start itself reads a 640 x 480 screen before the queue is filled, so the queue holds
    // only Ok's readings.
    startOn({TooSmall, 480});
    StartupDialog& dialog = *m_hub->startupDialog();
    m_fake->screenTwipsReadings = twipsReadings(readings);

    QTest::mouseClick(&dialog.okButton(), Qt::LeftButton);

    QVERIFY(m_fake->screenTwipsReadings.empty());
    // Whatever the readings, Ok hides the dialog and stops the recheck.
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QCOMPARE(m_hub->splash() != nullptr, handsOver);
    // The note is the document Change_res.txt, opened once when the last reading is still too
    // small.
    QCOMPARE(m_fake->documentsOpened, opensNote ? QStringList{"Change_res.txt"} : QStringList());
}

void TestStartup::closeBoxEndsWithoutOpeningAnything()
{
    startOn({640, 480});
    StartupDialog& dialog = *m_hub->startupDialog();
    // The close box hides the dialog and stops the timer, but it neither hands over nor opens the
    // note.
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QVERIFY(!m_hub->splash());
    QVERIFY(m_fake->documentsOpened.isEmpty());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
