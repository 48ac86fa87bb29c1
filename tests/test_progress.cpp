#include "shell/progressfiles.h"
#include "support/waitceiling.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <future>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using OptionalNumber = std::optional<int>;
Q_DECLARE_METATYPE(OptionalNumber)

// Things other than a small regular file found where a progress file belongs.
enum class OddFile { Fifo, LinkToDevZero, HugeFile, LinkToFile };
Q_DECLARE_METATYPE(OddFile)

// What stands in the way of keeping a win.
enum class Obstacle {
    FolderNameTakenByFile,
    FileNameTakenByFolder,
    DanglingLink,
    ReadOnlyRunFolder,
    UnreadableFile
};
Q_DECLARE_METATYPE(Obstacle)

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

// The file that LinkToFile points at, beside the progress folder.
const QString LinkTarget = QStringLiteral("elsewhere.tvl");

// The odd things hold "2" where they can hold anything.
void makeOddFile(OddFile kind, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    switch (kind) {
    case OddFile::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case OddFile::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case OddFile::HugeFile:
        writeFile(path, "2\r\n");
        // Sparse: a gigabyte long, yet it takes no room on the disk.
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        break;
    case OddFile::LinkToFile:
        writeFile(LinkTarget, "2\r\n");
        QVERIFY(QFile::link(QFileInfo(LinkTarget).absoluteFilePath(), path));
        break;
    }
}

// Runs step on another thread. Should it stay blocked opening the FIFO at path, a writer opening
// the other end frees it, so that the test fails instead of hanging.
template <typename Step> bool returnsWithoutBlocking(const QString& path, Step step)
{
    std::future<void> done = std::async(std::launch::async, step);
    if (done.wait_for(std::chrono::milliseconds(WaitCeilingMs)) == std::future_status::ready)
        return true;
    const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    done.wait();
    return false;
}

// The ordinary player that root's tests run as: nobody, who owns nothing of the machine's.
constexpr uid_t Player = 65534;

// Runs the step as an ordinary player and returns what it returns, or nothing where it could not
// run so. The administrator may read and write anywhere, devices and their folder included: run as
// root, the step runs in a child process that drops to the player and to none of root's groups.
std::optional<bool> asPlayer(const std::function<bool()>& step)
{
    if (::geteuid() != 0)
        return step();
    constexpr int NotDropped = 2;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setgid(Player) == 0 && ::setuid(Player) == 0;
        ::_exit(!dropped ? NotDropped : step() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == NotDropped)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

// Gives the folder and everything in it to the player, as an install of the player's own would
// be. A link is given itself, never what it points at.
bool handToPlayer(const QString& folder)
{
    if (::geteuid() != 0)
        return true;
    QStringList paths{folder};
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        if (::lchown(QFile::encodeName(path).constData(), Player, Player) != 0)
            return false;
    }
    return true;
}

long peakMemoryKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
    void readerOnOddFiles_data();
    void readerOnOddFiles();
    void writer_data();
    void writer();
    void winNotKeptSaysWhy_data();
    void winNotKeptSaysWhy();
    void writerOnOddFiles_data();
    void writerOnOddFiles();
    void rewriteReplacesTheFileWhole();
    void writesInPlaceWhereTheFolderRefusesNewFiles();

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
    // Only the first ProgressReadLimit bytes are read: a number they cut short is no number.
    QTest::newRow("number cut by the read limit") << true << QByteArray(ProgressReadLimit - 1, ' ') + "23\r\n"
                                                  << OptionalNumber() << 0;
    QTest::newRow("number ending the file at the read limit")
        << true << QByteArray(ProgressReadLimit - 1, ' ') + "3" << OptionalNumber(3) << 3;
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

void TestProgress::readerOnOddFiles_data()
{
    QTest::addColumn<OddFile>("kind");
    QTest::addColumn<OptionalNumber>("number");
    QTest::newRow("fifo") << OddFile::Fifo << OptionalNumber();
    QTest::newRow("1 GB file") << OddFile::HugeFile << OptionalNumber(2);
    QTest::newRow("link to /dev/zero") << OddFile::LinkToDevZero << OptionalNumber();
    QTest::newRow("link to a file") << OddFile::LinkToFile << OptionalNumber(2);
}

void TestProgress::readerOnOddFiles()
{
    QFETCH(OddFile, kind);
    QFETCH(OptionalNumber, number);
    const QString path = progressFilePath(Folder, GameSet::Wind);
    makeOddFile(kind, path);
    const long peakBefore = peakMemoryKilobytes();

    OptionalNumber read = 0;
    QVERIFY(returnsWithoutBlocking(path, [&] { read = readProgressNumber(path); }));
    QCOMPARE(read, number);
    // Reading a huge or endless file costs no more than reading a small one.
    QCOMPARE_LT(peakMemoryKilobytes() - peakBefore, 64 * 1024);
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
    QTest::newRow("stored 1, level 3 won") << QByteArray("1\r\n") << GameLevel::Hard << QByteArray("2\r\n");
    // Whatever opens only level 1 makes way for the level after the one won.
    QTest::newRow("empty, level 1 won") << QByteArray("") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("no number, level 1 won") << QByteArray("x\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("no folder, level 1 won") << QByteArray() << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("no folder, level 2 won") << QByteArray() << GameLevel::Medium << QByteArray("3\r\n");
    QTest::newRow("stored 0, level 1 won") << QByteArray("0\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored 4, level 1 won") << QByteArray("4") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored -1, level 1 won") << QByteArray("-1\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored 999, level 1 won")
        << QByteArray("999\r\n") << GameLevel::Easy << QByteArray("2\r\n");
    QTest::newRow("stored 0, level 2 won") << QByteArray("0\r\n") << GameLevel::Medium << QByteArray("3\r\n");
    QTest::newRow("stored 999, level 3 won")
        << QByteArray("999\r\n") << GameLevel::Hard << QByteArray("3\r\n");
    // None of the four rules holds and the file opens level 2: it stays as it was.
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

    QVERIFY(recordWin(Folder, GameSet::Families, won).kept);
    QCOMPARE(contentOf(progressFilePath(Folder, GameSet::Families)), after);
    // Only the won game's file is written, and nothing is left beside the five files.
    QCOMPARE(contentOf(progressFilePath(Folder, GameSet::Wind)), QByteArray("1\r\n"));
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestProgress::winNotKeptSaysWhy_data()
{
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("problem");
    QTest::newRow("folder name taken by a file")
        << Obstacle::FolderNameTakenByFile << "Level is not a folder";
    QTest::newRow("file name taken by a folder")
        << Obstacle::FileNameTakenByFolder << "Level/finstr.tvl is not a regular file, and is left as it is";
    QTest::newRow("link into a missing folder")
        << Obstacle::DanglingLink << "Level/finstr.tvl cannot be written (No such file or directory)";
    QTest::newRow("read-only run folder without its progress folder")
        << Obstacle::ReadOnlyRunFolder << "the folder Level cannot be made (Permission denied)";
    // Its level is unknown: a win of level 1 must not write 2 over a 3 that cannot be seen.
    QTest::newRow("progress file that cannot be read")
        << Obstacle::UnreadableFile
        << "Level/finstr.tvl cannot be read (Permission denied), and is left as it is";
}

void TestProgress::winNotKeptSaysWhy()
{
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, problem);
    const QString path = progressFilePath(Folder, GameSet::Families);
    const QByteArray encoded = QFile::encodeName(path);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    switch (obstacle) {
    case Obstacle::FolderNameTakenByFile:
        writeFile(Folder, "not a folder");
        break;
    case Obstacle::FileNameTakenByFolder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Obstacle::DanglingLink:
        QVERIFY(QDir().mkpath(Folder));
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("missing/finstr.tvl")), path));
        break;
    case Obstacle::ReadOnlyRunFolder:
        QCOMPARE(::chmod(".", 0555), 0);
        break;
    case Obstacle::UnreadableFile:
        writeFile(path, "3\r\n");
        QCOMPARE(::chmod(encoded.constData(), 0222), 0);
        break;
    }
    struct stat before {};
    const bool existed = ::lstat(encoded.constData(), &before) == 0;

    const std::optional<bool> saidWhy = asPlayer([&] {
        const WinRecord record = recordWin(Folder, GameSet::Families, GameLevel::Easy);
        if (record.problem != problem)
            qWarning().noquote() << "the problem reads:" << record.problem;
        return !record.kept && record.problem == problem;
    });
    ::chmod(".", 0755);
    QVERIFY2(saidWhy, "the step could not run as a player");
    QVERIFY(*saidWhy);

    // Whatever was in the file's place is still there, unchanged.
    struct stat after {};
    QCOMPARE(::lstat(encoded.constData(), &after) == 0, existed);
    if (existed)
        QCOMPARE(after.st_ino, before.st_ino);
    if (obstacle == Obstacle::UnreadableFile) {
        ::chmod(encoded.constData(), 0644);
        QCOMPARE(contentOf(path), QByteArray("3\r\n"));
    }
    QCOMPARE(QFileInfo(Folder).isFile(), obstacle == Obstacle::FolderNameTakenByFile);
}

void TestProgress::writerOnOddFiles_data()
{
    QTest::addColumn<OddFile>("kind");
    QTest::addColumn<bool>("written");
    QTest::newRow("fifo") << OddFile::Fifo << false;
    QTest::newRow("1 GB file") << OddFile::HugeFile << true;
    QTest::newRow("link to /dev/zero") << OddFile::LinkToDevZero << false;
    QTest::newRow("link to a file") << OddFile::LinkToFile << true;
}

void TestProgress::writerOnOddFiles()
{
    QFETCH(OddFile, kind);
    QFETCH(bool, written);
    const QString path = progressFilePath(Folder, GameSet::Wind);
    makeOddFile(kind, path);
    // Written as a player, who cannot replace the machine's device should the writer follow the
    // link to it.
    QVERIFY(handToPlayer(m_dir->path()));
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    std::optional<bool> recorded;
    QVERIFY(returnsWithoutBlocking(path, [&] {
        recorded = asPlayer([] { return recordWin(Folder, GameSet::Wind, GameLevel::Medium).kept; });
    }));
    QVERIFY2(recorded, "the writer could not run as a player");
    QCOMPARE(*recorded, written);
    // What is not a regular file is neither written through nor replaced; a link stays a link.
    struct stat after {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    if (!written || S_ISLNK(before.st_mode))
        QCOMPARE(after.st_ino, before.st_ino);
    if (written)
        QCOMPARE(contentOf(path), QByteArray("3\r\n"));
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

    QVERIFY(recordWin(Folder, GameSet::Strings, GameLevel::Medium).kept);

    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QVERIFY(before.st_ino != after.st_ino);
    QCOMPARE(earlier.readAll(), QByteArray("2\r\n"));
    QCOMPARE(contentOf(path), QByteArray("3\r\n"));
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{"corde.tvl"});
}

// A shared install: the folder refuses new files to the player, while the five files are open to
// every player. The win is then written into the file itself.
void TestProgress::writesInPlaceWhereTheFolderRefusesNewFiles()
{
    const QString path = progressFilePath(Folder, GameSet::Percussion);
    writeFile(path, "1\r\n");
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(::chmod(QFile::encodeName(Folder).constData(), 0555), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);

    const std::optional<bool> recorded =
        asPlayer([] { return recordWin(Folder, GameSet::Percussion, GameLevel::Easy).kept; });
    ::chmod(QFile::encodeName(Folder).constData(), 0755);

    QVERIFY2(recorded, "the writer could not run as a player");
    QVERIFY(*recorded);
    QCOMPARE(contentOf(path), QByteArray("2\r\n"));
    QCOMPARE(QDir(Folder).entryList(QDir::Files | QDir::Hidden), QStringList{"percu.tvl"});
}

QTEST_GUILESS_MAIN(TestProgress)
#include "test_progress.moc"
