#pragma once

#include <QObject>

// Holds every window of the program to what its design says of it where the toolkit's window
// flags cannot say it to the window manager: no window has a button in a taskbar or a place in a
// pager, a window that never takes the keys is never offered them, and a borderless window can be
// neither moved, resized, minimised nor maximised (closing stays, for the game handles it).
// Installed once on the application, it acts on every top-level widget before it is mapped; off
// the X window system it does nothing.
class WindowConventions : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
