#pragma once

#include "common/gameset.h"
#include "common/geometry.h"
#include "common/instrument.h"

#include <utility>
#include <vector>

class RandomSource;

// The random place of one picture on the board area: a Left, then (for all but the piano and the
// double bass, which always stand at the top) a Top, each from the next random value.
TwipsPoint drawPlace(Instrument instrument, RandomSource& random);

// A game's pictures placed anew: the source is reseeded, then the places are drawn in the game's
// picture order, one picture's values before the next.
std::vector<std::pair<Instrument, TwipsPoint>> drawGamePlaces(GameSet game, RandomSource& random);
