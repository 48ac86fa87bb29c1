#pragma once

#include "common/gameset.h"
#include "common/geometry.h"
#include "common/instrument.h"

#include <utility>
#include <vector>

// What one game brings onto the board: the labels it moves into the column left of the board
// area (the same places in every edition), and its pictures in the order their places are drawn.
struct GameLayout {
    std::vector<std::pair<Instrument, TwipsPoint>> names;
    std::vector<std::pair<Family, TwipsPoint>> families;
    std::vector<Instrument> pictures;
};

const GameLayout& gameLayout(GameSet game);
