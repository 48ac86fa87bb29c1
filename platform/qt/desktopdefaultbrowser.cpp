#include "desktopdefaultbrowser.h"

#include "platform/desktopexec.h"

#include <gio/gio.h>

#include <QFile>
#include <QLibrary>
#include <QStandardPaths>

// GIO is loaded at the lookup, not linked to the programs: its seven libraries would lengthen every
// start-up for a link that the help alone needs. A function is looked up under the name that
// declares it, so that its type and its name cannot drift apart.
#define GIO_FUNCTION(library, function) reinterpret_cast<decltype(&function)>(library.resolve(#function))

namespace {
// The Exec line of the scheme's default handler as its desktop file writes it, the key file's
// string escapes undone; nothing when GIO knows no handler or cannot be loaded.
std::optional<QString> defaultHandlerExec()
{
    // Loaded for good: QLibrary leaves it loaded, and GObject keeps the types it registers.
    QLibrary gio(QStringLiteral("gio-2.0"), 0);
    const auto defaultForScheme = GIO_FUNCTION(gio, g_app_info_get_default_for_uri_scheme);
    const auto commandLine = GIO_FUNCTION(gio, g_app_info_get_commandline);
    const auto unref = GIO_FUNCTION(gio, g_object_unref);
    if (!defaultForScheme || !commandLine || !unref)
        return std::nullopt;
    GAppInfo* handler = defaultForScheme("http");
    if (!handler)
        return std::nullopt;
    std::optional<QString> exec;
    if (const char* line = commandLine(handler))
        exec = QFile::decodeName(line);
    unref(handler);
    return exec;
}
} // namespace

std::optional<QString> DesktopDefaultBrowser::defaultBrowserCommand() const
{
    if (const std::optional<QString> exec = defaultHandlerExec())
        return execWithoutFieldCodes(*exec);
    const QString alternative = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    if (alternative.isEmpty())
        return std::nullopt;
    return alternative;
}
