// The browser command that the help's link starts: the stored command line with its quoting taken
// off, the desktop's default browser read from a temporary XDG tree, and the command taken apart
// into the program and its arguments.
#include "platform/programcall.h"
#include "platform/qt/xdgbrowserregistry.h"
#include "shell/browsercommand.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class BrowserCommandTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void unquotesTheStoredCommand_data();
    void unquotesTheStoredCommand();
    void readsTheXdgDefaultBrowser_data();
    void readsTheXdgDefaultBrowser();
    void findsTheLongestExecutableStart_data();
    void findsTheLongestExecutableStart();
};

void BrowserCommandTest::unquotesTheStoredCommand_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("command");

    QTest::newRow("quoted path with options")
        << std::optional<QString>(R"("C:\Program Files\Web\web.exe" -nohome -url "%1")")
        << R"(C:\Program Files\Web\web.exe)";
    // The blank before the quote stays: the web address will follow after two blanks.
    QTest::newRow("unquoted with a quoted placeholder")
        << std::optional<QString>(R"(web.exe -url "%1")") << "web.exe -url ";
    QTest::newRow("no quotes") << std::optional<QString>("web.exe -new-window") << "web.exe -new-window";
    QTest::newRow("quoted path, then quotes inside it") << std::optional<QString>(R"("web"x" -a)") << "web";
    QTest::newRow("empty value") << std::optional<QString>("") << "";
    QTest::newRow("no browser known") << std::optional<QString>() << "";
    // 255 bytes hold 254 characters and the closing null.
    QTest::newRow("254 bytes") << std::optional<QString>(QString(254, 'a')) << QString(254, 'a');
    QTest::newRow("255 bytes") << std::optional<QString>(QString(255, 'a')) << "";
    QTest::newRow("255 bytes in 128 two-byte characters")
        << std::optional<QString>(QString(128, QChar(0xE9))) << "";
}

void BrowserCommandTest::unquotesTheStoredCommand()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, command);
    FakePlatform fake;
    fake.browserCommand = stored;
    QCOMPARE(browserCommand(fake), command);
    QCOMPARE(fake.browserLookups, 1);
}

// Files of a temporary XDG tree: "config", "configdir", "data" and "datadir" stand for
// XDG_CONFIG_HOME, XDG_CONFIG_DIRS, XDG_DATA_HOME and XDG_DATA_DIRS.
using TreeFiles = QList<QPair<QString, QString>>;

namespace {
QString defaults(const QString& handlers)
{
    return "[Added Associations]\nx-scheme-handler/http=other.desktop\n\n[Default Applications]\n"
           "text/html=other.desktop\nx-scheme-handler/http = " +
           handlers + "\n";
}

QString entry(const QString& exec)
{
    return "[Desktop Entry]\nName=Web\nType=Application\nExec=" + exec +
           "\n\n[Desktop Action new]\nExec=wrong\n";
}
} // namespace

void BrowserCommandTest::readsTheXdgDefaultBrowser_data()
{
    QTest::addColumn<TreeFiles>("files");
    QTest::addColumn<std::optional<QString>>("command");

    const QPair<QString, QString> otherEntry{"datadir/applications/other.desktop", entry("other %u")};
    QTest::newRow("user default with a URL code")
        << TreeFiles{{"config/mimeapps.list", defaults("web.desktop")},
                     {"datadir/applications/web.desktop", entry("/opt/web/web --new-window %u")},
                     otherEntry}
        << std::optional<QString>(R"("/opt/web/web" --new-window "%1")");
    QTest::newRow("user settings win over the system's")
        << TreeFiles{{"config/mimeapps.list", defaults("web.desktop")},
                     {"configdir/mimeapps.list", defaults("other.desktop")},
                     {"data/applications/web.desktop", entry("web %U")},
                     otherEntry}
        << std::optional<QString>(R"("web" "%1")");
    QTest::newRow("uninstalled default skipped")
        << TreeFiles{{"config/mimeapps.list", defaults("gone.desktop;web.desktop;other.desktop")},
                     {"datadir/applications/web.desktop", entry("web %f")},
                     otherEntry}
        << std::optional<QString>(R"("web" "%1")");
    QTest::newRow("list in a data dir's applications")
        << TreeFiles{{"datadir/applications/mimeapps.list", defaults("web.desktop")},
                     {"datadir/applications/web.desktop", entry("web")}}
        << std::optional<QString>(R"("web")");
    QTest::newRow("user's desktop file hides the system's")
        << TreeFiles{{"configdir/mimeapps.list", defaults("web.desktop")},
                     {"data/applications/web.desktop", entry("mine %u")},
                     {"datadir/applications/web.desktop", entry("system %u")}}
        << std::optional<QString>(R"("mine" "%1")");
    QTest::newRow("quoted program, escapes and other field codes")
        << TreeFiles{{"config/mimeapps.list", defaults("web.desktop")},
                     {"datadir/applications/web.desktop",
                      entry(R"("/opt/My\sWeb/w\\$eb" %i --class=web %c --title=100%% --url=%u)")}}
        << std::optional<QString>(R"("/opt/My Web/w$eb" --class=web --title=100% "--url=%1")");
    QTest::newRow("no default named")
        << TreeFiles{{"datadir/applications/web.desktop", entry("web %u")}} << std::optional<QString>();
    QTest::newRow("default not installed")
        << TreeFiles{{"config/mimeapps.list", defaults("gone.desktop")}} << std::optional<QString>();
}

void BrowserCommandTest::readsTheXdgDefaultBrowser()
{
    QFETCH(TreeFiles, files);
    QFETCH(std::optional<QString>, command);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    for (const auto& [path, content] : files) {
        const QString full = tree.filePath(path);
        QVERIFY(QDir().mkpath(QFileInfo(full).path()));
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    qputenv("XDG_CONFIG_HOME", tree.filePath("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", tree.filePath("configdir").toUtf8());
    qputenv("XDG_DATA_HOME", tree.filePath("data").toUtf8());
    qputenv("XDG_DATA_DIRS", ("relative/ignored:" + tree.filePath("datadir")).toUtf8());

    QCOMPARE(XdgBrowserRegistry().defaultBrowserCommand(), command);
}

// "DIR" in the table stands for a folder that holds the executable files "My", "My Browser/browser",
// "bin/env" and "bin/web", the file "bin/text" that is not executable, and the folder "bin/folder";
// PATH names only DIR/bin.
void BrowserCommandTest::findsTheLongestExecutableStart_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    const QString address = "https://www.example.org/a?b=1&c=2";
    QTest::newRow("path with a blank over a decoy at its first word")
        << "DIR/My Browser/browser " + address << "DIR/My Browser/browser" << QStringList{address};
    QTest::newRow("the decoy itself")
        << "DIR/My Browsers " + address << "DIR/My" << QStringList{"Browsers", address};
    QTest::newRow("env wrapped") << "env HINT=/x/y.desktop DIR/My Browser/browser " + address << "DIR/bin/env"
                                 << QStringList{"HINT=/x/y.desktop", "DIR/My", "Browser/browser", address};
    QTest::newRow("name on PATH, blanks before the address")
        << "\tweb  --new-window  \t" + address + " "
        << "DIR/bin/web" << QStringList{"--new-window", address};
    QTest::newRow("relative path") << "bin/web " + address << "DIR/bin/web" << QStringList{address};
    QTest::newRow("not executable") << "DIR/bin/text " + address << "" << QStringList();
    QTest::newRow("a folder") << "DIR/bin/folder " + address << "" << QStringList();
    QTest::newRow("name not on PATH") << "text " + address << "" << QStringList();
    QTest::newRow("empty") << ""
                           << "" << QStringList();
}

void BrowserCommandTest::findsTheLongestExecutableStart()
{
    QFETCH(QString, command);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("My Browser") && QDir(dir.path()).mkpath("bin/folder"));
    for (const QString& name : QStringList{"My", "My Browser/browser", "bin/env", "bin/web", "bin/text"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (name != QLatin1String("bin/text"))
            QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.filePath("bin").toUtf8());
    const QString workingDir = QDir::currentPath();
    QDir::setCurrent(dir.path());

    const std::optional<ProgramCall> call = programCall(command.replace("DIR", dir.path()));
    QDir::setCurrent(workingDir);
    qputenv("PATH", path);
    if (program.isEmpty()) {
        QVERIFY(!call);
        return;
    }
    QVERIFY(call);
    QCOMPARE(call->program, program.replace("DIR", dir.path()));
    QCOMPARE(call->arguments, arguments.replaceInStrings("DIR", dir.path()));
}

QTEST_GUILESS_MAIN(BrowserCommandTest)
#include "test_browsercommand.moc"
