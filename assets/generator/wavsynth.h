#pragma once

#include <QString>

// Synthesises a recipe of notes into a PCM WAV file: stereo, 44,100 samples a second, 16 bits.
//
// Recipe lines (blank lines and lines starting with # are ignored):
//   data_bytes <n>                       exact size of the sound data, a multiple of 4
//   harmonics <a1> <a2> ...              relative strengths of the partials of the next notes
//   decay <seconds>                      time for the next notes to fall to about a third
//   note <start s> <length s> <frequency Hz> <amplitude 0..1> [pan -1..1]
bool synthesiseWav(const QString& recipePath, const QString& wavPath);
