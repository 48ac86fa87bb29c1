/*
 * Builds the design parts that more than one edition starts from: menu, start-up, won and lost
 * placements and colours, the two credit strings, and a grid of parked name places. Their texts
 * are left for the caller to set. Each call returns a fresh object, so an edition can change its
 * copy freely.
 */
#include "sharedlayout.h"
#include "common/palette.h"

MenuDesign englishMenuLayout()
{
    MenuDesign m;
    m.titlePlace = {1440, 480, 4935, 1095};
    m.titleColour = Palette::Rosewood;
    m.headLefts = {473, 2768, 5048, 7343, 9638};
    m.headWidth = 1890;
    m.levelLefts = {
        {{473, 473, 473}, {2753, 2753, 2753}, {5033, 5033, 5033}, {7313, 7313, 7313}, {9593, 9593, 9593}}};
    m.levelWidth = 1935;
    m.exitFramed = true;
    m.mascot = {5400, 7560};
    m.closesBackdropFirst = false;
    return m;
}

StartupDialogDesign englishStartupLayout()
{
    StartupDialogDesign d;
    d.inner = {3630, 2655};
    d.ok = {1080, 1920, 1455, 375};
    d.frame = {120, 120, 3375, 2415};
    d.tooSmallPlace = {480, 360, 2535, 735};
    d.changeResolutionPlace = {120, 1200, 3135, 615};
    return d;
}

WonDesign englishWonLayout()
{
    WonDesign w;
    w.box = {4080, 3233, 3855, 2535};
    w.headingPlace = {4140, 3593, 3735, 675};
    w.minutes = {5093, 4246, 300, 495};
    w.minutesWord = {5453, 4246, 615, 495};
    w.seconds = {6053, 4246, 300, 495};
    w.secondsWord = {6413, 4246, 735, 495};
    w.question = {4426, 4726, 3135, 615};
    w.yes = {4853, 5206, 975, 375};
    w.no = {6173, 5206, 975, 375};
    return w;
}

LostDesign englishLostLayout()
{
    LostDesign l;
    l.box = {4193, 3233, 3615, 2535};
    l.messagePlace = {4013, 3773, 3975, 495};
    l.messageColour = Palette::Maroon;
    l.question = {4013, 4373, 3975, 495};
    l.yes = {4800, 4860, 975, 375};
    l.no = {6053, 4853, 975, 375};
    return l;
}

QString splashCredit()
{
    return QStringLiteral("Tuttiva \u00A9 2026");
}

QString versionLine()
{
    // TUTTIVA_VERSION is joined in by string-literal concatenation, so it must expand to a string
    // literal at build time.
    return QStringLiteral("Tuttiva " TUTTIVA_VERSION " \u00A9 2026 \u2013 Pendulaxo");
}

PerInstrument<TwipsPoint> parkedNameGrid(TwipsPoint first, TwipsPoint last)
{
    constexpr int Columns = 6;
    // With 24 instruments Rows is 4; Rows - 1 and Columns - 1 are divisors below, so the grid
    // needs at least two rows.
    constexpr int Rows = InstrumentCount / Columns;
    PerInstrument<TwipsPoint> places;
    for (int i = 0; i < InstrumentCount; ++i) {
        const int column = i % Columns;
        const int row = i / Columns;
        // The product comes before the division, so integer rounding touches the final offset
        // only; column 0 and row 0 land on first, column 5 and the last row on last.
        places[i] = {first.left + (last.left - first.left) * column / (Columns - 1),
                     first.top + (last.top - first.top) * row / (Rows - 1)};
    }
    return places;
}
