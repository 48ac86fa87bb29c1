/*
 * Fills one Edition field by field with the Dutch texts and the places in twips where this
 * edition's layout differs. The menu, startup, won and lost designs start from shared layout
 * functions and then take Dutch texts. dutchEdition builds it once and hands out the same object
 * on every call.
 */
#include "common/palette.h"
#include "edition.h"
#include "sharedlayout.h"

namespace {
Edition makeDutch()
{
    Edition e;
    e.id = EditionId::Dutch;

    // Places read left, top, width, height in twips; 1575 twips is 105 pixels at 15 twips per
    // pixel.
    e.board.backPlace = {240, 8520, 1575, 375};
    e.board.soundOn = {"Zonder geluidseffecten", {1740, 8520, 2415, 375}};
    // Spelt with a k, unlike the "on" caption; the switch compares both exactly.
    e.board.soundOff = "Met geluidseffekten";
    e.board.restart = {"Opnieuw beginnen", {4320, 8520, 2055, 375}};
    e.board.help = {"Help", {6360, 8520, 1455, 375}};
    e.board.description = {1050, 165};
    e.board.points = {1050, 750};
    // The zero stands 15 twips, one pixel, left of the points display.
    e.board.zero = {1035, 750};
    e.board.time = {1050, 1200};
    e.board.mascot = {9360, 7680};
    e.board.displayDesignText = "";

    // Paired with Instrument by position, so the 24 entries keep the enumerators' order.
    e.instruments.names = {
        "De piccolo",     "De dwarsfluit",  "De hobo",    "De althobo", "De klarinet", "De basklarinet",
        "De fagot",       "De contrafagot", "De hoorn",   "De trompet", "De trombone", "De tuba",
        "De saxofoon",    "De harp",        "De piano",   "De viool",   "De altviool", "De cello",
        "De contrabas",   "De xylofoon",    "De trommel", "De bekkens", "De pauken",
        " De grote trom", // the leading blank belongs to the caption
    };
    e.instruments.namesParked = parkedNameGrid({240, 9360}, {4920, 10080});
    // In Family order: wind, strings, percussion. Every top here lies beyond the 9000-twip window
    // height, so a label put there in a full-size window is outside it, where CaptionLabel starts
    // no drag.
    e.instruments.familiesParked = {{{6720, 9720}, {6960, 10080}, {6480, 9360}}};
    e.instruments.familyLabelSize = {2055, 375};
    e.instruments.percussionColour = Palette::Red;

    // In GameSet order; the strings, wind and percussion names also caption the family labels.
    e.gameNames = {"De slaginstrumenten", "De snaarinstrumenten", "De blaasinstrumenten",
                   "De instrumenten per familie", "Alle instrumenten"};

    e.menu = englishMenuLayout();
    e.menu.title = "De Muziekinstrumenten";
    // In menu column order, unlike gameNames; the extra blanks are part of the drawn captions.
    e.menu.heads = {"De blaasinstrumenten ", "De snaarinstrumenten", " De  slaginstrumenten",
                    "    Alle    instrumenten", " De instrumenten  per familie"};
    // Columns step by 2280 twips (152 pixels), and each head is 2175 wide, which leaves a 105-twip
    // gap.
    e.menu.headLefts = {356, 2636, 4916, 7196, 9476};
    e.menu.headWidth = 2175;
    // One left per level in each column; 349 rounds to 23 pixels where 356 gives 24, so the first
    // column's third level sits one pixel further left.
    e.menu.levelLefts = {
        {{356, 356, 349}, {2629, 2629, 2629}, {4909, 4909, 4909}, {7189, 7189, 7189}, {9469, 9469, 9469}}};
    e.menu.levelWidth = 2175;
    e.menu.levelCaptions = {"Niveau 1", "Niveau 2", "Niveau 3"};
    e.menu.exit = "Exit";
    e.menu.mascotToolTip = "Help";

    e.startup = englishStartupLayout();
    e.startup.tooSmall = "De minimale resolutie moet zijn: 800 x 600";
    e.startup.changeResolution = "Verander uw resolutie a.u.b!";

    e.splash.waiting = {"Even geduld a.u.b, Pendulaxo start op", {1560, 360, 2040, 855}};
    e.splash.credit = splashCredit();

    e.won = englishWonLayout();
    e.won.heading = "Dit niveau is met succes afgesloten in";
    e.lost = englishLostLayout();
    e.lost.message = "Game over !";

    e.back = "Terug";
    e.question = "Wil je opnieuw beginnen?";
    e.yes = "Ja";
    e.no = "Nee";
    e.minutesWord = "min";
    e.secondsWord = "s";

    e.help.title = {"De Muziekinstrumenten", {1200, 360, 4335, 975}};
    e.help.titleColour = Palette::Maroon;
    e.help.paragraphs = {
        {"De namen van de instrumenten verschijnen aan de linker kant van het beeldscherm. De afbeeldingen "
         "van deze instrumenten worden getoond aan de rechter kant. Het doel is om de naam te verplaatsen "
         "naar het plaatje dat erbij hoort.",
         {1800, 2633, 8415, 975}},
        {"Als de naam bij het plaatje past hoor je een geluid en Pendulaxo verwijdert ze. Je hoort geen "
         "geluid als de naam niet bij het plaatje past.",
         {1800, 3593, 8415, 615}},
        {"Bij elke tik van Pendulaxo gaat de teller 1 punt naar beneden. Als je een naam op een verkeerd "
         "plaatje zet verlies je 20 punten. Je hebt de spelletjes goed afgerond als je de namen en de "
         "plaatjes bij elkaar hebt gezocht voor de teller op 0 staat.",
         {1800, 4313, 8415, 855}},
        {"Alle 5 beschikbare spelletjes hebben 3 moeilijkheidsniveaus (de instrumenten zijn hetzelfde, maar "
         "tijd om ze te herkennen wordt korter) Je kunt pas doorgaan als je de vorige niveaus hebt afgerond.",
         {1800, 5393, 8415, 855}},
    };
    // The box reaches 120 twips (8 pixels) past the paragraphs on both sides: 1680 + 120 = 1800
    // and 10335 - 120 = 10215.
    e.help.box = {1680, 2513, 8655, 3975};
    e.help.backPlace = {0, 8640, 975, 375};
    e.help.backColour = Palette::Maroon;
    e.help.smallLines = {
        {versionLine(), {10080, 6960, 1575, 1095}},
        {QStringLiteral("Nederlandse vertaling: het Tuttiva-team"), {10080, 8040, 1575, 495}},
    };
    e.help.smallLinesColour = Palette::Maroon;
    e.help.link = {9720, 8640, 2295, 375};
    e.help.linkColour = Palette::Maroon;

    e.noBrowserMessage = "The navigator can not be found. Please launch it since the Start menu !";
    e.noBrowserTitle = "Error!";
    e.progressFolder = "Level";
    return e;
}
} // namespace

// C++ initialises the function-local static once, on the first call, even when threads race for
// it.
const Edition& dutchEdition()
{
    static const Edition edition = makeDutch();
    return edition;
}
