// The real programs stopped from outside at every moment of their start-up: each ends, with status
// 0 once it can catch the signal, and leaves its folder as it was.
#include "support/foldersnapshot.h"
#include "support/realprograms.h"
#include "support/scratchfolder.h"
#include "support/waitceiling.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {
// Every 4 ms over the first 200 ms, where a fast machine sets its handlers up; then each moment an
// eighth later than the last, so that a slow or busy machine's set-up is reached in a few dozen
// more starts.
constexpr int DenseSweepMs = 200;
constexpr int DenseStepMs = 4;
// Past the dense sweep, the sweep ends once this many moments in a row were caught: twice round
// the three programs.
constexpr int CaughtInARowToEnd = 6;
// A start-up that has not caught the signal by then never will.
constexpr int LastMomentMs = 10'000;

int nextMoment(int moment)
{
    return moment < DenseSweepMs ? moment + DenseStepMs : moment + moment / 8;
}
} // namespace

class TestQuitSignals : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void quitSignalAtAnyMomentOfTheStartUp_data();
    void quitSignalAtAnyMomentOfTheStartUp();
};

void TestQuitSignals::quitSignalAtAnyMomentOfTheStartUp_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestQuitSignals::quitSignalAtAnyMomentOfTheStartUp()
{
    QFETCH(int, signalNumber);
    int caught = 0;
    int caughtInARow = 0;
    for (int moment = 0, run = 0; moment <= LastMomentMs; moment = nextMoment(moment), ++run) {
        if (moment > DenseSweepMs && caughtInARow >= CaughtInARowToEnd)
            break;
        const QString program = RealPrograms[run % RealPrograms.size()];
        ScratchFolder folder(progressFolderOf(program));
        const QMap<QString, QByteArray> before = snapshot(QDir::currentPath());
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(realProgramPath(program), {});
        QVERIFY(process.waitForStarted(WaitCeilingMs));
        QThread::msleep(moment);
        const bool couldCatch = catchesSignal(process.processId(), signalNumber);
        QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);

        const QString at = QStringLiteral("%1 at %2 ms").arg(program).arg(moment);
        if (!process.waitForFinished(WaitCeilingMs)) {
            process.kill();
            process.waitForFinished();
            QFAIL(qPrintable(
                at + QStringLiteral(": still running %1 s after the signal").arg(WaitCeilingMs / 1000)));
        }
        caughtInARow = couldCatch ? caughtInARow + 1 : 0;
        if (couldCatch) {
            ++caught;
            QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                     qPrintable(at + QStringLiteral(": ended with status %1").arg(process.exitCode())));
        }
        QVERIFY2(snapshot(QDir::currentPath()) == before, qPrintable(at + ": the folder changed"));
    }
    // The sweep must reach the moments at which the program catches the signal.
    QVERIFY2(caughtInARow >= CaughtInARowToEnd,
             qPrintable(QStringLiteral("%1 moments caught in all, the last %2 of them in a row")
                            .arg(caught)
                            .arg(caughtInARow)));
}

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "test_quitsignals_xcb.moc"
