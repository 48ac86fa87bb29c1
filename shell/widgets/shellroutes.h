#pragma once

class BoardWindow;
class Stage;

// How the windows of the shell reach one another: each is given these routes, and the object that
// wires the program answers them, creating a window at its first use. No window knows that object
// itself.
class ShellRoutes {
  public:
    virtual ~ShellRoutes() = default;

    // The screen is large enough: the splash, shown once in a run however often this is asked.
    virtual void showSplash() = 0;
    // The game's one window, whose background is the backdrop, created at its first use.
    virtual Stage& stage() = 0;

    // The menu in front (loaded at its first showing).
    virtual void showMenu() = 0;
    // The hand cursor back on the menu's fifteen level labels.
    virtual void restoreMenuPointers() = 0;
    virtual void enableMenu() = 0;
    // The menu reads the five progress files again and enables the levels they open.
    virtual void rereadProgress() = 0;
    // The mascot and F1: the help in front, with no game to resume.
    virtual void showHelpFromMenu() = 0;
    // The help's "Back": the help hidden, and a game that it paused goes on in front.
    virtual void leaveHelp() = 0;
    // The menu's unload: the backdrop and the other screens close, in the edition's order.
    virtual void closeWindowsAfterMenu() = 0;

    // The board, created and loaded at its first use, not yet shown: since every way back to the
    // menu closes the board, each game from the menu starts on a fresh one.
    virtual BoardWindow& board() = 0;
    // The board in front.
    virtual void showBoard() = 0;
    virtual void closeBoard() = 0;
};
