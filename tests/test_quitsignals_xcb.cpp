// The real programs stopped from outside at every moment of their start-up: each ends within a
// second, with status 0 once it can catch the signal, and leaves its folder as it was.
#include "support/foldersnapshot.h"
#include "support/scratchfolder.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <csignal>

namespace {
const QStringList Programs = {QStringLiteral("TuttivaUK"), QStringLiteral("Tuttiva"),
                              QStringLiteral("TuttivaNL")};

// Whether the process has its own handler for the signal now, as the kernel reports it.
bool catches(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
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
    constexpr int LastMomentMs = 200;
    constexpr int StepMs = 4;
    int caught = 0;
    for (int moment = 0, run = 0; moment <= LastMomentMs; moment += StepMs, ++run) {
        const QString program = Programs[run % Programs.size()];
        ScratchFolder folder(program == "Tuttiva" ? QStringLiteral("niveaux") : QStringLiteral("Level"));
        const QMap<QString, QByteArray> before = snapshot(QDir::currentPath());
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral(TUTTIVA_PROGRAM_DIR "/") + program, {});
        QVERIFY(process.waitForStarted());
        QThread::msleep(moment);
        const bool couldCatch = catches(process.processId(), signalNumber);
        QCOMPARE(::kill(pid_t(process.processId()), signalNumber), 0);

        const QString at = QStringLiteral("%1 at %2 ms").arg(program).arg(moment);
        if (!process.waitForFinished(1000)) {
            process.kill();
            process.waitForFinished();
            QFAIL(qPrintable(at + ": still running a second after the signal"));
        }
        if (couldCatch) {
            ++caught;
            QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                     qPrintable(at + QStringLiteral(": ended with status %1").arg(process.exitCode())));
        }
        QVERIFY2(snapshot(QDir::currentPath()) == before, qPrintable(at + ": the folder changed"));
    }
    // The sweep must reach the moments at which the program catches the signal.
    QVERIFY(caught > 0);
}

QTEST_GUILESS_MAIN(TestQuitSignals)
#include "test_quitsignals_xcb.moc"
