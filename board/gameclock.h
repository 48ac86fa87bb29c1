#pragma once

#include <QtGlobal>

class MonotonicClock;

// The board's elapsed-time clock, counted on the platform's monotonic clock. While the help is up
// the elapsed time is set aside, and taken back when the help goes, so that the time spent in the
// help is not counted, whenever the help is opened or closed. Setting aside twice, or taking back
// what was not set aside, changes nothing.
class GameClock {
  public:
    explicit GameClock(const MonotonicClock& clock);

    void start();
    void setAside();
    void takeBack();
    qint64 elapsedMs() const;

  private:
    const MonotonicClock& m_clock;
    qint64 m_startMs = 0;
    bool m_setAside = false;
    qint64 m_setAsideMs = 0;
};
