#pragma once

#include <QString>

// One beat of the metronome, whose period is the score: points = period - 40.
enum class MascotPose { Left, Right };

struct BeatStep {
    // A beat that finds the period at 40 or less ends the game; nothing else changes then.
    bool lost = false;
    MascotPose pose = MascotPose::Right;
    bool nextPhase = false;
    int nextPeriod = 0;
    QString pointsText;
};

BeatStep beatStep(int period, bool mascotPhase);
