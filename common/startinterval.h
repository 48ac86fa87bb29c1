#pragma once

#include "gamelevel.h"
#include "gameset.h"

// The beat period in milliseconds that a game starts with; the menu, the board's restart and the
// outcome screens all read this one table.
int startInterval(GameSet set, GameLevel level);
