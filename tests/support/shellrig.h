#pragma once

#include "fakeplatform.h"
#include "scratchfolder.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/stage.h"
#include "shell/widgets/windowhub.h"
#include "waitceiling.h"

#include <QTest>

// A hub wired to the fake platform, in a scratch current directory that holds the edition's
// progress files as installed; the screen is 1024 x 768 unless a test changes it.
struct ShellRig {
    explicit ShellRig(const Edition& chosen = englishEdition())
        : folder(chosen.progressFolder), hub(chosen, platform)
    {
    }

    // The stage and the menu in it, as the splash leaves them, once the window system has shown
    // the stage.
    MenuWindow& openMenu()
    {
        hub.stage().showBackdrop();
        hub.showMenu();
        if (!QTest::qWaitForWindowExposed(hub.loadedStage(), WaitCeilingMs))
            QTest::qFail("the stage was never shown", __FILE__, __LINE__);
        return *hub.loadedMenu();
    }

    ScratchFolder folder;
    FakePlatform fake = withScreen(QSize(1024, 768));
    Platform platform = fake.platform();
    WindowHub hub;

  private:
    static FakePlatform withScreen(QSize pixels)
    {
        FakePlatform made;
        made.screenTwips = pixels * 15;
        return made;
    }
};
