/*
 * Draws random board places for pictures from the instrument table's ranges, with the source
 * reseeded once per game before any value is drawn.
 */
#include "placement.h"

#include "gamelayout.h"
#include "instrumenttable.h"
#include "randomsource.h"

#include <cmath>

namespace {
int drawOffset(int range, RandomSource& random)
{
    // An r in [0, 1) gives 0 to range - 1: r = 0.5 with range 5520 gives 2760.
    return int(std::floor(random.next() * range));
}
} // namespace

TwipsPoint drawPlace(Instrument instrument, RandomSource& random)
{
    const InstrumentRow& row = instrumentRow(instrument);
    TwipsPoint place{PlacementOrigin.left + drawOffset(row.rangeWidth, random), PlacementOrigin.top};
    if (row.rangeHeight)
        place.top += drawOffset(*row.rangeHeight, random);
    return place;
}

std::vector<std::pair<Instrument, TwipsPoint>> drawGamePlaces(GameSet game, RandomSource& random)
{
    // Reseeded once per game, not per picture, so all the draws of one set-up come from a single
    // sequence.
    random.reseedFromClock();
    std::vector<std::pair<Instrument, TwipsPoint>> places;
    for (Instrument instrument : gameLayout(game).pictures)
        places.emplace_back(instrument, drawPlace(instrument, random));
    return places;
}
