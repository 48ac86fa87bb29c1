/*
 * Supplies uniform values in [0, 1) from a 64-bit Mersenne twister seeded with the current system
 * clock count.
 */
#include "clockseededrandom.h"

#include <chrono>

void ClockSeededRandom::reseedFromClock()
{
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockSeededRandom::next()
{
    return m_uniform(m_engine);
}
