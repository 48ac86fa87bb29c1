#pragma once

#include <QString>

// Synthesises a recipe of notes into a PCM WAV file: stereo, 44,100 samples a second, 16 bits.
//
// Recipe lines (blank lines and lines starting with # are ignored). The voice settings apply to
// every note after them until changed:
//   data_bytes <n>                       exact size of the sound data, a multiple of 4
//   harmonics <a1> <a2> ...              relative strengths of the partials of the next notes
//   ratios <r1> <r2> ...                 frequency of each partial over the note's (default
//                                        1 2 3 ...; bars and drums have inharmonic ones)
//   decay <seconds>                      time for the next notes to fall to about a third
//   damping <k>                          a partial of ratio r dies 1 + k (r - 1) times faster
//   attack <seconds>                     rise time of the fundamental; upper partials speak later
//   release <seconds>                    fade at the end of each note
//   vibrato <depth> <Hz>                 pitch wobble, a fraction of the frequency, growing in
//   note <start s> <length s> <frequency Hz> <amplitude 0..1> [pan -1..1]
//   echo <delay s> <gain>                the whole mix comes back three times from the other side
bool synthesiseWav(const QString& recipePath, const QString& wavPath);
