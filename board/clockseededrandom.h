#pragma once

#include "randomsource.h"

#include <random>

// The game's random numbers: a Mersenne twister, reseeded from the system clock at every set-up.
class ClockSeededRandom final : public RandomSource {
  public:
    void reseedFromClock() override;
    double next() override;

  private:
    std::mt19937_64 m_engine{};
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};
