#pragma once

#include <QtGlobal>

class MonotonicClock;

// The board's elapsed-time clock, counted on the platform's monotonic clock. The help pause is a
// switch: the first press sets the elapsed time aside, the second takes it back, so that the time
// spent in the help is not counted, whenever the help is opened or closed.
class GameClock {
  public:
    explicit GameClock(const MonotonicClock& clock);

    void start();
    void helpPause();
    qint64 elapsedMs() const;

  private:
    const MonotonicClock& m_clock;
    qint64 m_startMs = 0;
    bool m_setAside = false;
    qint64 m_setAsideMs = 0;
};
