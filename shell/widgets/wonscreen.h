#pragma once

#include "outcomescreen.h"

// The screen that ends a won game. Its load shows the time, stops and disables the board, plays the
// won sound, records the next level and lets the menu open it.
class WonScreen : public OutcomeScreen {
    Q_OBJECT
  public:
    WonScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
              QWidget* parent = nullptr);
    ~WonScreen() override;

  protected:
    void takeOverTheGame() override;

  private:
    QLabel* m_heading = nullptr;
    QLabel* m_minutes = nullptr;
    QLabel* m_seconds = nullptr;
};
