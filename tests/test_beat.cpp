#include "board/beatstep.h"
#include "board/beattimer.h"
#include "platform/qt/qtplatform.h"
#include "support/boarddrag.h"
#include "support/boardfixture.h"

#include <QElapsedTimer>

#include <QtTest>

class TestBeat : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void oneBeat_data();
    void oneBeat();
    void lostAtFortyAfterTheZeroBeat();
    void wrongDropAtFiftyFiveSkipsTheZeroBeat();
    void wrongDropsNeverStopTheBeat();
    void mascotAlternatesFromTheLeftPose();
    void waitsFollowDeadlinesNotHandlingTimes();
    void shortGameEndsLostWithRealTimers();
};

void TestBeat::oneBeat_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("phase");
    QTest::addColumn<bool>("lost");
    QTest::addColumn<MascotPose>("pose");
    QTest::addColumn<int>("nextPeriod");
    QTest::addColumn<QString>("points");
    QTest::newRow("first beat at 541") << 541 << false << false << MascotPose::Left << 540 << "500";
    QTest::newRow("phase true shows right") << 141 << true << false << MascotPose::Right << 140 << "100";
    QTest::newRow("41 shows zero and goes on") << 41 << false << false << MascotPose::Left << 40 << "0";
    QTest::newRow("40 loses") << 40 << true << true << MascotPose::Right << 40 << "0";
    QTest::newRow("below 40 loses") << 1 << false << true << MascotPose::Right << 1 << "0";
}

void TestBeat::oneBeat()
{
    QFETCH(int, period);
    QFETCH(bool, phase);
    QFETCH(bool, lost);
    QFETCH(MascotPose, pose);
    QFETCH(int, nextPeriod);
    QFETCH(QString, points);
    const BeatStep step = beatStep(period, phase);
    QCOMPARE(step.lost, lost);
    QCOMPARE(step.nextPeriod, nextPeriod);
    QCOMPARE(step.pointsText, points);
    if (!lost) {
        QCOMPARE(step.pose, pose);
        QCOMPARE(step.nextPhase, !phase);
    } else {
        QCOMPARE(step.nextPhase, phase);
    }
}

void TestBeat::lostAtFortyAfterTheZeroBeat()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Percussion);
    QCOMPARE(f.board->pointsText(), QString());
    f.board->setBeatPeriod(42);
    f.board->beat();
    QCOMPARE(f.board->pointsText(), "1");
    f.board->beat();
    QCOMPARE(f.board->pointsText(), "0");
    QVERIFY(f.host.calls.isEmpty());
    QVERIFY(f.board->beatRunning());
    const MascotPose pose = f.board->mascotPose();
    f.board->beat();
    QCOMPARE(f.host.calls, QStringList{"showLostScreen"});
    QCOMPARE(f.board->pointsText(), "0");
    QCOMPARE(f.board->beatPeriod(), 40);
    QCOMPARE(f.board->mascotPose(), pose);
}

void TestBeat::wrongDropAtFiftyFiveSkipsTheZeroBeat()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Strings);
    f.board->setBeatPeriod(56);
    f.board->beat();
    QCOMPARE(f.board->pointsText(), "15");
    QVERIFY(boardDropCaption(f.board->picture(Instrument::Harp), "The piano"));
    QCOMPARE(f.board->beatPeriod(), 35);
    QCOMPARE(f.board->pointsText(), "15");
    f.board->beat();
    QCOMPARE(f.host.calls, QStringList{"showLostScreen"});
    QCOMPARE(f.board->pointsText(), "0");
}

// A zero period would fire without end and never lose: wrong drops stop at 1 ms, and the next
// beat loses.
void TestBeat::wrongDropsNeverStopTheBeat()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Strings);
    f.board->setBeatPeriod(40);
    for (int i = 0; i < 3; ++i)
        QVERIFY(boardDropCaption(f.board->picture(Instrument::Harp), "The piano"));
    QCOMPARE(f.board->beatPeriod(), 1);
    QVERIFY(f.board->beatRunning());
    QCOMPARE(f.board->beatTimer().scheduledWaitMs(), 1);
    f.board->beat();
    QCOMPARE(f.host.calls, QStringList{"showLostScreen"});
}

void TestBeat::mascotAlternatesFromTheLeftPose()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    QCOMPARE(f.board->mascotPose(), MascotPose::Right);
    const MascotPose expected[] = {MascotPose::Left, MascotPose::Right, MascotPose::Left};
    for (MascotPose pose : expected) {
        f.board->beat();
        QCOMPARE(f.board->mascotPose(), pose);
    }
    // A restart leaves the pose and the phase as they are.
    f.board->restartGame();
    QCOMPARE(f.board->mascotPose(), MascotPose::Left);
    f.board->beat();
    QCOMPARE(f.board->mascotPose(), MascotPose::Right);
}

// A late beat does not push the next one later: the next deadline is the last one plus the new
// period. Writing the period or switching on waits a full period from now.
void TestBeat::waitsFollowDeadlinesNotHandlingTimes()
{
    FakePlatform clock;
    BeatTimer timer(clock, 141);
    connect(&timer, &BeatTimer::beat, &timer, [&timer] { timer.setPeriod(timer.period() - 1); });
    timer.setRunning(true);
    QCOMPARE(timer.scheduledWaitMs(), 141);
    clock.now = 150; // the beat due at 141 is handled 9 ms late
    timer.expire();
    QCOMPARE(timer.period(), 140);
    QCOMPARE(timer.scheduledWaitMs(), 141 + 140 - 150);
    clock.now = 200;
    timer.setPeriod(120);
    QCOMPARE(timer.scheduledWaitMs(), 120);
    timer.setRunning(false);
    clock.now = 5000;
    timer.setRunning(true);
    QCOMPARE(timer.scheduledWaitMs(), 120);
    // A beat that leaves the period alone still counts from its own deadline.
    disconnect(&timer, &BeatTimer::beat, nullptr, nullptr);
    clock.now = 5130;
    timer.expire();
    QCOMPARE(timer.scheduledWaitMs(), 5000 + 120 + 120 - 5130);
}

// The last second of a hard level with no drops, from 61: 20, 19, ... 1, 0, then the losing beat.
void TestBeat::shortGameEndsLostWithRealTimers()
{
    FakePlatform fake;
    SteadyClock steady;
    Platform platform{fake, fake, fake, fake, fake, fake, steady};
    BoardFakeHost host;
    BoardScriptedRandom random;
    BoardWindow board(englishEdition(), platform, host, random);
    board.load();
    board.setUp(GameSet::Percussion);
    board.markGame(GameSet::Percussion);
    // Near the end of a hard game, so that the test keeps to about a second.
    board.setBeatPeriod(61);
    board.markLevel(GameLevel::Hard);

    QStringList shown;
    qint64 lostAt = 0;
    connect(&board.beatTimer(), &BeatTimer::beat, this, [&] {
        shown << board.pointsText();
        lostAt = steady.nowMs();
    });
    const qint64 startedAt = steady.nowMs();
    QTRY_VERIFY_WITH_TIMEOUT(host.calls.contains("showLostScreen"), 60000);
    // Loosely: the beats kept to their periods, (61 + 40) x (61 - 39) / 2 = 1111 ms in all, and
    // none came early.
    QVERIFY2(lostAt - startedAt >= 1100, qPrintable(QString::number(lostAt - startedAt)));

    QStringList expected;
    for (int points = 20; points >= 0; --points)
        expected << QString::number(points);
    expected << "0";
    QCOMPARE(shown, expected);
    QCOMPARE(host.calls, QStringList{"showLostScreen"});
    QVERIFY(!board.beatRunning());
}

QTEST_MAIN(TestBeat)
#include "test_beat.moc"
