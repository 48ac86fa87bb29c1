// Placeholder definitions so the wiring links before the outcome and help screens are written.
#include "helpscreen.h"
#include "lostscreen.h"
#include "wonscreen.h"

WonScreen::WonScreen(const Edition&, Platform&, BoardWindow&, ShellRoutes&, QWidget* parent) : QWidget(parent) {}
WonScreen::~WonScreen() = default;
LostScreen::LostScreen(const Edition&, Platform&, BoardWindow&, ShellRoutes&, QWidget* parent) : QWidget(parent) {}
LostScreen::~LostScreen() = default;
HelpScreen::HelpScreen(const Edition&, Platform&, ShellRoutes&, QWidget* parent) : QWidget(parent) {}
HelpScreen::~HelpScreen() = default;
void HelpScreen::setOpenedFromBoard(bool) {}
bool HelpScreen::openedFromBoard() const { return false; }
