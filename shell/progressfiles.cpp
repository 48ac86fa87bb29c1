#include "progressfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <filesystem>

namespace {
QString fileName(GameSet game)
{
    // GameSet order: percussion, strings, wind, families, all the instruments.
    static const std::array<QString, GameSetCount> Names = {
        QStringLiteral("percu.tvl"), QStringLiteral("corde.tvl"), QStringLiteral("vents.tvl"),
        QStringLiteral("finstr.tvl"), QStringLiteral("tinstr.tvl")};
    return Names[indexOf(game)];
}

std::optional<int> levelAfterWin(std::optional<int> stored, GameLevel won)
{
    if (stored == 1)
        return 2;
    if (won == GameLevel::Easy && stored == 2)
        return 2;
    if (won == GameLevel::Medium && stored == 2)
        return 3;
    if (stored == 3)
        return 3;
    // Whatever else opens level 1 only (no file, no number, a number out of range) must not hold
    // the game back: the level after the one won opens.
    if (levelsOpenedBy(stored) == 0)
        return std::min(levelNumber(won) + 1, 3);
    return std::nullopt;
}
// The progress folder, created when missing; why it cannot be, or nothing.
QString folderProblem(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder);
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return QStringLiteral("the folder %1 cannot be made (%2)")
            .arg(folder, QString::fromStdString(error.message()));
    return {};
}
} // namespace

QString progressFilePath(const QString& folder, GameSet game)
{
    return folder + QLatin1Char('/') + fileName(game);
}

StoredProgress readStoredProgress(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Only a regular file holds progress: opening a FIFO would block, and a device may never end.
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("is not a regular file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    const QByteArray content = file.read(ProgressReadLimit);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    const bool wholeFile = file.atEnd();
    qsizetype at = 0;
    while (at < content.size() && content[at] == ' ')
        ++at;
    const qsizetype start = at;
    if (at < content.size() && (content[at] == '-' || content[at] == '+'))
        ++at;
    while (at < content.size() && content[at] >= '0' && content[at] <= '9')
        ++at;
    // The number ends at a comma, a blank, a line end or the end of the file; "2x" is no number.
    if (at < content.size() && content[at] != ',' && content[at] != ' ' && content[at] != '\r' &&
        content[at] != '\n')
        return {};
    // Digits up to the read limit of a longer file may go on beyond it.
    if (at == content.size() && !wholeFile)
        return {};
    bool ok = false;
    const int number = content.mid(start, at - start).toInt(&ok);
    if (!ok)
        return {};
    return {number, {}};
}

std::optional<int> readProgressNumber(const QString& path)
{
    return readStoredProgress(path).number;
}

int levelsOpenedBy(std::optional<int> stored)
{
    return stored && *stored >= 1 && *stored <= 3 ? *stored : 0;
}

WinRecord recordWin(const QString& folder, GameSet game, GameLevel won)
{
    const QString path = progressFilePath(folder, game);
    const StoredProgress stored = readStoredProgress(path);
    if (!stored.unreadable.isEmpty())
        return {false, QStringLiteral("%1 %2, and is left as it is").arg(path, stored.unreadable)};
    const std::optional<int> next = levelAfterWin(stored.number, won);
    if (!next)
        return {true, {}};
    if (const QString problem = folderProblem(folder); !problem.isEmpty())
        return {false, problem};
    QSaveFile file(path);
    // A shared install may keep the folder closed to new files while the files themselves are open
    // to every player: the win is then written into the file in place.
    file.setDirectWriteFallback(true);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QByteArray::number(*next) + "\r\n");
        if (file.commit())
            return {true, {}};
    }
    return {false, QStringLiteral("%1 cannot be written (%2)").arg(path, file.errorString())};
}
