#pragma once

#include <array>

// The five games. Tables indexed by game (names, progress files, sentences) follow the enumerator
// order; the menu's order is named below.
enum class GameSet { Percussion, Strings, Wind, Families, All };

inline constexpr int GameSetCount = 5;

inline constexpr std::array<GameSet, GameSetCount> AllGameSets = {
    GameSet::Percussion, GameSet::Strings, GameSet::Wind, GameSet::Families, GameSet::All};

// Left to right on the menu, and the order in which the progress files are read.
inline constexpr std::array<GameSet, GameSetCount> MenuColumnOrder = {
    GameSet::Wind, GameSet::Strings, GameSet::Percussion, GameSet::All, GameSet::Families};

constexpr int indexOf(GameSet set)
{
    return static_cast<int>(set);
}
