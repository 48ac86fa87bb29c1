#include "progressfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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
} // namespace

QString progressFilePath(const QString& folder, GameSet game)
{
    return folder + QLatin1Char('/') + fileName(game);
}

std::optional<int> readProgressNumber(const QString& path)
{
    // Only a regular file holds progress: opening a FIFO would block, and a device may never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(ProgressReadLimit);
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
        return std::nullopt;
    // Digits up to the read limit of a longer file may go on beyond it.
    if (at == content.size() && !wholeFile)
        return std::nullopt;
    bool ok = false;
    const int number = content.mid(start, at - start).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

int levelsOpenedBy(std::optional<int> stored)
{
    return stored && *stored >= 1 && *stored <= 3 ? *stored : 0;
}

bool recordWin(const QString& folder, GameSet game, GameLevel won)
{
    const QString path = progressFilePath(folder, game);
    // Anything but a regular file in its place is left alone, neither written through nor replaced.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return false;
    const std::optional<int> next = levelAfterWin(readProgressNumber(path), won);
    if (!next)
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    // A shared install may keep the folder closed to new files while the files themselves are open
    // to every player: the win is then written into the file in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(*next) + "\r\n");
    return file.commit();
}
