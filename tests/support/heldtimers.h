#pragma once

#include <QCoreApplication>
#include <QEvent>

// While it lives, no timer of the application fires, though each stays active with its interval:
// a test that steps a timer-driven countdown itself sees only its own steps, even where something
// processes events after a live timer fell due, as happens on a slow or busy machine.
class HeldTimers : public QObject {
  public:
    HeldTimers() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldTimers() override { QCoreApplication::instance()->removeEventFilter(this); }
    HeldTimers(const HeldTimers&) = delete;
    HeldTimers& operator=(const HeldTimers&) = delete;

  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};
