#include "xdgbrowserregistry.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {
const QString HttpHandlerKey = QStringLiteral("x-scheme-handler/http");

// A base-directory variable: its absolute paths, or the given default when it is unset or empty;
// relative paths are ignored, as the XDG rules ask.
QStringList xdgDirs(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    QStringList dirs;
    for (const QString& dir :
         (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs << dir;
    }
    return dirs;
}

QStringList dataDirs()
{
    return xdgDirs("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) +
           xdgDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
}

QStringList mimeappsFiles()
{
    QStringList dirs = xdgDirs("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
                       xdgDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString& dir : dataDirs())
        dirs << dir + QStringLiteral("/applications");
    QStringList files;
    for (const QString& dir : dirs)
        files << dir + QStringLiteral("/mimeapps.list");
    return files;
}

// The value of one key in one group of a desktop-entry style file, read only.
std::optional<QString> entryValue(const QString& path, const QString& group, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// The string escapes of a desktop-entry value.
QString unescapeValue(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else
            out += next;
    }
    return out;
}

// An Exec line split into its words: blanks separate them, double quotes group them, and inside
// quotes a backslash takes the next character literally.
QStringList execWords(const QString& exec)
{
    QStringList words;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i].isSpace()) {
            ++i;
            continue;
        }
        QString word;
        if (exec[i] == QLatin1Char('"')) {
            for (++i; i < exec.size() && exec[i] != QLatin1Char('"'); ++i) {
                if (exec[i] == QLatin1Char('\\') && i + 1 < exec.size())
                    ++i;
                word += exec[i];
            }
            ++i;
        } else {
            for (; i < exec.size() && !exec[i].isSpace(); ++i)
                word += exec[i];
        }
        words << word;
    }
    return words;
}

QString quoted(const QString& word)
{
    return QLatin1Char('"') + word + QLatin1Char('"');
}

// The Exec line in the form the Windows registry stores a browser's command: the program quoted,
// its arguments after it, and the URL placeholder "%1" in quotes.
QString commandFromExec(const QString& exec)
{
    const QStringList words = execWords(unescapeValue(exec));
    if (words.isEmpty())
        return {};
    QStringList parts{quoted(words.first())};
    for (const QString& word : words.mid(1)) {
        QString argument;
        bool takesUrl = false;
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (word[i] != QLatin1Char('%') || i + 1 == word.size()) {
                argument += word[i];
                continue;
            }
            const QChar code = word[++i];
            if (code == QLatin1Char('%')) {
                argument += code;
            } else if (QStringLiteral("uUfF").contains(code)) {
                argument += QStringLiteral("%1");
                takesUrl = true;
            }
        }
        if (argument.isEmpty())
            continue;
        parts << (takesUrl || argument.contains(QLatin1Char(' ')) ? quoted(argument) : argument);
    }
    return parts.join(QLatin1Char(' '));
}

// A desktop file id names a file in the applications folder of the first data dir that has it.
std::optional<QString> execOf(const QString& desktopId)
{
    for (const QString& dir : dataDirs()) {
        const QString path = dir + QStringLiteral("/applications/") + desktopId;
        if (QFile::exists(path))
            return entryValue(path, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
    }
    return std::nullopt;
}
} // namespace

std::optional<QString> XdgBrowserRegistry::defaultBrowserCommand() const
{
    for (const QString& list : mimeappsFiles()) {
        const std::optional<QString> handlers =
            entryValue(list, QStringLiteral("Default Applications"), HttpHandlerKey);
        if (!handlers)
            continue;
        for (const QString& desktopId : handlers->split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (const std::optional<QString> exec = execOf(desktopId.trimmed())) {
                const QString command = commandFromExec(*exec);
                if (!command.isEmpty())
                    return command;
            }
        }
    }
    return std::nullopt;
}
