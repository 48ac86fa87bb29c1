/*
 * Tests the elapsed-time text and the game clock, driving all time through FakePlatform's now, in
 * milliseconds, with explicit tick calls instead of real waiting. formatElapsed is checked across
 * locales; GameClock's start, setAside and takeBack are checked as plain arithmetic; BoardWindow
 * is then checked through load, the help pause and resume, game end and restart. The board tests
 * mostly go through BoardFixture, whose board, fake clock and host log they read after each step.
 */
#include "board/elapsedtimeformat.h"
#include "board/gameclock.h"
#include "support/boardfixture.h"

#include <QtTest>

class TestClock : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void elapsedTimeInTwoDigitFields_data();
    void elapsedTimeInTwoDigitFields();
    void helpPauseSetsTheElapsedTimeAside();
    void loadStartsTheClockAndTheBeat_data();
    void loadStartsTheClockAndTheBeat();
    void helpFromTheBoardPausesBeatAndClock();
    void helpOpenedBeforeTheFirstTick();
    void pausingTwiceOrResumingUnpausedChangesNothing();
    void restartCountsFromZero();
};

void TestClock::elapsedTimeInTwoDigitFields_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("expected");
    // 1 minute 23.9 seconds: the 900 ms are dropped, not rounded, giving 00:01:23.
    const qint64 oneMinute23 = (1 * 60 + 23) * 1000 + 900;
    // A 12-hour locale still counts hours from zero with no AM/PM: 13 h 5 min 9 s gives 13:05:09.
    QTest::newRow("en_US, 12-hour") << "en_US" << oneMinute23 << "00:01:23";
    QTest::newRow("en_US, afternoon hours")
        << "en_US" << qint64((13 * 3600 + 5 * 60 + 9) * 1000) << "13:05:09";
    QTest::newRow("en_GB") << "en_GB" << oneMinute23 << "00:01:23";
    QTest::newRow("fr_FR") << "fr_FR" << oneMinute23 << "00:01:23";
    QTest::newRow("nl_NL") << "nl_NL" << oneMinute23 << "00:01:23";
    QTest::newRow("C") << "C" << oneMinute23 << "00:01:23";
    QTest::newRow("nothing yet") << "C" << qint64(999) << "00:00:00";
    // Only the separator follows the locale, dots here; the rows with quoted words, blanks or
    // letters in their time formats still show plain colons.
    QTest::newRow("fi_FI, dots") << "fi_FI" << oneMinute23 << "00.01.23";
    QTest::newRow("da_DK, dots") << "da_DK" << oneMinute23 << "00.01.23";
    QTest::newRow("fr_CA, quoted words") << "fr_CA" << oneMinute23 << "00:01:23";
    QTest::newRow("th_TH, blanks and a word") << "th_TH" << oneMinute23 << "00:01:23";
    QTest::newRow("ja_JP, a letter") << "ja_JP" << oneMinute23 << "00:01:23";
    // Hours do not wrap at 24 and may grow past two digits: 100 h gives 100.00.00.
    QTest::newRow("over a day") << "en_US" << qint64((25 * 3600 + 7) * 1000) << "25:00:07";
    QTest::newRow("over a day, dots") << "fi_FI" << qint64(100 * 3600 * 1000) << "100.00.00";
}

void TestClock::elapsedTimeInTwoDigitFields()
{
    QFETCH(QString, locale);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, expected);
    QCOMPARE(formatElapsed(elapsedMs, QLocale(locale)), expected);
}

// The help's time is not counted, whether it is opened before the first second or long after; a
// second pause or a resume without a pause changes nothing.
void TestClock::helpPauseSetsTheElapsedTimeAside()
{
    FakePlatform fake;
    fake.now = 1000;
    GameClock clock(fake);
    clock.start();
    // takeBack before any setAside changes nothing; at 131000 the clock counts 130000 ms since the
    // start at 1000.
    clock.takeBack();
    fake.now = 131000;
    QCOMPARE(clock.elapsedMs(), 130000);
    clock.setAside();
    fake.now = 431000;
    // The second setAside at 431000 is ignored, so the 300000 ms in help are not counted.
    clock.setAside();
    QCOMPARE(clock.elapsedMs(), 130000);
    clock.takeBack();
    fake.now = 432000;
    clock.takeBack();
    // Only the 1000 ms after the first takeBack are added; the second takeBack changes nothing.
    QCOMPARE(clock.elapsedMs(), 131000);
    clock.start();
    // start resets the count to zero.
    QCOMPARE(clock.elapsedMs(), 0);
}

void TestClock::loadStartsTheClockAndTheBeat_data()
{
    // This file fills the edition column itself, with the English and French editions.
    QTest::addColumn<const Edition*>("edition");
    QTest::newRow("english") << &englishEdition();
    QTest::newRow("french") << &frenchEdition();
}

void TestClock::loadStartsTheClockAndTheBeat()
{
    QFETCH(const Edition*, edition);
    FakePlatform fake;
    fake.now = 50000;
    Platform platform = fake.platform();
    BoardFakeHost host;
    BoardScriptedRandom random;
    BoardWindow board(*edition, platform, host, random);
    board.load();
    // The locale is fixed so the text does not depend on the machine's locale.
    board.setTimeLocale(QLocale(QStringLiteral("en_US")));
    QVERIFY(board.clockRunning());
    QVERIFY(board.beatRunning());
    // 1041 ms, the same value startInterval gives for All at the first level in test_common.cpp.
    QCOMPARE(board.beatPeriod(), 1041);
    // The displays keep their design text until the first tick and beat.
    QCOMPARE(board.elapsedText(), edition->board.displayDesignText);
    QCOMPARE(board.pointsText(), edition->board.displayDesignText);
    fake.now = 50000 + 83000;
    board.tick();
    // 83000 ms after load gives 1 minute 23 seconds.
    QCOMPARE(board.elapsedText(), QStringLiteral("00:01:23"));
}

void TestClock::helpFromTheBoardPausesBeatAndClock()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    f.fake.now = 130000;
    f.board->tick();
    const QString before = f.board->elapsedText();
    QTest::mouseClick(f.board->findChild<QWidget*>("help"), Qt::LeftButton);
    QCOMPARE(f.host.calls, QStringList{"openHelpFromBoard"});
    QVERIFY(!f.board->beatRunning());
    // The clock still reports running but is set aside, so the tick at 430000 shows the same text.
    QVERIFY(f.board->clockRunning());
    f.fake.now = 430000;
    f.board->tick();
    QCOMPARE(f.board->elapsedText(), before);
    // The help's "Back".
    f.board->resumeAfterHelp();
    QVERIFY(f.board->beatRunning());
    f.fake.now = 431000;
    f.board->tick();
    // 130 s before help plus 1 s after Back gives 02:11; the 300 s in help are left out.
    QVERIFY2(f.board->elapsedText().contains("02:11"), qPrintable(f.board->elapsedText()));
}

// A second "Help" must not set the clock aside again, and a "Back" that finds no paused game (the
// game has ended meanwhile) must not start its beat.
void TestClock::pausingTwiceOrResumingUnpausedChangesNothing()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    f.fake.now = 10'000;
    f.board->pauseForHelp();
    f.fake.now = 20'000;
    f.board->pauseForHelp();
    f.board->resumeAfterHelp();
    f.fake.now = 21'000;
    f.board->tick();
    // 10 s before the first pause plus 1 s after resume; the second pause at 20000 set nothing
    // aside again.
    QCOMPARE(f.board->elapsedText(), formatElapsed(11'000));
    QVERIFY(f.board->beatRunning());

    f.board->resumeAfterHelp();
    f.board->endGame(GameEnd::Lost);
    // After the game ends, Back must neither restart the beat nor the clock.
    f.board->resumeAfterHelp();
    QVERIFY(!f.board->beatRunning());
    QVERIFY(!f.board->clockRunning());
}

void TestClock::helpOpenedBeforeTheFirstTick()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    f.fake.now = 400;
    QTest::mouseClick(f.board->findChild<QWidget*>("help"), Qt::LeftButton);
    f.fake.now = 60000;
    f.board->resumeAfterHelp();
    f.fake.now = 65000;
    f.board->tick();
    // 0.4 s before help plus 5 s after Back gives 5.4 s, shown as 00:05.
    QVERIFY2(f.board->elapsedText().contains("00:05"), qPrintable(f.board->elapsedText()));
}

void TestClock::restartCountsFromZero()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    f.fake.now = 200000;
    f.board->tick();
    f.board->restartGame();
    // The old time stays until the next tick.
    QVERIFY(f.board->elapsedText().contains("03:20"));
    f.fake.now = 201000;
    f.board->tick();
    // Restart reset the count at 200000, so one second later the text reads 00:01.
    QVERIFY2(f.board->elapsedText().contains("00:01"), qPrintable(f.board->elapsedText()));
}

// Full application main, since the tests click on the board's widgets.
QTEST_MAIN(TestClock)
#include "test_clock.moc"
