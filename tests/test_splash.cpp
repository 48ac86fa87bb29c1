#include "common/widgets/designlook.h"
#include "shell/widgets/stage.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/splashwindow.h"
#include "support/editionrows.h"
#include "support/heldtimers.h"
#include "support/shellrig.h"

#include <QLabel>
#include <QtTest>

namespace {
const QLabel* labelWithText(const QWidget& window, const QString& text)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}
} // namespace

// The splash counts ten ticks, one millisecond shorter each, then brings the backdrop and the
// menu up and goes.
class TestSplash : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void tenthTickHandsOverToTheMenu();
    void waitingTextWholeAndClearOfTheCredit_data();
    void waitingTextWholeAndClearOfTheCredit();
    void backdropCoversTheScreenInBlack_data();
    void backdropCoversTheScreenInBlack();
};

void TestSplash::initTestCase()
{
    // The program's fonts, which decide how many lines the waiting text takes.
    installFontSubstitutes();
}

void TestSplash::tenthTickHandsOverToTheMenu()
{
    // The test steps the countdown: its live timer must not add ticks of its own.
    HeldTimers held;
    ShellRig rig;
    rig.hub.showSplash();
    SplashWindow& splash = *rig.hub.splash();
    QVERIFY(splash.isVisible());
    QCOMPARE(splash.size(), QSize(266, 114));
    QCOMPARE(splash.cursor().shape(), Qt::WaitCursor);
    QVERIFY(splash.countdown().isActive());
    QCOMPARE(splash.countdown().interval(), 10);

    for (int tick = 1; tick <= 9; ++tick) {
        splash.tick();
        QCOMPARE(splash.countdown().interval(), 10 - tick);
        QVERIFY(splash.countdown().isActive());
        QVERIFY(!rig.hub.loadedMenu());
        QVERIFY(!rig.hub.loadedStage());
    }

    splash.tick();
    QCOMPARE(splash.countdown().interval(), 0);
    QVERIFY(!splash.countdown().isActive());
    QVERIFY(!splash.isVisible());
    QVERIFY(rig.hub.loadedStage() && rig.hub.loadedStage()->isVisible());
    QVERIFY(rig.hub.loadedMenu() && rig.hub.loadedMenu()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(rig.fake.taskbarCovers, QList<QWidget*>{rig.hub.loadedStage()}, WaitCeilingMs);
    // The pictures come from memory: no scratch file is left beside the progress folder.
    QCOMPARE(rig.folder.entries(), QStringList{"Level"});
}

void TestSplash::waitingTextWholeAndClearOfTheCredit_data()
{
    addEditionRows();
}

// The French text takes four lines: all of them show, with a gap above the credit line.
void TestSplash::waitingTextWholeAndClearOfTheCredit()
{
    QFETCH(const Edition*, edition);
    ShellRig rig(*edition);
    rig.hub.showSplash();
    const SplashWindow& splash = *rig.hub.splash();
    const QLabel* waiting = labelWithText(splash, edition->splash.waiting.text);
    const QLabel* credit = labelWithText(splash, edition->splash.credit);
    QVERIFY(waiting && credit);

    QVERIFY(waiting->height() >= waiting->heightForWidth(waiting->width()));
    QVERIFY2(
        waiting->geometry().bottom() < credit->y(),
        qPrintable(
            QStringLiteral("text to %1, credit from %2").arg(waiting->geometry().bottom()).arg(credit->y())));
    // Inside the window's 3-pixel outline.
    QVERIFY(waiting->y() >= 3);
}

void TestSplash::backdropCoversTheScreenInBlack_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::newRow("one monitor") << QRect(0, 0, 1280, 1024);
    QTest::newRow("primary monitor right of another") << QRect(1280, 0, 1920, 1080);
}

// On a desktop of several monitors, the primary one only.
void TestSplash::backdropCoversTheScreenInBlack()
{
    QFETCH(QRect, screen);
    ShellRig rig;
    rig.fake.screenTwips = screen.size() * 15;
    rig.fake.screenOriginTwips = screen.topLeft() * 15;
    Stage& stage = rig.hub.stage();
    stage.showBackdrop();
    QCOMPARE(stage.geometry(), screen);
    QCOMPARE(stage.backdropColour(), QColor(Qt::black));
    QVERIFY(stage.backdropShown());
    QVERIFY(stage.windowFlags() & Qt::FramelessWindowHint);
}

QTEST_MAIN(TestSplash)
#include "test_splash.moc"
