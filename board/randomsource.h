#pragma once

// The set-ups' random numbers, uniform in [0, 1). Reseeded from the system clock at every set-up;
// the tests give their own values.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double next() = 0;
};
