#pragma once

#include "outcomescreen.h"

// The screen that ends a lost game. Its load stops and disables the board and lays the "0" over the
// points.
class LostScreen : public OutcomeScreen {
    Q_OBJECT
  public:
    LostScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
               QWidget* parent = nullptr);
    ~LostScreen() override;

  protected:
    void takeOverTheGame() override;

  private:
    QLabel* m_message = nullptr;
};
