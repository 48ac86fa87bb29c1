#pragma once

#include <QString>

// The judgement of a label dropped on a picture. Captions are compared whole and exactly: case,
// accents, blanks and punctuation all count, nothing is trimmed.
enum class DropOutcome {
    RightName,   // the picture's own name: name label and picture leave the board
    RightFamily, // the picture's family: the picture leaves, the family label stays
    Wrong,       // anything else: twenty points off
};

DropOutcome judgeDrop(const QString& dropped, const QString& nameCaption, const QString& familyCaption);

// The beat period after a wrong drop: twenty less, but never under 1 ms, since a zero wait would
// fire without end; the next beat then finds 40 or less and the game is lost as it should be.
int periodAfterWrongDrop(int period);
