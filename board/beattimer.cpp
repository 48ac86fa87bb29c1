/*
 * Drives the metronome: each wait runs to an absolute deadline on the clock. When that deadline
 * passes, expire emits beat and, unless the handler rescheduled, counts the next wait from the
 * passed deadline.
 */
#include "beattimer.h"

#include "platform/platform.h"

#include <algorithm>

BeatTimer::BeatTimer(const MonotonicClock& clock, int period, QObject* parent)
    : QObject(parent), m_clock(clock), m_period(period)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BeatTimer::expire);
}

void BeatTimer::setPeriod(int milliseconds)
{
    m_period = milliseconds;
    if (!m_running)
        return;
    // Inside a beat the new period counts from that beat's deadline, and the flag keeps expire
    // from scheduling a second time.
    scheduleFrom(m_inBeat ? m_beatDeadlineMs : m_clock.nowMs());
    m_rescheduled = true;
}

void BeatTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running)
        scheduleFrom(m_clock.nowMs());
    else
        m_timer.stop();
}

void BeatTimer::expire()
{
    m_beatDeadlineMs = m_deadlineMs;
    m_inBeat = true;
    m_rescheduled = false;
    Q_EMIT beat();
    m_inBeat = false;
    if (m_running && !m_rescheduled)
        scheduleFrom(m_beatDeadlineMs);
}

void BeatTimer::scheduleFrom(qint64 baseMs)
{
    m_deadlineMs = baseMs + m_period;
    m_timer.start(int(std::max<qint64>(0, m_deadlineMs - m_clock.nowMs())));
}
