#include "progressfiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
QString fileName(GameSet game)
{
    // GameSet order: percussion, strings, wind, families, all the instruments.
    static const std::array<QString, GameSetCount> Names = {
        QStringLiteral("percu.tvl"), QStringLiteral("corde.tvl"), QStringLiteral("vents.tvl"),
        QStringLiteral("finstr.tvl"), QStringLiteral("tinstr.tvl")};
    return Names[indexOf(game)];
}

std::optional<int> levelAfterWin(int stored, GameLevel won)
{
    if (stored == 1)
        return 2;
    if (won == GameLevel::Easy && stored == 2)
        return 2;
    if (won == GameLevel::Medium && stored == 2)
        return 3;
    if (stored == 3)
        return 3;
    return std::nullopt;
}
} // namespace

QString progressFilePath(const QString& folder, GameSet game)
{
    return folder + QLatin1Char('/') + fileName(game);
}

std::optional<int> readProgressNumber(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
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
    // A missing or empty file, or one without a number, counts as nothing opened beyond level 1.
    const std::optional<int> next = levelAfterWin(readProgressNumber(path).value_or(1), won);
    if (!next)
        return true;
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(*next) + "\r\n");
    return file.commit();
}
