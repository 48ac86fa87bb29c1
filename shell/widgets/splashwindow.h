#pragma once

#include "editions/edition.h"
#include "platform/platform.h"

#include <QTimer>
#include <QWidget>

class ShellRoutes;

// The small window shown while the program starts. Its load centres it, puts its picture on and
// starts the countdown at 10 ms, one less at every tick; the tenth tick shows the backdrop and the
// menu and closes the splash.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent = nullptr);

    void load();
    void tick();
    const QTimer& countdown() const { return m_countdown; }

  private:
    Platform& m_platform;
    ShellRoutes& m_routes;
    QTimer m_countdown;
};
