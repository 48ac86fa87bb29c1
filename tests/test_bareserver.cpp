// The real programs started on an X server that has no other client, as xvfb-run starts one. Such a
// server resets itself whenever its last client leaves, and refuses the connections made meanwhile:
// were the display check to leave it without clients before the toolkit connects, the toolkit
// could be refused and abort. The server's audit log tells every connection and disconnection, in
// order, so the test reads whether the count of clients ever fell to none during the start.
#include "support/realprograms.h"
#include "support/scratchfolder.h"
#include "support/waitceiling.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

namespace {
// An Xvfb of the test's own, on a display number that the server picks free itself, with every
// client's connection and disconnection logged.
class BareXServer {
  public:
    BareXServer()
    {
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-nolisten", "tcp", "-audit", "4", "-screen", "0", "1024x768x24"});
    }
    ~BareXServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(WaitCeilingMs))
            m_server.kill();
        m_server.waitForFinished();
    }
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;

    // The display's name once the server takes connections; empty where it does not start.
    QString display()
    {
        const QRegularExpression number(QStringLiteral("^(\\d+)$"), QRegularExpression::MultilineOption);
        QDeadlineTimer ceiling(WaitCeilingMs);
        while (!ceiling.hasExpired()) {
            m_log += m_server.readAll();
            if (const QRegularExpressionMatch found = number.match(QString::fromLocal8Bit(m_log));
                found.hasMatch())
                return QLatin1Char(':') + found.captured(1);
            if (!m_server.waitForReadyRead(int(ceiling.remainingTime())))
                break;
        }
        return {};
    }

    // The count of clients after each connection and disconnection so far, once the last client
    // has left.
    QList<int> clientCountsOnceAllLeft()
    {
        QDeadlineTimer ceiling(WaitCeilingMs);
        QList<int> counts;
        do {
            m_log += m_server.readAll();
            counts = clientCounts();
        } while ((counts.isEmpty() || counts.last() != 0) && !ceiling.hasExpired() &&
                 m_server.waitForReadyRead(int(ceiling.remainingTime())));
        return counts;
    }

    QString log() const { return QString::fromLocal8Bit(m_log); }

  private:
    QList<int> clientCounts() const
    {
        static const QRegularExpression event(QStringLiteral("client \\d+ (connected|disconnected)"));
        QList<int> counts;
        int count = 0;
        for (QRegularExpressionMatchIterator it = event.globalMatch(log()); it.hasNext();) {
            count += it.next().captured(1) == QLatin1String("connected") ? 1 : -1;
            counts << count;
        }
        return counts;
    }

    QProcess m_server;
    QByteArray m_log;
};

// Waits until the program catches SIGTERM, which it does from just after its toolkit has
// connected; false where it ends first.
bool reachesItsToolkit(QProcess& program)
{
    QDeadlineTimer ceiling(WaitCeilingMs);
    while (!catchesSignal(program.processId(), SIGTERM)) {
        program.waitForFinished(10);
        if (program.state() == QProcess::NotRunning || ceiling.hasExpired())
            return false;
    }
    return true;
}
} // namespace

class TestBareServer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void startNeverLeavesTheServerWithoutClients_data();
    void startNeverLeavesTheServerWithoutClients();
};

void TestBareServer::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("a bare X server needs Xvfb");
}

void TestBareServer::startNeverLeavesTheServerWithoutClients_data()
{
    QTest::addColumn<QString>("program");
    for (const QString& program : RealPrograms)
        QTest::newRow(qPrintable(program)) << program;
}

void TestBareServer::startNeverLeavesTheServerWithoutClients()
{
    QFETCH(QString, program);
    ScratchFolder folder(progressFolderOf(program));
    BareXServer server;
    const QString display = server.display();
    QVERIFY2(!display.isEmpty(), qPrintable(server.log()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(realProgramPath(program), {});
    QVERIFY(process.waitForStarted(WaitCeilingMs));
    const bool reached = reachesItsToolkit(process);
    if (reached)
        ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(WaitCeilingMs))
        process.kill();
    QVERIFY2(reached, qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);

    // None before the program's first connection, none again only once it has ended.
    const QList<int> counts = server.clientCountsOnceAllLeft();
    QVERIFY2(!counts.isEmpty() && counts.indexOf(0) == counts.size() - 1,
             qPrintable(QStringLiteral("the server was left without clients:\n") + server.log()));
}

QTEST_GUILESS_MAIN(TestBareServer)
#include "test_bareserver.moc"
