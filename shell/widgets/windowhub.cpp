#include "windowhub.h"

#include "board/widgets/boardwindow.h"
#include "helpscreen.h"
#include "lostscreen.h"
#include "menuwindow.h"
#include "splashwindow.h"
#include "stage.h"
#include "startupdialog.h"
#include "wonscreen.h"

namespace {
void closeIfOpen(QWidget* window)
{
    if (window)
        window->close();
}

bool isOpen(const QWidget* screen)
{
    return screen && !screen->isHidden();
}
} // namespace

WindowHub::WindowHub(const Edition& edition, Platform& platform) : m_edition(edition), m_platform(platform) {}

WindowHub::~WindowHub()
{
    // The outcome screens hold the board, so they go first; the stage holds the screens.
    for (QWidget* window : std::initializer_list<QWidget*>{m_won, m_lost, m_board, m_help, m_menu, m_stage,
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

Stage* WindowHub::loadedStage() const
{
    return m_stage;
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

QList<QWidget*> WindowHub::shownInOrder() const
{
    // A help and an outcome screen are never up together: a game that ends lets go of its help, and
    // a board under its outcome screen opens none.
    QList<QWidget*> order;
    for (QWidget* screen : std::initializer_list<QWidget*>{m_menu, m_board, m_help, m_won, m_lost})
        if (isOpen(screen))
            order << screen;
    return order;
}

QWidget* WindowHub::frontScreen() const
{
    const QList<QWidget*> order = shownInOrder();
    return order.isEmpty() ? nullptr : order.last();
}

void WindowHub::returnToMenu()
{
    restoreMenuPointers();
    enableMenu();
    closeBoard();
    showMenu();
}

void WindowHub::openHelpFromBoard(BoardWindow&)
{
    showInOrder(help());
}

bool WindowHub::mayEndGameOn(const BoardWindow& board) const
{
    return &board == m_board && !isOpen(m_won) && !isOpen(m_lost);
}

void WindowHub::showWonScreen(BoardWindow& board)
{
    if (!mayEndGameOn(board))
        return;
    hideHelp();
    showInOrder(open(m_won, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this), &stage()));
}

void WindowHub::showLostScreen(BoardWindow& board)
{
    if (!mayEndGameOn(board))
        return;
    hideHelp();
    showInOrder(open(m_lost, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this), &stage()));
}

void WindowHub::showSplash()
{
    if (m_splashShown)
        return;
    m_splashShown = true;
    open(m_splash, m_edition, m_platform, static_cast<ShellRoutes&>(*this)).show();
}

Stage& WindowHub::stage()
{
    if (m_stage)
        return *m_stage;
    Stage& made = create(m_stage, m_platform);
    connect(&made, &Stage::keyPressed, this, &WindowHub::answerKey);
    // Answered once the stage's own close event is over: the menu's answer closes the stage, which
    // a close still under way would not do.
    connect(&made, &Stage::closeAsked, this, &WindowHub::closeFrontScreen, Qt::QueuedConnection);
    return made;
}

void WindowHub::showMenu()
{
    showInOrder(menu());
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
    showInOrder(help());
}

void WindowHub::leaveHelp()
{
    hideHelp();
    // Only a game that the help paused goes on; an ended one let go of the help when it ended.
    if (m_board)
        m_board->resumeAfterHelp();
}

void WindowHub::hideHelp()
{
    if (m_help)
        m_help->hide();
}

void WindowHub::closeWindowsAfterMenu()
{
    closeIfOpen(m_stage);
    closeBoard();
    closeIfOpen(m_won);
    closeIfOpen(m_help);
    // Only open during a game, which the menu's own keys cannot end; a stop from outside can.
    closeIfOpen(m_lost);
}

BoardWindow& WindowHub::board()
{
    if (m_board)
        return *m_board;
    // A game starts: a help opened from the menu has nothing more to say over it.
    hideHelp();
    return open(m_board, m_edition, m_platform, static_cast<BoardHost&>(*this), m_random, &stage());
}

void WindowHub::showBoard()
{
    showInOrder(board());
}

void WindowHub::closeBoard()
{
    // Forgotten at once: the board deletes itself a moment later, and the next game needs a fresh one.
    BoardWindow* closing = m_board;
    m_board = nullptr;
    if (!closing)
        return;
    // A help over the game belongs to it: whatever takes the player back to the menu hides it.
    hideHelp();
    closing->close();
}

MenuWindow& WindowHub::menu()
{
    return m_menu ? *m_menu
                  : open(m_menu, m_edition, m_platform, static_cast<ShellRoutes&>(*this), &stage());
}

HelpScreen& WindowHub::help()
{
    return m_help ? *m_help
                  : open(m_help, m_edition, m_platform, static_cast<ShellRoutes&>(*this), &stage());
}

void WindowHub::showInOrder(QWidget& screen)
{
    screen.show();
    for (QWidget* shown : shownInOrder())
        shown->raise();
}

void WindowHub::answerKey(int key)
{
    if (m_menu && frontScreen() == m_menu)
        m_menu->answerKey(key);
}

void WindowHub::closeFrontScreen()
{
    QWidget* front = frontScreen();
    if (!front)
        return;
    if (front == m_menu)
        m_menu->close();
    else if (front == m_help)
        leaveHelp();
    else if (front == m_won)
        m_won->backToMenu();
    else if (front == m_lost)
        m_lost->backToMenu();
    else if (front == m_board)
        returnToMenu();
}
