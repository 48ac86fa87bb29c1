#pragma once

#include <QTimer>
#include <QWidget>

class WindowHub;

// The small window shown while the program starts. Constructing it is its load (centred, its
// picture); its countdown starts at 10 ms and is one less at every tick, and the tenth tick shows
// the backdrop and the menu and closes the splash.
class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SplashWindow(WindowHub& hub, QWidget* parent = nullptr);

    void tick();
    const QTimer& countdown() const { return m_countdown; }

  private:
    WindowHub& m_hub;
    QTimer m_countdown;
};
