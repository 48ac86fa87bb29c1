// The browser command that the help's link starts: the stored command line with its quoting taken
// off, a desktop file's Exec line made into such a command, and the command taken apart into the
// program and its arguments.
#include "platform/desktopexec.h"
#include "platform/programcall.h"
#include "shell/browsercommand.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Three table-driven tests, one for each step from the stored browser setting or a desktop Exec
// line to a program and its argument list.
class BrowserCommandTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void unquotesTheStoredCommand_data();
    void unquotesTheStoredCommand();
    void takesTheFieldCodesOut_data();
    void takesTheFieldCodesOut();
    void findsTheLongestExecutableStart_data();
    void findsTheLongestExecutableStart();
};

void BrowserCommandTest::unquotesTheStoredCommand_data()
{
    // An empty optional stands for no browser setting at all, kept apart from a setting that is an
    // empty string; both rows expect an empty command.
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("command");

    // A leading quoted path is taken alone: its quotes go and everything after the closing quote
    // is dropped.
    QTest::newRow("quoted path with options")
        << std::optional<QString>(R"("C:\Program Files\Web\web.exe" -nohome -url "%1")")
        << R"(C:\Program Files\Web\web.exe)";
    // The blank before the quote stays: the web address will follow after two blanks.
    QTest::newRow("unquoted with a quoted placeholder")
        << std::optional<QString>(R"(web.exe -url "%1")") << "web.exe -url ";
    QTest::newRow("no quotes") << std::optional<QString>("web.exe -new-window") << "web.exe -new-window";
    // The first closing quote ends the path, so web is kept and x" -a is dropped.
    QTest::newRow("quoted path, then quotes inside it") << std::optional<QString>(R"("web"x" -a)") << "web";
    QTest::newRow("empty value") << std::optional<QString>("") << "";
    QTest::newRow("no browser known") << std::optional<QString>() << "";
    // 255 bytes hold 254 characters and the closing null.
    QTest::newRow("254 bytes") << std::optional<QString>(QString(254, 'a')) << QString(254, 'a');
    QTest::newRow("255 bytes") << std::optional<QString>(QString(255, 'a')) << "";
    // The limit counts encoded bytes, not characters: 128 characters would fit by count, yet the
    // row expects no command.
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
    // browserCommand must read the platform's setting exactly once, also when the value is empty
    // or too long.
    QCOMPARE(fake.browserLookups, 1);
}

void BrowserCommandTest::takesTheFieldCodesOut_data()
{
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("command");

    // The field code and the blank before it go; the rest of the line stays as written.
    QTest::newRow("program with an option") << "/usr/bin/web --new-window %u"
                                            << "/usr/bin/web --new-window";
    // The env wrapper and its variable pass through untouched; only the trailing %u is removed.
    QTest::newRow("env wrapped")
        << "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/web_web.desktop /snap/bin/web %u"
        << "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/web_web.desktop /snap/bin/web";
    // The @@u and @@ markers go together with the %U between them.
    QTest::newRow("flatpak forwarding")
        << "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=web --file-forwarding org.example.Web @@u %U @@"
        << "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=web --file-forwarding org.example.Web";
    // The path keeps its quotes here; they are only taken off when the command is split into
    // words.
    QTest::newRow("quoted path with a blank") << R"("/opt/My Web/web" %F)"
                                              << R"("/opt/My Web/web")";
    // Each code goes with the blank run before it, so "  %f" and a tab before %i vanish while the
    // other double blanks and tabs stay.
    QTest::newRow("code between options, blanks kept") << "web  --a %f  --b	%i	--c"
                                                       << "web  --a  --b	--c";
    QTest::newRow("every other code") << "web %c %k %d %D %n %N %v %m"
                                      << "web";
    // %% collapses to one %, a code inside a word goes (%u in --x=%u%), and a lone % with no
    // letter after it stays.
    QTest::newRow("percent signs") << "web --title=100%% --x=%u% %"
                                   << "web --title=100% --x=% %";
    // @@ markers count only as whole words: a@@u and --b=@@ are kept, the standing @@ goes.
    QTest::newRow("@@ only as a word of its own") << "web --mail=a@@u @@ --b=@@"
                                                  << "web --mail=a@@u --b=@@";
    // A leading code has no blank before it, so the blank after it goes instead, leaving no
    // leading blank.
    QTest::newRow("code first") << "%u web"
                                << "web";
    // A line of nothing but codes and markers leaves an empty string, outer blanks included.
    QTest::newRow("codes only") << " %U @@u %u @@ "
                                << "";
}

void BrowserCommandTest::takesTheFieldCodesOut()
{
    QFETCH(QString, exec);
    QFETCH(QString, command);
    QCOMPARE(execWithoutFieldCodes(exec), command);
}

// "DIR" in the table stands for a folder that holds the executable files "My", "My Browser/browser",
// "bin/env" and "bin/web", the file "bin/text" that is not executable, and the folder "bin/folder";
// PATH names only DIR/bin.
void BrowserCommandTest::findsTheLongestExecutableStart_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");

    // The address holds ? and &, and every row expects it back as a single unchanged argument.
    const QString address = "https://www.example.org/a?b=1&c=2";
    // DIR/My is executable too, yet the longer executable start that spans the blank wins.
    QTest::newRow("path with a blank over a decoy at its first word")
        << "DIR/My Browser/browser " + address << "DIR/My Browser/browser" << QStringList{address};
    // DIR/My Browsers is no file, so the shorter DIR/My is taken and the words after it become
    // arguments.
    QTest::newRow("the decoy itself")
        << "DIR/My Browsers " + address << "DIR/My" << QStringList{"Browsers", address};
    // The first word, env, is found on PATH and ends the search, so the blank-joined path is split
    // into two arguments.
    QTest::newRow("env wrapped") << "env HINT=/x/y.desktop DIR/My Browser/browser " + address << "DIR/bin/env"
                                 << QStringList{"HINT=/x/y.desktop", "DIR/My", "Browser/browser", address};
    // Leading tabs and runs of blanks make no empty arguments.
    QTest::newRow("name on PATH, blanks before the address")
        << "\tweb  --new-window  \t" + address + " "
        << "DIR/bin/web" << QStringList{"--new-window", address};
    // A relative path is resolved against the working folder, which the test sets to DIR.
    QTest::newRow("relative path") << "bin/web " + address << "DIR/bin/web" << QStringList{address};
    // A file without the execute bit, a folder, a name missing from PATH or an empty command each
    // give no call.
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
    // PATH and the working folder are saved so they can be put back right after the call, before
    // any check can return early and leave them changed for the next row.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.filePath("bin").toUtf8());
    const QString workingDir = QDir::currentPath();
    QDir::setCurrent(dir.path());

    // replace changes the fetched copy itself, so DIR is swapped for the real temporary folder.
    const std::optional<ProgramCall> call = programCall(command.replace("DIR", dir.path()));
    QDir::setCurrent(workingDir);
    qputenv("PATH", path);
    if (program.isEmpty()) {
        QVERIFY(!call);
        return;
    }
    QVERIFY(call);
    // The expected values get the same DIR replacement before comparing.
    QCOMPARE(call->program, program.replace("DIR", dir.path()));
    QCOMPARE(call->arguments, arguments.replaceInStrings("DIR", dir.path()));
}

QTEST_GUILESS_MAIN(BrowserCommandTest)
#include "test_browsercommand.moc"
