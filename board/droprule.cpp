/*
 * Judges a dropped caption and shortens the beat period after a wrong drop.
 */
#include "droprule.h"

#include <algorithm>

DropOutcome judgeDrop(const QString& dropped, const QString& nameCaption, const QString& familyCaption)
{
    // The name is tested before the family, so a caption equal to both counts as the name.
    if (dropped == nameCaption)
        return DropOutcome::RightName;
    if (dropped == familyCaption)
        return DropOutcome::RightFamily;
    return DropOutcome::Wrong;
}

int periodAfterWrongDrop(int period)
{
    constexpr int WrongDropCost = 20;
    constexpr int ShortestPeriod = 1;
    // Example: 1041 gives 1021; 15 gives 1, not -5.
    return std::max(period - WrongDropCost, ShortestPeriod);
}
