/*
 * Measures elapsed time as now minus a start mark on the monotonic clock, and freezes that value
 * while it is set aside.
 */
#include "gameclock.h"

#include "platform/platform.h"

GameClock::GameClock(const MonotonicClock& clock) : m_clock(clock), m_startMs(clock.nowMs()) {}

void GameClock::start()
{
    m_startMs = m_clock.nowMs();
    m_setAside = false;
}

void GameClock::setAside()
{
    if (m_setAside)
        return;
    m_setAsideMs = elapsedMs();
    m_setAside = true;
}

void GameClock::takeBack()
{
    if (!m_setAside)
        return;
    // Moves the start so that counting resumes from the frozen value: with 5000 set aside and now
    // at 9000, the start becomes 4000.
    m_startMs = m_clock.nowMs() - m_setAsideMs;
    m_setAside = false;
}

qint64 GameClock::elapsedMs() const
{
    return m_setAside ? m_setAsideMs : m_clock.nowMs() - m_startMs;
}
