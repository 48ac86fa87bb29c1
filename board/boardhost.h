#pragma once

class BoardWindow;

// What the board asks of the windows around it. The board knows no other window; the object that
// wires the windows answers these.
class BoardHost {
  public:
    virtual ~BoardHost() = default;
    // "Back": hand cursor on the menu's level labels, menu enabled, board closed, menu shown.
    virtual void returnToMenu() = 0;
    // "Help" from a game: the help screen shown, holding the board that it pauses.
    virtual void openHelpFromBoard(BoardWindow& board) = 0;
    // The end of a game on the given board; each screen's load stops and disables the board.
    virtual void showWonScreen(BoardWindow& board) = 0;
    virtual void showLostScreen(BoardWindow& board) = 0;
};
