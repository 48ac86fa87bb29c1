#include "windowhub.h"

#include "backdrop.h"
#include "board/widgets/boardwindow.h"
#include "common/widgets/windowplacement.h"
#include "helpscreen.h"
#include "lostscreen.h"
#include "menuwindow.h"
#include "splashwindow.h"
#include "startupdialog.h"
#include "wonscreen.h"

namespace {
void closeIfOpen(QWidget* window)
{
    if (window)
        window->close();
}

bool isOpen(const QWidget* window)
{
    return window && !window->isHidden();
}
} // namespace

WindowHub::WindowHub(const Edition& edition, Platform& platform) : m_edition(edition), m_platform(platform) {}

WindowHub::~WindowHub()
{
    // The outcome screens hold the board, so they go first.
    for (QWidget* window : std::initializer_list<QWidget*>{m_won, m_lost, m_board, m_help, m_menu, m_backdrop,
                                                           m_splash, m_startup})
        delete window;
}

template <class Window, class... Arguments>
Window& WindowHub::create(QPointer<Window>& slot, Arguments&&... arguments)
{
    slot = new Window(std::forward<Arguments>(arguments)...);
    slot->setAttribute(Qt::WA_DeleteOnClose);
    return *slot;
}

template <class Window, class... Arguments>
Window& WindowHub::open(QPointer<Window>& slot, Arguments&&... arguments)
{
    Window& window = create(slot, std::forward<Arguments>(arguments)...);
    window.load();
    return window;
}

void WindowHub::start()
{
    open(m_startup, m_edition, m_platform, static_cast<ShellRoutes&>(*this));
}

void WindowHub::closeProgram()
{
    closeIfOpen(m_menu);
    closeIfOpen(m_startup);
    closeIfOpen(m_splash);
}

StartupDialog* WindowHub::startupDialog() const
{
    return m_startup;
}

SplashWindow* WindowHub::splash() const
{
    return m_splash;
}

Backdrop* WindowHub::loadedBackdrop() const
{
    return m_backdrop;
}

MenuWindow* WindowHub::loadedMenu() const
{
    return m_menu;
}

HelpScreen* WindowHub::loadedHelp() const
{
    return m_help;
}

BoardWindow* WindowHub::loadedBoard() const
{
    return m_board;
}

WonScreen* WindowHub::wonScreen() const
{
    return m_won;
}

LostScreen* WindowHub::lostScreen() const
{
    return m_lost;
}

void WindowHub::returnToMenu()
{
    restoreMenuPointers();
    enableMenu();
    closeBoard();
    showMenu();
}

void WindowHub::openHelpFromBoard(BoardWindow& board)
{
    HelpScreen& screen = help();
    bringToFront(screen);
    screen.holdPausedGame(board);
}

bool WindowHub::mayEndGameOn(const BoardWindow& board) const
{
    return &board == m_board && !isOpen(m_won) && !isOpen(m_lost);
}

void WindowHub::showWonScreen(BoardWindow& board)
{
    if (mayEndGameOn(board))
        bringToFront(open(m_won, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this)));
}

void WindowHub::showLostScreen(BoardWindow& board)
{
    if (mayEndGameOn(board))
        bringToFront(open(m_lost, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this)));
}

void WindowHub::showSplash()
{
    if (m_splashShown)
        return;
    m_splashShown = true;
    open(m_splash, m_edition, m_platform, static_cast<ShellRoutes&>(*this)).show();
}

Backdrop& WindowHub::backdrop()
{
    return m_backdrop ? *m_backdrop : create(m_backdrop, m_platform.screen);
}

void WindowHub::showMenu()
{
    bringToFront(menu());
}

void WindowHub::restoreMenuPointers()
{
    menu().showHandOnLevels();
}

void WindowHub::enableMenu()
{
    menu().setEnabled(true);
}

void WindowHub::rereadProgress()
{
    menu().readProgress();
}

void WindowHub::showHelpFromMenu()
{
    bringToFront(help());
}

void WindowHub::closeWindowsAfterMenu()
{
    closeIfOpen(m_backdrop);
    closeBoard();
    closeIfOpen(m_won);
    closeIfOpen(m_help);
    // Only open during a game, which the menu's own keys cannot end; a stop from outside can.
    closeIfOpen(m_lost);
}

BoardWindow& WindowHub::board()
{
    return m_board ? *m_board
                   : open(m_board, m_edition, m_platform, static_cast<BoardHost&>(*this), m_random);
}

void WindowHub::closeBoard()
{
    // Forgotten at once: the board deletes itself a moment later, and the next game needs a fresh one.
    BoardWindow* closing = m_board;
    m_board = nullptr;
    if (!closing)
        return;
    // A help over the game belongs to it: whatever takes the player back to the menu hides it.
    if (m_help)
        m_help->letGoOf(*closing);
    closing->close();
}

MenuWindow& WindowHub::menu()
{
    return m_menu ? *m_menu : open(m_menu, m_edition, m_platform, static_cast<ShellRoutes&>(*this));
}

HelpScreen& WindowHub::help()
{
    return m_help ? *m_help : open(m_help, m_edition, m_platform);
}
