#include "board/elapsedtimeformat.h"
#include "board/gameclock.h"
#include "support/boardfixture.h"

#include <QtTest>

class TestClock : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void timeZoneTokensAreDropped_data();
    void timeZoneTokensAreDropped();
    void elapsedTimeInTheLongFormat();
    void helpPauseSetsTheElapsedTimeAside();
    void loadStartsTheClockAndTheBeat_data();
    void loadStartsTheClockAndTheBeat();
    void helpFromTheBoardPausesBeatAndClock();
    void helpOpenedBeforeTheFirstTick();
    void restartCountsFromZero();
};

void TestClock::timeZoneTokensAreDropped_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("24 hours") << "HH:mm:ss t"
                              << "HH:mm:ss";
    QTest::newRow("12 hours") << "h:mm:ss AP t"
                              << "h:mm:ss AP";
    QTest::newRow("long zone name") << "HH:mm:ss tttt"
                                    << "HH:mm:ss";
    QTest::newRow("zone first") << "t HH:mm:ss"
                                << "HH:mm:ss";
    QTest::newRow("quoted t kept") << "H 'h' mm 'et' ss t"
                                   << "H 'h' mm 'et' ss";
    QTest::newRow("no zone") << "HH:mm:ss"
                             << "HH:mm:ss";
}

void TestClock::timeZoneTokensAreDropped()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(withoutTimeZone(format), expected);
}

void TestClock::elapsedTimeInTheLongFormat()
{
    const QString text = formatElapsed((1 * 60 + 23) * 1000 + 900);
    QVERIFY2(text.contains("01:23"), qPrintable(text));
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    QVERIFY2(zone.isEmpty() || !text.contains(zone), qPrintable(text));
}

// The help's time is not counted, whether it is opened before the first second or long after; a
// second pause or a resume without a pause changes nothing.
void TestClock::helpPauseSetsTheElapsedTimeAside()
{
    FakePlatform fake;
    fake.now = 1000;
    GameClock clock(fake);
    clock.start();
    clock.takeBack();
    fake.now = 131000;
    QCOMPARE(clock.elapsedMs(), 130000);
    clock.setAside();
    fake.now = 431000;
    clock.setAside();
    QCOMPARE(clock.elapsedMs(), 130000);
    clock.takeBack();
    fake.now = 432000;
    clock.takeBack();
    QCOMPARE(clock.elapsedMs(), 131000);
    clock.start();
    QCOMPARE(clock.elapsedMs(), 0);
}

void TestClock::loadStartsTheClockAndTheBeat_data()
{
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
    QVERIFY(board.clockRunning());
    QVERIFY(board.beatRunning());
    QCOMPARE(board.beatPeriod(), 1041);
    // The displays keep their design text until the first tick and beat.
    QCOMPARE(board.elapsedText(), edition->board.displayDesignText);
    QCOMPARE(board.pointsText(), edition->board.displayDesignText);
    fake.now = 50000 + 83000;
    board.tick();
    QVERIFY2(board.elapsedText().contains("01:23"), qPrintable(board.elapsedText()));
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
    QVERIFY(f.board->clockRunning());
    f.fake.now = 430000;
    f.board->tick();
    QCOMPARE(f.board->elapsedText(), before);
    // The help's "Back".
    f.board->resumeAfterHelp();
    QVERIFY(f.board->beatRunning());
    f.fake.now = 431000;
    f.board->tick();
    QVERIFY2(f.board->elapsedText().contains("02:11"), qPrintable(f.board->elapsedText()));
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
    QVERIFY2(f.board->elapsedText().contains("00:01"), qPrintable(f.board->elapsedText()));
}

QTEST_MAIN(TestClock)
#include "test_clock.moc"
