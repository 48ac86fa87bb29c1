#pragma once

#include "outcomescreen.h"

// The screen that ends a won game. Constructing it is its load: it shows the time, stops and
// disables the board, plays the won sound, records the next level and lets the menu open it.
class WonScreen : public OutcomeScreen {
    Q_OBJECT
  public:
    WonScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
              QWidget* parent = nullptr);
    ~WonScreen() override;
};
