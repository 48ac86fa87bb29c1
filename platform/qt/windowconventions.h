#pragma once

#include <QObject>

// Holds every window of the program to what its design says of it where the toolkit's window
// flags cannot say it to the window manager. The full-screen stage is the game's one entry in the
// task bar and the window switcher, by which the player comes back to it from another program;
// the small windows that pass before it (the start-up check and the splash) have none. A borderless
// window can be neither moved, resized nor maximised; closing stays, for the game handles it, and
// the stage may be minimised, since its entry brings it back. Installed once on the application,
// it acts on every top-level widget before it is mapped; off the X window system it does nothing.
class WindowConventions : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
