#pragma once

class BoardWindow;

// The menu's operations and the board's lifetime, as the outcome and help screens use them. The
// object that wires the windows provides them.
class ShellRoutes {
  public:
    virtual ~ShellRoutes() = default;
    // The hand cursor back on the menu's fifteen level labels.
    virtual void restoreMenuPointers() = 0;
    virtual void enableMenu() = 0;
    virtual void showMenu() = 0;
    // The menu reads the five progress files again and enables the levels they open.
    virtual void rereadProgress() = 0;
    virtual BoardWindow* loadedBoard() = 0;
    virtual void closeBoard() = 0;
};
