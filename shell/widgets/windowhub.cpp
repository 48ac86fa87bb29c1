#include "windowhub.h"

#include "backdrop.h"
#include "board/widgets/boardwindow.h"
#include "helpscreen.h"
#include "lostscreen.h"
#include "menuwindow.h"
#include "splashwindow.h"
#include "startupdialog.h"
#include "wonscreen.h"

namespace {
void bringToFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void closeIfOpen(QWidget* window)
{
    if (window)
        window->close();
}
} // namespace

WindowHub::WindowHub(const Edition& edition, Platform& platform) : m_edition(edition), m_platform(platform) {}

WindowHub::~WindowHub()
{
    // The outcome screens hold the board; they go first.
    delete m_won.data();
    delete m_lost.data();
    delete m_board.data();
    delete m_help.data();
}

void WindowHub::start()
{
    m_startup = std::make_unique<StartupDialog>(*this);
}

void WindowHub::showSplash()
{
    m_splash = std::make_unique<SplashWindow>(*this);
    m_splash->show();
}

Backdrop& WindowHub::backdrop()
{
    if (!m_backdrop)
        m_backdrop = std::make_unique<Backdrop>(m_platform.screen);
    return *m_backdrop;
}

MenuWindow& WindowHub::menu()
{
    if (!m_menu)
        m_menu = std::make_unique<MenuWindow>(*this);
    return *m_menu;
}

HelpScreen& WindowHub::help()
{
    if (!m_help)
        m_help = new HelpScreen(m_edition, m_platform);
    return *m_help;
}

BoardWindow& WindowHub::board()
{
    if (!m_board) {
        m_board = new BoardWindow(m_edition, m_platform, *this, m_random);
        // Every game from the menu starts on a fresh board.
        m_board->setAttribute(Qt::WA_DeleteOnClose);
    }
    return *m_board;
}

HelpScreen* WindowHub::loadedHelp() const
{
    return m_help;
}

WonScreen* WindowHub::wonScreen() const
{
    return m_won;
}

LostScreen* WindowHub::lostScreen() const
{
    return m_lost;
}

void WindowHub::showHelpFromMenu()
{
    HelpScreen& screen = help();
    bringToFront(screen);
}

void WindowHub::closeWindowsAfterMenu()
{
    closeIfOpen(m_backdrop.get());
    closeBoard();
    closeIfOpen(m_won);
    closeIfOpen(m_help);
    // Only open during a game, which the menu's own keys cannot end; a stop from outside can.
    closeIfOpen(m_lost);
}

void WindowHub::closeProgram()
{
    if (m_menu)
        m_menu->close();
    closeIfOpen(m_startup.get());
    closeIfOpen(m_splash.get());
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
    const auto open = [](const QWidget* screen) { return screen && !screen->isHidden(); };
    return &board == m_board && !open(m_won) && !open(m_lost);
}

void WindowHub::showWonScreen(BoardWindow& board)
{
    if (!mayEndGameOn(board))
        return;
    m_won = new WonScreen(m_edition, m_platform, board, *this);
    bringToFront(*m_won);
}

void WindowHub::showLostScreen(BoardWindow& board)
{
    if (!mayEndGameOn(board))
        return;
    m_lost = new LostScreen(m_edition, m_platform, board, *this);
    bringToFront(*m_lost);
}

void WindowHub::restoreMenuPointers()
{
    menu().showHandOnLevels();
}

void WindowHub::enableMenu()
{
    menu().setEnabled(true);
}

void WindowHub::showMenu()
{
    bringToFront(menu());
}

void WindowHub::rereadProgress()
{
    menu().readProgress();
}

BoardWindow* WindowHub::loadedBoard()
{
    return m_board;
}

void WindowHub::closeBoard()
{
    // Forgotten at once: the board deletes itself later, and the next game needs a fresh one.
    BoardWindow* closing = m_board;
    m_board = nullptr;
    closeIfOpen(closing);
}
