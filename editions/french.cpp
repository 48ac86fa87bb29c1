/*
 * Builds the French edition the same way as the English one, but sets the menu, start-up, won and
 * lost placements field by field here rather than taking the shared English layouts. It lays the
 * parked name labels out with parkedNameGrid instead of a hand-written table. It also gives the
 * won and lost boxes one sentence per game set. frenchEdition keeps the result in a function-local
 * static built at the first call, so every caller reads the same object.
 */
#include "common/palette.h"
#include "edition.h"
#include "sharedlayout.h"

namespace {
Edition makeFrench()
{
    Edition e;
    e.id = EditionId::French;

    e.board.backPlace = {180, 8520, 1575, 375};
    // As in English, the caption under soundOn names the state it would switch to, and soundOff
    // brings a caption alone.
    e.board.soundOn = {"Sans &bruitages", {1800, 8520, 1815, 375}};
    e.board.soundOff = "Avec &bruitages";
    e.board.restart = {"Re&commencer", {3900, 8520, 1455, 375}};
    e.board.help = {"&Aide", {5640, 8520, 1455, 375}};
    e.board.description = {930, 240};
    e.board.points = {930, 825};
    e.board.zero = {915, 825};
    e.board.time = {930, 1275};
    e.board.mascot = {9480, 7650};
    e.board.displayDesignText = "0";

    e.instruments.names = {
        "Le piccolo",     "La flûte traversière",
        "Le hautbois",    "Le cor anglais",
        "La clarinette",  "La clarinette basse",
        "Le basson",      "Le contrebasson",
        "Le cor",         "La trompette",
        "Le trombone",    "Le tuba",
        "Le saxophone",   "La harpe",
        "Le piano",       "Le violon",
        "L'alto",         "Le violoncelle",
        "La contrebasse", "Le xylophone",
        "Le tambour",     "Les cymbales",
        "Les timbales",   "La grosse caisse",
    };
    // The grid spreads the 24 labels over six columns and four rows between the two corners given:
    // steps of (5160 - 840) / 5 = 864 across and (10560 - 9120) / 3 = 480 down, so name 7 (column
    // 1, row 1) parks at {1704, 9600} and name 23 at {5160, 10560}.
    e.instruments.namesParked = parkedNameGrid({840, 9120}, {5160, 10560});
    // The three family labels share one left and their tops step up from 10200 by 480.
    e.instruments.familiesParked = {{{7680, 10200}, {7680, 9720}, {7680, 9240}}};
    e.instruments.familyLabelSize = {1695, 495};
    e.instruments.percussionColour = Palette::Vermilion;

    e.gameNames = {"Les percussions", "Les instruments à cordes", "Les instruments à vent",
                   "Les familles d'instruments", "Les instruments de musique"};

    // No shared menu layout is assigned, so every field the English menu takes from
    // englishMenuLayout is written here, exitFramed and closesBackdropFirst included.
    e.menu.title = "Les instruments de musique";
    e.menu.titlePlace = {1320, 480, 4815, 1095};
    e.menu.titleColour = Palette::Maroon;
    e.menu.heads = {"Les instruments à vent", "Les instruments à cordes", "Les percussions",
                    "Tous les instruments", "Les familles d'instruments"};
    e.menu.headLefts = {480, 2775, 5055, 7350, 9645};
    e.menu.headWidth = 1890;
    // One group of three lefts per game column; a game's three levels share one left.
    e.menu.levelLefts = {
        {{480, 480, 480}, {2760, 2760, 2760}, {5040, 5040, 5040}, {7320, 7320, 7320}, {9600, 9600, 9600}}};
    e.menu.levelWidth = 1935;
    e.menu.levelCaptions = {"Niveau 1", "Niveau 2", "Niveau 3"};
    e.menu.exit = "Quitter";
    e.menu.exitFramed = false;
    e.menu.mascot = {360, 7560};
    e.menu.mascotToolTip = "Aide de Pendulaxo";
    e.menu.closesBackdropFirst = true;

    e.startup.tooSmall = "La résolution minimale pour pouvoir jouer avec Pendulaxo doit être de 800 x 600";
    e.startup.changeResolution = "Veuillez changer la résolution!";
    // Written field by field, like the menu, in place of englishStartupLayout.
    e.startup.inner = {3705, 2655};
    e.startup.ok = {1200, 1920, 1455, 375};
    e.startup.frame = {120, 0, 3495, 2535};
    e.startup.tooSmallPlace = {120, 240, 3135, 975};
    e.startup.changeResolutionPlace = {120, 1320, 3135, 615};

    e.splash.waiting = {"Veuillez patienter pendant le chargement de Pendulaxo", {1560, 240, 2040, 855}};
    e.splash.credit = splashCredit();

    e.won.heading = "Tu as réussi le premier niveau en";
    e.won.box = {4080, 3240, 3855, 2535};
    e.won.headingPlace = {4200, 3480, 3615, 855};
    // The minutes, its word, the seconds and its word share top 4200 and run left to right from
    // 5160 to 6480.
    e.won.minutes = {5160, 4200, 300, 495};
    e.won.minutesWord = {5520, 4200, 615, 495};
    e.won.seconds = {6120, 4200, 300, 495};
    e.won.secondsWord = {6480, 4200, 735, 495};
    e.won.question = {4320, 4680, 3375, 495};
    e.won.yes = {4853, 5213, 975, 375};
    e.won.no = {6173, 5213, 975, 375};
    // An array of exactly GameSetCount sentences; the first three name the same sets, in the same
    // order, as the first three gameNames.
    e.won.gameSentences = std::array<QString, GameSetCount>{
        "Tu as trouvé tous les instruments à percussion en", "Tu as trouvé tous les instruments à cordes en",
        "Tu as trouvé tous les instruments à vent en", "Tu as trouvé tous les instruments en",
        "Tu as trouvé tous les instruments en"};

    e.lost.message = "Le premier niveau n'a pas été atteint";
    e.lost.box = {4200, 3180, 3615, 2535};
    e.lost.messagePlace = {4313, 3533, 3375, 855};
    e.lost.messageColour = Palette::Rosewood;
    e.lost.question = {4320, 4560, 3375, 495};
    e.lost.yes = {4853, 5160, 975, 375};
    e.lost.no = {6173, 5160, 975, 375};
    // Built the same way as won.gameSentences, one sentence per game set.
    e.lost.gameSentences = std::array<QString, GameSetCount>{
        "Tu n'as pas trouvé tous les instruments à percussion",
        "Tu n'as pas trouvé tous les instruments à cordes", "Tu n'as pas trouvé tous les instruments à vent",
        "Tu n'as pas trouvé tous les instruments", "Tu n'as pas trouvé tous les instruments"};

    e.back = "Retour";
    e.question = "Veux-tu recommencer?";
    e.yes = "Oui";
    e.no = "Non";
    e.minutesWord = "min";
    e.secondsWord = "s";

    e.help.title = {"Les instruments de musique", {3653, 600, 4695, 1215}};
    e.help.titleColour = Palette::DarkMaroon;
    // Five paragraphs, each with its own place; the tops grow from 2640 to 6000.
    e.help.paragraphs = {
        {"Des noms d'instruments apparaissent à gauche de l'écran. Les images des instruments sont affichées "
         "du côté droit. Le but est de les réunir en déplaçant le nom d'un instrument sur son image.",
         {1800, 2640, 8415, 855}},
        {"Si le nom correspond à l'image, un son se fait entendre pendant que Pendulaxo les fait disparaître. "
         "Aucun son n'est entendu si le nom ne correspond pas à l'image.",
         {1800, 3600, 8415, 615}},
        {"Le compteur de Pendulaxo varie suivant le jeu et le niveau  (plus le niveau est facile, plus le "
         "nombre de points est élevé au commencement du jeu).",
         {1800, 4320, 8415, 615}},
        {"A chaque battement de Pendulaxo, le compteur perd 1 point. Si un nom est posé sur une image qui ne "
         "lui correspond pas, le compteur perd 20 points. Les jeux sont réussis si les noms et les images ont "
         "été réunis avant que le compteur ne soit à 0.",
         {1800, 5040, 8415, 855}},
        {"Le chronomètre permet de connaître le temps mis pour réussir le jeu.", {1800, 6000, 8415, 375}},
    };
    e.help.box = {1680, 2400, 8655, 4215};
    e.help.backPlace = {0, 8640, 975, 375};
    e.help.backColour = Palette::DarkMaroon;
    e.help.smallLines = {{versionLine(), {2160, 8760, 7095, 255}}};
    e.help.smallLinesColour = Palette::DarkMaroon;
    e.help.link = {9720, 8640, 2295, 375};
    e.help.linkColour = Palette::DarkMaroon;

    e.noBrowserMessage = "Le navigateur ne peut pas être trouvé. Veuillez le lancer depuis le menu Démarrer!";
    e.noBrowserTitle = "Erreur!";
    // Each edition names its own folder here; this one differs from the English "Level".
    e.progressFolder = "niveaux";
    return e;
}
} // namespace

const Edition& frenchEdition()
{
    // Constructed once, at the first call, like englishEdition's object.
    static const Edition edition = makeFrench();
    return edition;
}
