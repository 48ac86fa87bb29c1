// The help's web link on a desktop of the test's making: the default browser found by GIO in a
// private XDG tree and started with the maker's address. Each case runs the link in a process of
// its own (GIO reads the desktop once per process); the fake programs record how they were started.
#include "support/waitceiling.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString WebAddress = QStringLiteral(TUTTIVA_WEB_ADDRESS);

// The folders of the private desktop: "config", "configdirs", "data", "datadirs" and "home" stand
// for XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME, XDG_DATA_DIRS and HOME; the desktop files
// lie in "datadirs/applications", the records in "records". "My" is a program that must never run.
class PrivateDesktop {
  public:
    PrivateDesktop()
    {
        for (const QString& dir :
             QStringList{"config", "configdirs", "data", "datadirs/applications", "home", "records"})
            m_ok = m_ok && QDir(m_root.path()).mkpath(dir);
        addProgram("My");
    }

    bool isValid() const { return m_root.isValid() && m_ok; }
    QString root() const { return m_root.path(); }
    QString path(const QString& relative) const { return m_root.filePath(relative); }

    // A fake program that records, in "records/" under its file name, the Snap hint variable and
    // then its arguments, one a line.
    void addProgram(const QString& relative)
    {
        m_ok = m_ok && QDir(m_root.path()).mkpath(QFileInfo(relative).path());
        const QString record = path("records/" + QFileInfo(relative).fileName());
        writeFile(relative, R"(#!/bin/sh
{ printf 'hint=%s\n' "$BAMF_DESKTOP_FILE_HINT"; printf '%s\n' "$@"; } > ')" +
                                record + "'\n");
        QFile program(path(relative));
        m_ok = m_ok && program.setPermissions(program.permissions() | QFile::ExeOwner);
    }

    void addDesktopFile(const QString& id, const QString& exec)
    {
        writeFile("datadirs/applications/" + id,
                  "[Desktop Entry]\nType=Application\nName=Browser\nExec=" + exec + "\n");
    }

    // A mimeapps list in XDG_CONFIG_HOME that names the default handler of web addresses.
    void setDefault(const QString& list, const QString& id)
    {
        writeFile("config/" + list, "[Default Applications]\nx-scheme-handler/http=" + id + ";\n");
    }

    // The link run under this desktop, with PATH as given: the browser command it prints, after
    // it has started it.
    QString runLink(const QString& pathVariable)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("BAMF_DESKTOP_FILE_HINT");
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_CONFIG_DIRS", path("configdirs"));
        environment.insert("XDG_DATA_HOME", path("data"));
        environment.insert("XDG_DATA_DIRS", path("datadirs"));
        environment.insert("XDG_CURRENT_DESKTOP", "Tuttivatest");
        environment.insert("HOME", path("home"));
        environment.insert("PATH", pathVariable);
        QProcess link;
        link.setProcessEnvironment(environment);
        link.start(BROWSER_LINK_PROBE, {"--start"});
        if (!link.waitForFinished(WaitCeilingMs) || link.exitStatus() != QProcess::NormalExit ||
            link.exitCode() != 0)
            return "link failed: " + link.readAllStandardError();
        return QString::fromUtf8(link.readAllStandardOutput()).chopped(1);
    }

    QStringList record(const QString& program) const
    {
        QFile file(path("records/" + program));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

  private:
    void writeFile(const QString& relative, const QString& content)
    {
        QFile file(path(relative));
        m_ok = m_ok && file.open(QIODevice::WriteOnly) &&
               file.write(content.toUtf8()) == content.toUtf8().size();
    }

    QTemporaryDir m_root;
    bool m_ok = true;
};
} // namespace

class DesktopDefaultBrowserTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startsTheDefaultBrowserWithTheAddress_data();
    void startsTheDefaultBrowserWithTheAddress();
    void theDesktopsOwnListWins();
    void fallsBackToTheDebianAlternative();
    void noBrowserAtAll();
};

// "ROOT" stands for the private desktop's folder.
void DesktopDefaultBrowserTest::startsTheDefaultBrowserWithTheAddress_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("record");

    QTest::newRow("program with an option")
        << "bin/plainbrowser"
        << "ROOT/bin/plainbrowser --new-window %u"
        << "ROOT/bin/plainbrowser --new-window" << QStringList{"hint=", "--new-window", WebAddress};
    QTest::newRow("env wrapped, as Snap writes it")
        << "bin/snapbrowser"
        << "env BAMF_DESKTOP_FILE_HINT=/x/y.desktop ROOT/bin/snapbrowser %u"
        << "env BAMF_DESKTOP_FILE_HINT=/x/y.desktop ROOT/bin/snapbrowser"
        << QStringList{"hint=/x/y.desktop", WebAddress};
    QTest::newRow("Flatpak")
        << "bin/flatpak"
        << "ROOT/bin/flatpak run --branch=stable --arch=x86_64 --command=browser --file-forwarding "
           "org.example.Browser @@u %u @@"
        << "ROOT/bin/flatpak run --branch=stable --arch=x86_64 --command=browser --file-forwarding "
           "org.example.Browser"
        << QStringList{"hint=",
                       "run",
                       "--branch=stable",
                       "--arch=x86_64",
                       "--command=browser",
                       "--file-forwarding",
                       "org.example.Browser",
                       WebAddress};
    // The program "ROOT/My" is the decoy at the path's first word.
    QTest::newRow("quoted path with a blank")
        << "My Browser/browser"
        << "\"ROOT/My Browser/browser\" %u"
        << "ROOT/My Browser/browser" << QStringList{"hint=", WebAddress};
}

void DesktopDefaultBrowserTest::startsTheDefaultBrowserWithTheAddress()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QFETCH(QString, command);
    QFETCH(QStringList, record);
    PrivateDesktop desktop;
    desktop.addProgram(program);
    desktop.addDesktopFile("browser.desktop", exec.replace("ROOT", desktop.root()));
    desktop.setDefault("mimeapps.list", "browser.desktop");
    QVERIFY(desktop.isValid());

    QCOMPARE(desktop.runLink(desktop.path("bin") + ":/usr/bin:/bin"),
             command.replace("ROOT", desktop.root()));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.record(QFileInfo(program).fileName()), record, WaitCeilingMs);
    QVERIFY(!QFile::exists(desktop.path("records/My")));
}

void DesktopDefaultBrowserTest::theDesktopsOwnListWins()
{
    PrivateDesktop desktop;
    desktop.addProgram("bin/ours");
    desktop.addProgram("bin/everyones");
    desktop.addDesktopFile("ours.desktop", desktop.path("bin/ours") + " %u");
    desktop.addDesktopFile("everyones.desktop", desktop.path("bin/everyones") + " %u");
    desktop.setDefault("tuttivatest-mimeapps.list", "ours.desktop");
    desktop.setDefault("mimeapps.list", "everyones.desktop");
    QVERIFY(desktop.isValid());

    QCOMPARE(desktop.runLink(desktop.path("bin")), desktop.path("bin/ours"));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.record("ours"), QStringList({"hint=", WebAddress}), WaitCeilingMs);
}

void DesktopDefaultBrowserTest::fallsBackToTheDebianAlternative()
{
    PrivateDesktop desktop;
    desktop.addProgram("alternatives/x-www-browser");
    QVERIFY(desktop.isValid());

    QCOMPARE(desktop.runLink(desktop.path("alternatives")), desktop.path("alternatives/x-www-browser"));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.record("x-www-browser"), QStringList({"hint=", WebAddress}),
                              WaitCeilingMs);
}

void DesktopDefaultBrowserTest::noBrowserAtAll()
{
    PrivateDesktop desktop;
    desktop.addProgram("elsewhere/x-www-browser");
    QVERIFY(desktop.isValid());

    QCOMPARE(desktop.runLink(desktop.path("bin")), QString());
}

QTEST_GUILESS_MAIN(DesktopDefaultBrowserTest)
#include "test_desktopdefaultbrowser.moc"
