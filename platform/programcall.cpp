#include "programcall.h"

#include "commandblank.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The executable file that a program name names, as a shell would take it: a name with a slash is
// a path, any other name is looked for on PATH. Empty when there is none.
QString executableFile(const QString& name)
{
    if (!name.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(name);
    const QFileInfo file(name);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QStringList words(QStringView text)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isCommandBlank(text[i]))
            continue;
        if (i > start)
            out << text.mid(start, i - start).toString();
        start = i + 1;
    }
    return out;
}
} // namespace

std::optional<ProgramCall> programCall(const QString& commandLine)
{
    const QString line = commandLine.trimmed();
    // The possible ends of the program, longest first: the line's end and each word's end.
    for (qsizetype end = line.size(); end > 0; --end) {
        if (end < line.size() && (!isCommandBlank(line[end]) || isCommandBlank(line[end - 1])))
            continue;
        const QString program = executableFile(line.left(end));
        if (!program.isEmpty())
            return ProgramCall{program, words(QStringView(line).mid(end))};
    }
    return std::nullopt;
}
