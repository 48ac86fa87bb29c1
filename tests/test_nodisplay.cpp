// The real programs started where no display can be reached: each says so in one line and ends
// with status 1, without touching its folder.
#include "support/foldersnapshot.h"
#include "support/realprograms.h"
#include "support/scratchfolder.h"
#include "support/waitceiling.h"

#include <QProcess>
#include <QtTest>

namespace {
// A display number on which no X server listens here.
QString unusedDisplay()
{
    // Walks upward from 208 and returns the first number that has neither an X socket under
    // /tmp/.X11-unix nor an X lock file in /tmp, so the loop ends at the first free number.
    for (int number = 208;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}
} // namespace

class TestNoDisplay : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void saysWhatIsMissingAndEnds_data();
    void saysWhatIsMissingAndEnds();
};

void TestNoDisplay::saysWhatIsMissingAndEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("named");
    // Found once, so every row of every program points at the same free display.
    const QString unused = unusedDisplay();
    // Each program gets two rows: with DISPLAY unset, its message must name DISPLAY; with DISPLAY
    // on the free display, it must name that display quoted, for example "\":208\"".
    for (const QString& program : RealPrograms) {
        QTest::addRow("%s, DISPLAY unset", qPrintable(program))
            << program << QString() << QStringLiteral("DISPLAY");
        QTest::addRow("%s, no X server on %s", qPrintable(program), qPrintable(unused))
            << program << unused << QStringLiteral("\"%1\"").arg(unused);
    }
}

void TestNoDisplay::saysWhatIsMissingAndEnds()
{
    QFETCH(QString, program);
    QFETCH(QString, display);
    QFETCH(QString, named);
    ScratchFolder folder(progressFolderOf(program));
    const QMap<QString, QByteArray> before = snapshot(QDir::currentPath());

    // All three variables are dropped first, so nothing from the test's own session can give the
    // program a display or a platform plugin; a null display then leaves DISPLAY unset.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isNull())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(realProgramPath(program), {});
    QVERIFY(process.waitForStarted(WaitCeilingMs));
    // A program that is still running at the ceiling is killed and reaped before the failure, so
    // no process outlives the case.
    if (!process.waitForFinished(WaitCeilingMs)) {
        process.kill();
        process.waitForFinished();
        QFAIL("still running without a display");
    }

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError());
    // One newline in standard error means exactly one line was written.
    QCOMPARE(said.count(QLatin1Char('\n')), 1);
    QVERIFY2(said.startsWith(program + QStringLiteral(": ")), qPrintable(said));
    QVERIFY2(said.contains(named), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("graphical session")), qPrintable(said));
    // Any file made, changed or removed in the current directory by the run makes this snapshot
    // differ.
    QCOMPARE(snapshot(QDir::currentPath()), before);
}

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "test_nodisplay.moc"
