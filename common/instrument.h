/*
 * Lists the instruments and their three families as enumerations, with their counts and indexOf
 * for indexing the per-instrument and per-family arrays.
 */
#pragma once

#include <array>

// The 24 instruments of the board, in the order of the instrument table (grouped by family).
enum class Instrument {
    Piccolo,
    Flute,
    Oboe,
    EnglishHorn,
    Clarinet,
    BassClarinet,
    Bassoon,
    Contrabassoon,
    Horn,
    Trumpet,
    Trombone,
    Tuba,
    Saxophone,
    Harp,
    Piano,
    Violin,
    Viola,
    Cello,
    DoubleBass,
    Xylophone,
    SnareDrum,
    Cymbals,
    Timpani,
    BassDrum,
};

// Must equal the number of Instrument enumerators, because PerInstrument arrays are indexed by
// indexOf.
inline constexpr int InstrumentCount = 24;

enum class Family { Wind, Strings, Percussion };

inline constexpr int FamilyCount = 3;

constexpr int indexOf(Instrument instrument)
{
    return static_cast<int>(instrument);
}
constexpr int indexOf(Family family)
{
    return static_cast<int>(family);
}

template <typename T> using PerInstrument = std::array<T, InstrumentCount>;
template <typename T> using PerFamily = std::array<T, FamilyCount>;
