// The help's web link in a process of its own, for tests that give it a desktop of their making
// (GIO reads the desktop's settings once per process): prints the browser command that the help
// would keep, and with "--start" starts it with the maker's web address as the link does.
// Exit status 1 when the start fails.
#include "platform/qt/desktopdefaultbrowser.h"
#include "platform/qt/qtplatform.h"
#include "shell/browsercommand.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString command = browserCommand(DesktopDefaultBrowser());
    QTextStream(stdout) << command << Qt::endl;
    if (!app.arguments().contains(QStringLiteral("--start")) || command.isEmpty())
        return 0;
    return DetachedProgramLauncher().start(browserLinkCommand(command)) ? 0 : 1;
}
