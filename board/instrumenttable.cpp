/*
 * Holds one fixed row per instrument, built once on the first lookup and read by
 * indexOf(Instrument). The table is a positional array, so its rows must stay in the order of the
 * Instrument enumeration.
 */
#include "instrumenttable.h"

namespace {
using F = Family;

PerInstrument<InstrumentRow> makeTable()
{
    // In the order of Instrument: picture, family, size in twips, photograph, rank, W, H.
    return {{
        {"piccolo", F::Wind, {2310, 585}, {152, 37}, 2, 5520, 6840},
        {"flute", F::Wind, {3360, 555}, {222, 35}, 5, 4440, 6840},
        {"hautbois", F::Wind, {615, 3105}, {39, 205}, 1, 7200, 4320},
        {"cor_anglais", F::Wind, {660, 3885}, {42, 257}, 9, 7080, 3480},
        {"clarinette", F::Wind, {630, 3150}, {40, 208}, 8, 7080, 4200},
        {"clarinette_basse", F::Wind, {1920, 4020}, {126, 266}, 13, 5880, 3360},
        {"basson", F::Wind, {1245, 4995}, {81, 331}, 14, 6480, 2400},
        {"ct_basson", F::Wind, {1230, 5295}, {80, 351}, 15, 6600, 2160},
        {"cor", F::Wind, {1980, 2085}, {130, 137}, 7, 5760, 5280},
        {"trompette", F::Wind, {2835, 1095}, {187, 71}, 4, 4920, 6240},
        {"trombone", F::Wind, {5700, 1830}, {378, 120}, 16, 2040, 5520},
        {"tuba", F::Wind, {3300, 4890}, {218, 324}, 18, 4440, 2520},
        {"saxophone", F::Wind, {1755, 2985}, {115, 197}, 11, 6000, 4440},
        {"harpe", F::Strings, {3345, 6945}, {221, 461}, 22, 4440, 480},
        {"piano", F::Strings, {6435, 7440}, {427, 494}, 24, 1320, std::nullopt},
        {"violon", F::Strings, {1170, 2610}, {76, 172}, 3, 6600, 4800},
        {"alto", F::Strings, {1290, 2970}, {84, 196}, 10, 6480, 4440},
        {"violoncelle", F::Strings, {2265, 5910}, {149, 392}, 17, 5520, 1440},
        {"contrebasse", F::Strings, {3180, 7395}, {210, 491}, 21, 4560, std::nullopt},
        {"tambourin", F::Percussion, {6525, 5880}, {433, 390}, 23, 1200, 1560},
        {"cclaire", F::Percussion, {1920, 1920}, {126, 126}, 6, 5880, 5520},
        {"cymbales", F::Percussion, {2925, 1920}, {193, 126}, 12, 4800, 5520},
        {"timbales", F::Percussion, {5160, 5220}, {342, 346}, 20, 2640, 2280},
        {"gcaisse", F::Percussion, {2445, 3510}, {161, 232}, 19, 5280, 3840},
    }};
}
} // namespace

const InstrumentRow& instrumentRow(Instrument instrument)
{
    // Built on the first call; later calls read the same table.
    static const PerInstrument<InstrumentRow> table = makeTable();
    return table[indexOf(instrument)];
}
