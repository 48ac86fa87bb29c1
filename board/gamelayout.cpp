/*
 * Builds, for each game set, the places of the name and family labels and the order in which its
 * pictures get random places. makeLayouts fills an array indexed by indexOf(GameSet). gameLayout
 * builds that array once, as a function-local static, and hands out references to its entries.
 */
#include "gamelayout.h"

#include <array>

namespace {
using I = Instrument;

std::array<GameLayout, GameSetCount> makeLayouts()
{
    // All 24 instruments, in the draw order shared by the All and Families games; this order
    // decides which random values each picture receives.
    const std::vector<Instrument> everyPicture = {
        I::Piano,        I::Viola,   I::Horn,        I::Trumpet,   I::Contrabassoon, I::Xylophone,
        I::SnareDrum,    I::Bassoon, I::Cymbals,     I::Saxophone, I::Tuba,          I::DoubleBass,
        I::BassDrum,     I::Violin,  I::Cello,       I::Timpani,   I::Harp,          I::Trombone,
        I::BassClarinet, I::Oboe,    I::EnglishHorn, I::Clarinet,  I::Flute,         I::Piccolo};

    // Each entry is filled as names, families, pictures; a game with no family labels gives an
    // empty families list.
    std::array<GameLayout, GameSetCount> layouts;
    // Thirteen wind names: the piccolo alone at x 1040, the rest in pairs at x 200 and 2000, in
    // rows 720 twips apart from 2880 to 6480. The picture order is not the label order.
    layouts[indexOf(GameSet::Wind)] = {{{I::Piccolo, {1040, 2160}},
                                        {I::Flute, {200, 2880}},
                                        {I::Oboe, {2000, 2880}},
                                        {I::EnglishHorn, {200, 3600}},
                                        {I::Clarinet, {2000, 3600}},
                                        {I::BassClarinet, {200, 4320}},
                                        {I::Bassoon, {2000, 4320}},
                                        {I::Contrabassoon, {200, 5040}},
                                        {I::Horn, {2000, 5040}},
                                        {I::Trumpet, {200, 5760}},
                                        {I::Trombone, {2000, 5760}},
                                        {I::Tuba, {200, 6480}},
                                        {I::Saxophone, {2000, 6480}}},
                                       {},
                                       {I::Horn, I::Trumpet, I::Contrabassoon, I::Bassoon, I::Saxophone,
                                        I::Tuba, I::Trombone, I::Clarinet, I::Oboe, I::EnglishHorn,
                                        I::BassClarinet, I::Flute, I::Piccolo}};
    // Six string names in one column at x 1040, 840 twips apart from 2280 to 6480.
    layouts[indexOf(GameSet::Strings)] = {{{I::Harp, {1040, 2280}},
                                           {I::Piano, {1040, 3120}},
                                           {I::Violin, {1040, 3960}},
                                           {I::Viola, {1040, 4800}},
                                           {I::Cello, {1040, 5640}},
                                           {I::DoubleBass, {1040, 6480}}},
                                          {},
                                          {I::Harp, I::Piano, I::Viola, I::DoubleBass, I::Violin, I::Cello}};
    // Five percussion names in the same column, 960 twips apart from 2400 to 6240.
    layouts[indexOf(GameSet::Percussion)] = {
        {{I::Xylophone, {1040, 2400}},
         {I::SnareDrum, {1040, 3360}},
         {I::Cymbals, {1040, 4320}},
         {I::Timpani, {1040, 5280}},
         {I::BassDrum, {1040, 6240}}},
        {},
        {I::Cymbals, I::Xylophone, I::SnareDrum, I::BassDrum, I::Timpani}};
    // All 24 names in two columns at x 200 and 2000, in twelve rows 480 twips apart from 1800 to
    // 7080; the list order does not follow the rows.
    layouts[indexOf(GameSet::All)] = {
        {{I::Piccolo, {200, 1800}},      {I::Flute, {2000, 1800}},         {I::Oboe, {200, 2760}},
         {I::EnglishHorn, {2000, 2760}}, {I::Clarinet, {200, 2280}},       {I::BassClarinet, {2000, 2280}},
         {I::Bassoon, {200, 3240}},      {I::Contrabassoon, {2000, 3240}}, {I::Horn, {200, 4200}},
         {I::Trumpet, {2000, 3720}},     {I::Trombone, {2000, 4200}},      {I::Tuba, {200, 4680}},
         {I::Saxophone, {200, 3720}},    {I::Harp, {2000, 4680}},          {I::Piano, {200, 6120}},
         {I::Violin, {200, 5160}},       {I::Viola, {2000, 5160}},         {I::Cello, {200, 5640}},
         {I::DoubleBass, {2000, 5640}},  {I::Xylophone, {2000, 6120}},     {I::SnareDrum, {200, 6600}},
         {I::Cymbals, {2000, 6600}},     {I::Timpani, {200, 7080}},        {I::BassDrum, {2000, 7080}}},
        {},
        everyPicture};
    // No name label moves here; the three family labels stand at x 1040, 1560 twips apart, and
    // every picture is placed.
    layouts[indexOf(GameSet::Families)] = {
        {},
        {{Family::Wind, {1040, 2760}}, {Family::Strings, {1040, 4320}}, {Family::Percussion, {1040, 5880}}},
        everyPicture};
    return layouts;
}
} // namespace

const GameLayout& gameLayout(GameSet game)
{
    // Built on the first call; every later call returns a reference into this same array, which
    // lives until the program ends.
    static const std::array<GameLayout, GameSetCount> layouts = makeLayouts();
    return layouts[indexOf(game)];
}
