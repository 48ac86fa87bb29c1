#pragma once

#include <QList>

class QWidget;

// Hears what the window system does to the program's windows on its own: a window manager that
// minimises, restacks or activates one of them, shows the desktop in their place, or leaves no
// window with the keys.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    // Something of that kind happened; the listener looks at the windows again.
    virtual void windowsDisturbed() = 0;
};

// The program's windows as the window system holds them. It reports and carries out; which window
// lies where is the program's to decide.
class WindowSystem {
  public:
    // Who has the keys, as the window manager tells.
    enum class KeysHolder { Program, OtherProgram, Nobody };

    virtual ~WindowSystem() = default;
    virtual void setListener(WindowEvents* listener) = 0;
    // Shows each window again where it is minimised and stacks them in this order, the first at the
    // bottom; the last one is given the keys when asked.
    virtual void stack(const QList<QWidget*>& bottomToTop, bool giveKeysToTop) = 0;
    // The given windows in the order in which the window manager stacks them now, bottom first,
    // leaving out those it does not list; as given where no order can be told.
    virtual QList<QWidget*> stackingOf(const QList<QWidget*>& windows) const = 0;
    // The window manager shows the desktop in place of the windows.
    virtual bool desktopShown() const = 0;
    virtual KeysHolder keysHolder() const = 0;
};
