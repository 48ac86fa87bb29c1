#include "shell/progressfiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using OptionalNumber = std::optional<int>;
Q_DECLARE_METATYPE(OptionalNumber)

namespace {
const QString Folder = QStringLiteral("Level");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

// Every case runs in a fresh, empty current directory, as the program finds its progress folder
// relative to it.
class TestProgress : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void fileNames_data();
    void fileNames();
    void reader_data();
    void reader();
    void writer_data();
    void writer();
    void writerFailsWithoutStopping_data();
    void writerFailsWithoutStopping();
    void rewriteReplacesTheFileWhole();

  private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

void TestProgress::init()
{
    m_previous = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestProgress::cleanup()
{
    QDir::setCurrent(m_previous);
    m_dir.reset();
}

void TestProgress::fileNames_data()
{
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<QString>("path");
    QTest::newRow("wind") << GameSet::Wind << "Level/vents.tvl";
    QTest::newRow("strings") << GameSet::Strings << "Level/corde.tvl";
    QTest::newRow("percussion") << GameSet::Percussion << "Level/percu.tvl";
    QTest::newRow("all") << GameSet::All << "Level/tinstr.tvl";
    QTest::newRow("families") << GameSet::Families << "Level/finstr.tvl";
}

void TestProgress::fileNames()
{
    QFETCH(GameSet, game);
    QFETCH(QString, path);
    QCOMPARE(progressFilePath(Folder, game), path);
}

void TestProgress::reader_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<OptionalNumber>("number");
    QTest::addColumn<int>("levelsOpened");
    QTest::newRow("as installed") << true << QByteArray("1\r\n") << OptionalNumber(1) << 1;
    QTest::newRow("leading blank") << true << QByteArray(" 2\r\n") << OptionalNumber(2) << 2;
    QTest::newRow("no line end") << true << QByteArray("3") << OptionalNumber(3) << 3;
    QTest::newRow("ends at comma") << true << QByteArray("2,9\r\n") << OptionalNumber(2) << 2;
    QTest::newRow("ends at blank") << true << QByteArray("3 1\r\n") << OptionalNumber(3) << 3;
    QTest::newRow("unix line end") << true << QByteArray("2\n") << OptionalNumber(2) << 2;
    QTest::newRow("zero") << true << QByteArray("0\r\n") << OptionalNumber(0) << 0;
    QTest::newRow("four") << true << QByteArray("4\r\n") << OptionalNumber(4) << 0;
    QTest::newRow("negative") << true << QByteArray("-2\r\n") << OptionalNumber(-2) << 0;
    QTest::newRow("empty") << true << QByteArray() << OptionalNumber() << 0;
    QTest::newRow("blank line") << true << QByteArray("\r\n") << OptionalNumber() << 0;
    QTest::newRow("garbage") << true << QByteArray("level two\r\n") << OptionalNumber() << 0;
    QTest::newRow("digit then garbage") << true << QByteArray("2x\r\n") << OptionalNumber() << 0;
    QTest::newRow("too large") << true << QByteArray("99999999999\r\n") << OptionalNumber() << 0;
    QTest::newRow("missing") << false << QByteArray() << OptionalNumber() << 0;
}

void TestProgress::reader()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(OptionalNumber, number);
    QFETCH(int, levelsOpened);
    const QString path = progressFilePath(Folder, GameSet::Wind);
    if (exists)
        writeFile(path, content);
    QCOMPARE(readProgressNumber(path), number);
    QCOMPARE(levelsOpenedBy(readProgressNumber(path)), levelsOpened);
}

void TestProgress::writer_data()
{
    // A null "before" means no folder at all.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<GameLevel>("won");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("stored 1, level 1 won") << QByteArray("1\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored 2, level 1 won") << QByteArray("2\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored 2, level 2 won") << QByteArray("2\r\n") << GameLevel::Medium << QByteArray("3\r\n");
    QTest::newRow("stored 3, level 1 won") << QByteArray("3\r\n") << GameLevel::Easy << QByteArray("3\r\n");
    QTest::newRow("stored 3, level 3 won") << QByteArray("3\r\n") << GameLevel::Hard << QByteArray("3\r\n");
    QTest::newRow("stored without line end") << QByteArray(" 1") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("empty file counts as 1") << QByteArray("") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("no number counts as 1") << QByteArray("x\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("missing folder counts as 1") << QByteArray() << GameLevel::Easy << QByteArray("2\r\n");
    // None of the four rules holds: the file stays as it was.
    QTest::newRow("stored 0 untouched") << QByteArray("0\r\n") << GameLevel::Easy << QByteArray("0\r\n");
    QTest::newRow("stored 4 untouched") << QByteArray("4") << GameLevel::Medium << QByteArray("4");
    QTest::newRow("stored 2, level 3 won untouched")
        << QByteArray("2 \r\n") << GameLevel::Hard << QByteArray("2 \r\n");
}

void TestProgress::writer()
{
    QFETCH(QByteArray, before);
    QFETCH(GameLevel, won);
    QFETCH(QByteArray, after);
    if (!before.isNull())
        writeFile(progressFilePath(Folder, GameSet::Families), before);
    writeFile(progressFilePath(Folder, GameSet::Wind), "1\r\n");

    QVERIFY(recordWin(Folder, GameSet::Families, won));
    QCOMPARE(contentOf(progressFilePath(Folder, GameSet::Families)), after);
    // Only the won game's file is written, and nothing is left beside the five files.
    QCOMPARE(contentOf(progressFilePath(Folder, GameSet::Wind)), QByteArray("1\r\n"));
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestProgress::writerFailsWithoutStopping_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::newRow("folder name taken by a file") << "Level" << false;
    QTest::newRow("file name taken by a folder") << "Level/finstr.tvl" << true;
}

void TestProgress::writerFailsWithoutStopping()
{
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    if (blockerIsFolder)
        QVERIFY(QDir().mkpath(blocker));
    else
        writeFile(blocker, "not a folder");
    QVERIFY(!recordWin(Folder, GameSet::Families, GameLevel::Easy));
    QCOMPARE(QFileInfo(blocker).isDir(), blockerIsFolder);
}

void TestProgress::rewriteReplacesTheFileWhole()
{
    const QString path = progressFilePath(Folder, GameSet::Strings);
    writeFile(path, "2\r\n");
    // A reader that opened the file before the rewrite still sees the old level in full: the new
    // content goes into a new file that takes the old one's name, so no reader sees a half file.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    QVERIFY(recordWin(Folder, GameSet::Strings, GameLevel::Medium));

    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(earlier.readAll(), QByteArray("2\r\n"));
    QCOMPARE(contentOf(path), QByteArray("3\r\n"));
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{"corde.tvl"});
}

QTEST_GUILESS_MAIN(TestProgress)
#include "test_progress.moc"
