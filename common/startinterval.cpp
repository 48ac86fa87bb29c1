#include "startinterval.h"

namespace {
// Rows in GameSet order: percussion, strings, wind, families, all the instruments.
constexpr std::array<std::array<int, 3>, GameSetCount> Intervals = {{
    {541, 341, 141},
    {541, 341, 141},
    {841, 541, 291},
    {841, 541, 291},
    {1041, 741, 341},
}};
} // namespace

int startInterval(GameSet set, GameLevel level)
{
    return Intervals[indexOf(set)][levelNumber(level) - 1];
}
