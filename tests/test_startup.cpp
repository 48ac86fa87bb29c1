#include "shell/screenpixels.h"
#include "shell/widgets/splashwindow.h"
#include "shell/widgets/startupdialog.h"
#include "shell/widgets/windowhub.h"
#include "support/fakeplatform.h"
#include "support/scratchfolder.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The screen-size check that starts the program: the splash on a screen at least 800 pixels wide,
// otherwise a dialog that waits for a wider screen or, on "Ok!", opens the resolution note.
class TestStartup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void widthDecides_data();
    void widthDecides();
    void narrowDialogShowsTheEditionsTexts_data();
    void narrowDialogShowsTheEditionsTexts();
    void recheckHandsOverOnceWideEnough();
    void okOnNarrowScreenOpensTheNote_data();
    void okOnNarrowScreenOpensTheNote();
    void closeBoxEndsWithoutOpeningAnything();

  private:
    void makeHub(const Edition& chosen);
    void startOn(QSize pixels);

    std::unique_ptr<ScratchFolder> m_folder;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<WindowHub> m_hub;
};

void TestStartup::init()
{
    m_folder = std::make_unique<ScratchFolder>();
    m_fake = std::make_unique<FakePlatform>();
}

void TestStartup::cleanup()
{
    m_hub.reset();
    m_platform.reset();
    m_fake.reset();
    m_folder.reset();
}

void TestStartup::makeHub(const Edition& chosen)
{
    m_platform = std::make_unique<Platform>(m_fake->platform());
    m_hub = std::make_unique<WindowHub>(chosen, *m_platform);
}

void TestStartup::startOn(QSize pixels)
{
    m_fake->screenTwips = pixels * 15;
    makeHub(englishEdition());
    m_hub->start();
    QVERIFY(m_hub->startupDialog());
}

void TestStartup::widthDecides_data()
{
    QTest::addColumn<QSize>("twips");
    QTest::addColumn<QSize>("twipsPerPixel");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("800 wide") << QSize(12000, 9000) << QSize(15, 15) << QSize(800, 600) << true;
    QTest::newRow("800 wide, 480 high") << QSize(12000, 7200) << QSize(15, 15) << QSize(800, 480) << true;
    QTest::newRow("799 wide") << QSize(11985, 9000) << QSize(15, 15) << QSize(799, 600) << false;
    QTest::newRow("remainder dropped") << QSize(11999, 9000) << QSize(15, 15) << QSize(799, 600) << false;
    QTest::newRow("800 at 12 twips") << QSize(9600, 7200) << QSize(12, 12) << QSize(800, 600) << true;
    QTest::newRow("799 at 12 twips") << QSize(9599, 7200) << QSize(12, 12) << QSize(799, 600) << false;
    QTest::newRow("12000 twips at 20") << QSize(12000, 9000) << QSize(20, 20) << QSize(600, 450) << false;
    QTest::newRow("directions apart") << QSize(12000, 9000) << QSize(15, 20) << QSize(800, 450) << true;
}

void TestStartup::widthDecides()
{
    QFETCH(QSize, twips);
    QFETCH(QSize, twipsPerPixel);
    QFETCH(QSize, pixels);
    QFETCH(bool, handsOver);
    m_fake->screenTwips = twips;
    m_fake->twipsPerPixelAnswer = twipsPerPixel;
    QCOMPARE(screenPixels(*m_fake), pixels);

    makeHub(englishEdition());
    m_hub->start();
    StartupDialog* dialog = m_hub->startupDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->isVisible(), !handsOver);
    QCOMPARE(dialog->recheckTimer().isActive(), !handsOver);
    QCOMPARE(m_hub->splash() != nullptr, handsOver);
    if (handsOver)
        QVERIFY(m_hub->splash()->isVisible());
    QVERIFY(m_fake->documentsOpened.isEmpty());
    // Nothing of the game has started before the check lets it.
    QVERIFY(m_fake->taskbarCalls.isEmpty());
}

void TestStartup::narrowDialogShowsTheEditionsTexts_data()
{
    QTest::addColumn<EditionId>("id");
    QTest::newRow("English") << EditionId::English;
    QTest::newRow("French") << EditionId::French;
    QTest::newRow("Dutch") << EditionId::Dutch;
}

void TestStartup::narrowDialogShowsTheEditionsTexts()
{
    QFETCH(EditionId, id);
    const Edition& chosen = edition(id);
    m_fake->screenTwips = QSize(640, 480) * 15;
    makeHub(chosen);
    m_hub->start();
    StartupDialog& dialog = *m_hub->startupDialog();

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Pendulaxo"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.size(),
             QSize(twipsToPixels(chosen.startup.inner.width), twipsToPixels(chosen.startup.inner.height)));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(chosen.startup.tooNarrow));
    QVERIFY(texts.contains(chosen.startup.changeResolution));
    QCOMPARE(dialog.okButton().text(), QStringLiteral("Ok!"));
}

void TestStartup::recheckHandsOverOnceWideEnough()
{
    startOn({799, 600});
    StartupDialog& dialog = *m_hub->startupDialog();
    QCOMPARE(dialog.recheckTimer().interval(), 2000);

    dialog.recheck();
    QVERIFY(dialog.isVisible());
    QVERIFY(!m_hub->splash());

    m_fake->screenTwips = QSize(800, 600) * 15;
    dialog.recheck();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QVERIFY(m_hub->splash() && m_hub->splash()->isVisible());
    QVERIFY(m_fake->documentsOpened.isEmpty());
}

void TestStartup::okOnNarrowScreenOpensTheNote_data()
{
    QTest::addColumn<QSize>("screenAtClick");
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("still narrow") << QSize(640, 480) << false;
    QTest::newRow("widened before the tick") << QSize(1024, 768) << true;
}

void TestStartup::okOnNarrowScreenOpensTheNote()
{
    QFETCH(QSize, screenAtClick);
    QFETCH(bool, handsOver);
    startOn({640, 480});
    StartupDialog& dialog = *m_hub->startupDialog();
    m_fake->screenTwips = screenAtClick * 15;

    QTest::mouseClick(&dialog.okButton(), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QCOMPARE(m_hub->splash() != nullptr, handsOver);
    QCOMPARE(m_fake->documentsOpened, handsOver ? QStringList() : QStringList{"Change_res.txt"});
}

void TestStartup::closeBoxEndsWithoutOpeningAnything()
{
    startOn({640, 480});
    StartupDialog& dialog = *m_hub->startupDialog();
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.recheckTimer().isActive());
    QVERIFY(!m_hub->splash());
    QVERIFY(m_fake->documentsOpened.isEmpty());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
