/*
 * Builds the English edition: one Edition filled with every caption, help text, colour and twips
 * placement that the board, the instrument labels, the menu, the start-up check, the splash, the
 * won and lost boxes and the help page read. The menu, start-up, won and lost parts start from the
 * shared English layouts, and only their texts are set here afterwards. englishEdition builds it
 * at the first call into a function-local static and hands every caller a reference to that one
 * object.
 */
#include "common/palette.h"
#include "edition.h"
#include "sharedlayout.h"

namespace {
Edition makeEnglish()
{
    Edition e;
    e.id = EditionId::English;

    e.board.backPlace = {240, 8520, 1575, 375};
    // The caption kept with soundOn names the other state ("Without"), and soundOff holds a
    // caption alone, with no place of its own; the '&' before a letter is Qt's mnemonic marker.
    e.board.soundOn = {"Without &sound effects", {1860, 8520, 2175, 375}};
    e.board.soundOff = "With &sound effects";
    e.board.restart = {"&Restart", {4320, 8520, 1455, 375}};
    e.board.help = {"&Help", {5760, 8520, 1455, 375}};
    e.board.description = {1050, 165};
    e.board.points = {1050, 750};
    // zero lies 15 twips, one design pixel, left of points on the same top.
    e.board.zero = {1035, 750};
    e.board.time = {1050, 1200};
    e.board.mascot = {9360, 7680};
    e.board.displayDesignText = "";

    e.instruments.names = {
        "The piccolo",       "The concert flute", "The oboe",          "The english horn", "The clarinet",
        "The bass clarinet", "The bassoon",       "The contrabassoon", "The horn",         "The trumpet",
        "The trombone",      "The tuba",          "The saxophone",     "The harp",         "The piano",
        "The violin",        "The viola",         "The cello",         "The double bass",  "The xylophone",
        "The drum",          "The cymbals",       "The timpani",       "The bass drum",
    };
    // Entry i parks name i of the list above, so both must keep the same order with one entry per
    // instrument; each place is a left then a top, in twips.
    e.instruments.namesParked = {{
        {3240, 9240},  {1920, 9600},  {3240, 9600}, {1800, 9840},  {720, 9480},   {1920, 10320},
        {3240, 9960},  {720, 10560},  {1920, 9960}, {720, 10200},  {720, 9840},   {3240, 10320},
        {1920, 10680}, {4080, 10680}, {720, 9480},  {2040, 10680}, {2400, 10200}, {5640, 9840},
        {4080, 10200}, {4800, 9720},  {1800, 9840}, {4800, 9240},  {5760, 10200}, {5760, 10680},
    }};
    e.instruments.familiesParked = {{{7440, 10320}, {7440, 9720}, {7440, 9240}}};
    e.instruments.familyLabelSize = {2055, 375};
    e.instruments.percussionColour = Palette::Red;

    e.gameNames = {"Percussion instruments", "Stringed instruments", "Wind instruments",
                   "Families of instruments", "All the instruments"};

    // The whole MenuDesign is assigned first, so the texts must be set after it or they would be
    // overwritten; the same order holds for startup, won and lost below.
    e.menu = englishMenuLayout();
    e.menu.title = "Musical Instruments";
    // The heads list the games in another order than gameNames above.
    e.menu.heads = {" Wind  instruments", "Stringed instruments", "Percussion instruments",
                    "All the instruments", "Families of instruments"};
    e.menu.levelCaptions = {"Level 1", "Level 2", "Level 3"};
    e.menu.exit = "Exit";
    e.menu.mascotToolTip = "Help";

    e.startup = englishStartupLayout();
    e.startup.tooSmall = "Minimal resolution must be 800 x 600";
    e.startup.changeResolution = "Please change your resolution!";

    e.splash.waiting = {"Please wait while Pendulaxo's load", {1560, 360, 2040, 855}};
    e.splash.credit = splashCredit();

    e.won = englishWonLayout();
    e.won.heading = "This level was made a success in";
    e.lost = englishLostLayout();
    e.lost.message = "Game over !";

    e.back = "Back";
    e.question = "Do you want to restart ?";
    e.yes = "Yes";
    e.no = "No";
    e.minutesWord = "min";
    e.secondsWord = "s";

    e.help.title = {"Musical Instruments", {1200, 360, 4335, 975}};
    e.help.titleColour = Palette::Maroon;
    // Each paragraph carries its own place, the tops growing from one paragraph to the next.
    e.help.paragraphs = {
        {"Names of instruments appear to the left of the screen. The images of these instruments are shown on "
         "the right-hand side. Purpose is to move the name to its corresponding image.",
         {1793, 2633, 8415, 855}},
        {"If the name corresponds to the image, a sound is listened while Pendulaxo removes them. No sound is "
         "heard if the name does not correspond to the image.",
         {1800, 3360, 8415, 615}},
        {"Every time Pendulaxo makes a beating, the counter loses 1 point. If a name is put on an image which "
         "does not correspond to him, the counter loses 20 points. Games are made a success if the names and "
         "their images were joined before the counter is equal to 0.",
         {1800, 4080, 8415, 855}},
        {"Each of the five available games has three difficulty levels (instruments are the same, but the "
         "time allowed to recognize them decreases). You can advance only after completing the previous "
         "levels.",
         {1793, 5033, 8415, 855}},
        {"The timer allows to know time put to make a success of this game.", {1793, 5993, 8415, 375}},
    };
    e.help.box = {1673, 2393, 8655, 4215};
    e.help.backPlace = {0, 8640, 975, 255};
    e.help.backColour = Palette::DarkMaroon;
    e.help.smallLines = {{versionLine(), {2213, 8760, 7575, 255}}};
    e.help.smallLinesColour = Palette::Maroon;
    e.help.link = {9720, 8640, 2295, 375};
    e.help.linkColour = Palette::Maroon;

    e.noBrowserMessage = "The navigator can not be found. Please launch it since the Start menu !";
    e.noBrowserTitle = "Error!";
    e.progressFolder = "Level";
    return e;
}
} // namespace

const Edition& englishEdition()
{
    // Built at the first call only, with the initialisation of a function-local static that C++
    // makes thread-safe; later calls return the same object.
    static const Edition edition = makeEnglish();
    return edition;
}
