#pragma once

#include "editions/edition.h"
#include "platform/platform.h"

#include <QWidget>

class ShellRoutes;

// The help screen. Its load centres it, looks the browser up and puts the background on; it is
// created at its first opening, afterwards only hidden and shown again. Whether it holds a paused
// game is the board's to know: its "Back" only asks to leave the help.
class HelpScreen : public QWidget {
    Q_OBJECT
  public:
    HelpScreen(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent = nullptr);
    ~HelpScreen() override;

    void load();

  private:
    // The link: the browser started with the maker's web address, or a message when none is known.
    void openWebSite();

    const Edition& m_edition;
    Platform& m_platform;
    ShellRoutes& m_routes;
    // Looked up once, at the load: a browser installed later is seen in the next run.
    QString m_browserCommand;
};
