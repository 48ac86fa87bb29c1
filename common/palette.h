#pragma once

#include "common/geometry.h"

// The designs' colours, 0x00BBGGRR, each named once.
namespace Palette {
inline constexpr BgrColour Black = 0x00000000;
inline constexpr BgrColour White = 0x00FFFFFF;
// The boxes, the board area, the name labels and the menu's level labels.
inline constexpr BgrColour Peach = 0x00C0E0FF;
inline constexpr BgrColour Apricot = 0x0080C0FF;
inline constexpr BgrColour Red = 0x000000C0;
inline constexpr BgrColour Vermilion = 0x000040C0;
inline constexpr BgrColour Brown = 0x00004080;
inline constexpr BgrColour DarkMaroon = 0x00000040;
inline constexpr BgrColour Maroon = 0x00000080;
inline constexpr BgrColour Rosewood = 0x00404080;
inline constexpr BgrColour Blue = 0x00FF0000;
inline constexpr BgrColour Grey = 0x00808080;
} // namespace Palette
