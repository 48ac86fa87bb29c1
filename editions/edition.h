#pragma once

#include "common/gameset.h"
#include "common/geometry.h"
#include "common/instrument.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// One language edition: every text the player sees and every caption the rules compare, plus the
// places and looks in which the editions differ. The three editions share everything else.

enum class EditionId { French, English, Dutch };

constexpr GameSet familyGame(Family family)
{
    constexpr std::array<GameSet, FamilyCount> Games = {GameSet::Wind, GameSet::Strings, GameSet::Percussion};
    return Games[indexOf(family)];
}

struct PlacedText {
    QString text;
    TwipsRect place;
};

struct BoardDesign {
    // Bottom row of label buttons; soundOn is the design caption of the sound-effects switch.
    TwipsRect backPlace;
    PlacedText soundOn;
    QString soundOff;
    PlacedText restart;
    PlacedText help;
    TwipsPoint description;
    // The game's name before a set-up writes it, never seen; the same in every edition.
    QString descriptionDesignText = QStringLiteral("Les instruments de musique");
    TwipsPoint points;
    TwipsPoint zero;
    TwipsPoint time;
    TwipsPoint mascot;
    // What the points and time displays show before the first beat and tick.
    QString displayDesignText;
};

struct InstrumentLabels {
    PerInstrument<QString> names;
    PerInstrument<TwipsPoint> namesParked;
    PerFamily<TwipsPoint> familiesParked;
    TwipsSize familyLabelSize;
    BgrColour percussionColour = 0;
};

struct MenuDesign {
    QString title;
    TwipsRect titlePlace;
    BgrColour titleColour = 0;
    // Columns left to right: wind, strings, percussion, all the instruments, families.
    std::array<QString, GameSetCount> heads;
    std::array<int, GameSetCount> headLefts{};
    int headWidth = 0;
    std::array<std::array<int, 3>, GameSetCount> levelLefts{};
    int levelWidth = 0;
    std::array<QString, 3> levelCaptions;
    QString exit;
    // The French "Quitter" has neither border nor background.
    bool exitFramed = true;
    TwipsPoint mascot;
    QString mascotToolTip;
    // The French menu closes the backdrop before itself; the others after.
    bool closesBackdropFirst = false;
};

struct StartupDialogDesign {
    // The caption and the button read the same in every edition.
    QString caption = QStringLiteral("Pendulaxo");
    QString okCaption = QStringLiteral("Ok!");
    QString tooSmall;
    QString changeResolution;
    TwipsSize inner;
    TwipsRect ok;
    TwipsRect frame;
    TwipsRect tooSmallPlace;
    TwipsRect changeResolutionPlace;
};

struct SplashDesign {
    PlacedText waiting;
    QString credit;
};

struct WonDesign {
    QString heading;
    TwipsRect box;
    TwipsRect headingPlace;
    TwipsRect minutes;
    TwipsRect minutesWord;
    TwipsRect seconds;
    TwipsRect secondsWord;
    TwipsRect question;
    TwipsRect yes;
    TwipsRect no;
    // French only: the heading names the game that was won (GameSet order).
    std::optional<std::array<QString, GameSetCount>> gameSentences;
};

struct LostDesign {
    QString message;
    TwipsRect box;
    TwipsRect messagePlace;
    BgrColour messageColour = 0;
    TwipsRect question;
    TwipsRect yes;
    TwipsRect no;
    std::optional<std::array<QString, GameSetCount>> gameSentences;
};

struct HelpDesign {
    PlacedText title;
    BgrColour titleColour = 0;
    std::vector<PlacedText> paragraphs;
    TwipsRect box;
    TwipsRect backPlace;
    BgrColour backColour = 0;
    // The version and credit lines, in the small font.
    std::vector<PlacedText> smallLines;
    BgrColour smallLinesColour = 0;
    TwipsRect link;
    BgrColour linkColour = 0;
};

struct Edition {
    EditionId id = EditionId::English;
    BoardDesign board;
    InstrumentLabels instruments;
    // The games' names, in GameSet order; the wind, strings and percussion names are the family
    // labels' captions too.
    std::array<QString, GameSetCount> gameNames;
    MenuDesign menu;
    StartupDialogDesign startup;
    SplashDesign splash;
    WonDesign won;
    LostDesign lost;
    // Texts that several windows share.
    QString back;
    QString question;
    QString yes;
    QString no;
    QString minutesWord;
    QString secondsWord;
    HelpDesign help;
    QString noBrowserMessage;
    QString noBrowserTitle;
    QString progressFolder;

    const QString& gameName(GameSet set) const { return gameNames[indexOf(set)]; }
    // A family label reads as the name of its family's game.
    const QString& familyCaption(Family family) const { return gameName(familyGame(family)); }
    const QString& nameCaption(Instrument instrument) const { return instruments.names[indexOf(instrument)]; }
};

const Edition& frenchEdition();
const Edition& englishEdition();
const Edition& dutchEdition();
const Edition& edition(EditionId id);
