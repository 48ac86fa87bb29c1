#pragma once

// What the board asks of the windows around it. The board knows no other window; the object that
// wires the windows answers these.
class BoardHost {
  public:
    virtual ~BoardHost() = default;
    // "Back": hand cursor on the menu's level labels, menu enabled, board closed, menu shown.
    virtual void returnToMenu() = 0;
    // "Help" from a game: the help screen shown and flagged as opened from the board.
    virtual void openHelpFromBoard() = 0;
    // The end of a game; each screen's load stops and disables the board.
    virtual void showWonScreen() = 0;
    virtual void showLostScreen() = 0;
};
