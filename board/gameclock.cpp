#include "gameclock.h"

#include "platform/platform.h"

GameClock::GameClock(const MonotonicClock& clock) : m_clock(clock), m_startMs(clock.nowMs()) {}

void GameClock::start()
{
    m_startMs = m_clock.nowMs();
    m_setAside = false;
}

void GameClock::helpPause()
{
    if (m_setAside)
        m_startMs = m_clock.nowMs() - m_setAsideMs;
    else
        m_setAsideMs = elapsedMs();
    m_setAside = !m_setAside;
}

qint64 GameClock::elapsedMs() const
{
    return m_setAside ? m_setAsideMs : m_clock.nowMs() - m_startMs;
}
