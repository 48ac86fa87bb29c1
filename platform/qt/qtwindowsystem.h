#pragma once

#include "platform/windowsystem.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

// The window system through the toolkit and, on X, the window manager's own record of its windows
// (the root window's _NET_CLIENT_LIST_STACKING, _NET_SHOWING_DESKTOP and _NET_ACTIVE_WINDOW).
// Installed on the application, it hears a window minimised or activated, and every change of
// those records; off X it tells no order, no shown desktop, and who has the keys as the toolkit
// knows it.
class QtWindowSystem final : public QObject, public QAbstractNativeEventFilter, public WindowSystem {
    Q_OBJECT
  public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    void setListener(WindowEvents* listener) override;
    void stack(const QList<QWidget*>& bottomToTop, bool giveKeysToTop) override;
    QList<QWidget*> stackingOf(const QList<QWidget*>& windows) const override;
    bool desktopShown() const override;
    KeysHolder keysHolder() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    WindowEvents* m_listener = nullptr;
};
