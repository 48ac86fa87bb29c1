#pragma once

#include <QObject>
#include <QTimer>

class MonotonicClock;

// The metronome's timer. Each wait is computed from a deadline on the monotonic clock, so a game
// lasts the sum of its periods however late each beat is handled. Writing the period, or switching
// the timer on, starts a full wait from now; writing it from inside a beat counts the new period
// from that beat's deadline instead.
class BeatTimer : public QObject {
    Q_OBJECT
  public:
    BeatTimer(const MonotonicClock& clock, int period, QObject* parent = nullptr);

    int period() const { return m_period; }
    void setPeriod(int milliseconds);
    bool running() const { return m_running; }
    void setRunning(bool running);
    // The wait now scheduled, in milliseconds.
    int scheduledWaitMs() const { return m_timer.interval(); }

    // The end of a wait: one beat. Public so that the tests can step time themselves.
    void expire();

  Q_SIGNALS:
    void beat();

  private:
    void scheduleFrom(qint64 baseMs);

    const MonotonicClock& m_clock;
    QTimer m_timer;
    int m_period = 0;
    bool m_running = false;
    qint64 m_deadlineMs = 0;
    bool m_inBeat = false;
    qint64 m_beatDeadlineMs = 0;
    bool m_rescheduled = false;
};
