#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop, so that a program stopped
// from outside still closes its windows through their normal path (the menu's unload shows the
// taskbar again). The handler only writes one byte into a pipe; everything else happens later,
// on the user-interface thread. One watcher per program.
class QuitSignalWatcher : public QObject {
    Q_OBJECT
  public:
    explicit QuitSignalWatcher(QObject* parent = nullptr);
    ~QuitSignalWatcher() override;

  Q_SIGNALS:
    void quitRequested();

  private:
    void drain();

    QSocketNotifier* m_notifier = nullptr;
};
