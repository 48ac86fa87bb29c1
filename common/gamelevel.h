/*
 * Names the three difficulty levels and converts them to and from their numbers 1 to 3; a number
 * outside that range gives no level.
 */
#pragma once

#include <array>
#include <optional>

enum class GameLevel { Easy = 1, Medium = 2, Hard = 3 };

inline constexpr std::array<GameLevel, 3> AllGameLevels = {GameLevel::Easy, GameLevel::Medium,
                                                           GameLevel::Hard};

constexpr int levelNumber(GameLevel level)
{
    return static_cast<int>(level);
}

constexpr std::optional<GameLevel> gameLevelFromNumber(int number)
{
    if (number >= 1 && number <= 3)
        return static_cast<GameLevel>(number);
    return std::nullopt;
}
