#include "browsercommand.h"

namespace {
// The lookup reads the stored value into a 255-byte buffer; a value that needs more, its closing
// null included, is not read at all.
constexpr qsizetype StoredValueBytes = 255;
} // namespace

QString browserCommand(const BrowserRegistry& registry)
{
    const std::optional<QString> stored = registry.defaultBrowserCommand();
    if (!stored || stored->toUtf8().size() + 1 > StoredValueBytes)
        return {};
    return unquoteBrowserCommand(*stored);
}

QString browserLinkCommand(const QString& browserCommand)
{
    return browserCommand + QLatin1Char(' ') + QStringLiteral(TUTTIVA_WEB_ADDRESS);
}

QString unquoteBrowserCommand(QString command)
{
    for (;;) {
        const qsizetype quote = command.indexOf(QLatin1Char('"'));
        if (quote < 0)
            return command;
        if (quote == 0)
            command.remove(0, 1);
        else
            command.truncate(quote);
    }
}
