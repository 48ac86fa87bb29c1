/*
 * A period of 40 or less loses, changing nothing. Otherwise the pose swings, the period drops by
 * one and the points show it less 40: 100 gives 59.
 */
#include "beatstep.h"

BeatStep beatStep(int period, bool mascotPhase)
{
    constexpr int LosingPeriod = 40;
    BeatStep step;
    if (period <= LosingPeriod) {
        step.lost = true;
        step.nextPhase = mascotPhase;
        step.nextPeriod = period;
        step.pointsText = QStringLiteral("0");
        return step;
    }
    step.pose = mascotPhase ? MascotPose::Right : MascotPose::Left;
    step.nextPhase = !mascotPhase;
    step.nextPeriod = period - 1;
    step.pointsText = QString::number(step.nextPeriod - LosingPeriod);
    return step;
}
