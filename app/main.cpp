#include "common/widgets/designlook.h"
#include "editions/edition.h"
#include "platform/qt/desktopdefaultbrowser.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/quitsignals.h"
#include "platform/qt/windowconventions.h"
#include "platform/qt/xdisplaycheck.h"
#include "platform/xcbchoice.h"
#include "shell/widgets/windowhub.h"

#include <QApplication>
#include <QSessionManager>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {
// Where no X server answers, the toolkit aborts with advice to reinstall. Said here instead, in one
// line, before anything is created or touched: which display was tried and what the game needs.
// The check stays with the caller, to be released once the toolkit has connected.
bool displayAnswers(int argc, const char* const* argv, std::optional<XDisplayCheck>& check)
{
    const std::optional<QByteArray> display =
        xDisplayToOpen(chosenPlatform(argc, argv, qgetenv("QT_QPA_PLATFORM")), qgetenv("DISPLAY"),
                       qgetenv("WAYLAND_DISPLAY"));
    if (!display || (!display->isEmpty() && check.emplace(*display).answers()))
        return true;
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "Tuttiva";
    if (display->isEmpty())
        std::fprintf(stderr,
                     "%s: no display is named (DISPLAY is not set); the game needs a graphical session\n",
                     program.c_str());
    else
        std::fprintf(stderr, "%s: cannot open the display \"%s\"; the game needs a graphical session\n",
                     program.c_str(), display->constData());
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    std::optional<XDisplayCheck> displayCheck;
    if (!displayAnswers(argc, argv, displayCheck))
        return 1;
    // Asked for through the environment, which a -platform option on the command line still beats.
    const bool xcb = chooseXcb(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (xcb)
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // The toolkit's own connection now keeps the X server from resetting.
    displayCheck.reset();
    // Caught from here on: before this a stop from outside ends the program by its default action.
    QuitSignalWatcher quitSignals;
    // The browser and the document viewer that the game starts choose their own platform.
    if (xcb)
        qunsetenv("QT_QPA_PLATFORM");
    installFontSubstitutes();
    WindowConventions windowConventions;
    app.installEventFilter(&windowConventions);

    LazySoundPlayer sound;
    QtScreenInfo screen;
    FullScreenTaskbarCover taskbar;
    DesktopDocumentOpener documents;
    DesktopDefaultBrowser browser;
    DetachedProgramLauncher launcher;
    SteadyClock clock;
    Platform platform{sound, screen, taskbar, documents, browser, launcher, clock};

    WindowHub hub(edition(TUTTIVA_EDITION), platform);
    // However the program is stopped, the menu's unload runs and the stage gives the task bars
    // back. A stop may be answered while the splash shows itself, before the event loop runs, where
    // quitting the loop has no effect: the loop is then not entered at all.
    bool stoppedFromOutside = false;
    QObject::connect(&quitSignals, &QuitSignalWatcher::quitRequested, &app, [&hub, &stoppedFromOutside] {
        stoppedFromOutside = true;
        hub.closeProgram();
        QCoreApplication::quit();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&hub] { hub.closeProgram(); });
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session is ending: leave as the menu's Esc would.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [&hub](QSessionManager&) { hub.closeProgram(); });
#endif

    hub.start();
    if (stoppedFromOutside)
        return 0;
    return app.exec();
}
