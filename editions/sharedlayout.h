#pragma once

#include "edition.h"

// Layouts that the English and Dutch editions share, and our own credit lines.
MenuDesign englishMenuLayout();
StartupDialogDesign englishStartupLayout();
WonDesign englishWonLayout();
LostDesign englishLostLayout();
QString splashCredit();
QString versionLine();

// Parks the 24 name labels in a grid below the window, inside the given range of places.
PerInstrument<TwipsPoint> parkedNameGrid(TwipsPoint first, TwipsPoint last);
