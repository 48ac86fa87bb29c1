#include "common/widgets/designlook.h"
#include "common/widgets/windowplacement.h"
#include "editions/edition.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/xdgbrowserregistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    const Edition& chosen = edition(TUTTIVA_EDITION);
    Q_UNUSED(chosen);

    QtSoundPlayer sound;
    QtScreenInfo screen;
    NoTaskbar taskbar;
    DesktopDocumentOpener documents;
    XdgBrowserRegistry browser;
    DetachedProgramLauncher launcher;
    SteadyClock clock;
    Platform platform{sound, screen, taskbar, documents, browser, launcher, clock};

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    loadBackground(window, Background::Fond);
    centreWindow(window, platform.screen);
    window.show();
    return app.exec();
}
