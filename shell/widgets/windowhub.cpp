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

#include <QApplication>
#include <QKeyEvent>

namespace {
// Long enough for a window manager to finish what it does in one go (minimising every window for
// "show desktop", restacking a group), short enough to pass unseen.
constexpr int RepairDelayMs = 50;
// Repairs that the window manager undoes each time: after these it is left alone until the player
// acts.
constexpr int MostRepairsInARow = 4;

void closeIfOpen(QWidget* window)
{
    if (window)
        window->close();
}

bool isOpen(const QWidget* window)
{
    return window && !window->isHidden();
}

// The given windows in the order of the list, leaving out those that the other list does not hold.
QList<QWidget*> keptIn(const QList<QWidget*>& order, const QList<QWidget*>& others)
{
    QList<QWidget*> kept;
    for (QWidget* window : order)
        if (others.contains(window))
            kept << window;
    return kept;
}
} // namespace

WindowHub::WindowHub(const Edition& edition, Platform& platform) : m_edition(edition), m_platform(platform)
{
    m_repairDelay.setSingleShot(true);
    m_repairDelay.setInterval(RepairDelayMs);
    connect(&m_repairDelay, &QTimer::timeout, this, &WindowHub::repairOrder);
    m_platform.windows.setListener(this);
}

WindowHub::~WindowHub()
{
    m_platform.windows.setListener(nullptr);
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
    slot->installEventFilter(this);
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

QList<QWidget*> WindowHub::shownInOrder() const
{
    // A help and an outcome screen are never up together: a game that ends lets go of its help, and
    // a board under its outcome screen opens none. The splash, which never takes the keys, stands
    // apart for its few moments.
    QList<QWidget*> order;
    for (QWidget* window :
         std::initializer_list<QWidget*>{m_startup, m_backdrop, m_menu, m_board, m_help, m_won, m_lost})
        if (isOpen(window))
            order << window;
    return order;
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
    showInOrder(open(m_won, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this)));
}

void WindowHub::showLostScreen(BoardWindow& board)
{
    if (!mayEndGameOn(board))
        return;
    hideHelp();
    showInOrder(open(m_lost, m_edition, m_platform, board, static_cast<ShellRoutes&>(*this)));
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
    stackInOrder();
}

void WindowHub::hideHelp()
{
    if (m_help)
        m_help->hide();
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
    if (m_board)
        return *m_board;
    // A game starts: a help opened from the menu has nothing more to say over it.
    hideHelp();
    return open(m_board, m_edition, m_platform, static_cast<BoardHost&>(*this), m_random);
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
    return m_menu ? *m_menu : open(m_menu, m_edition, m_platform, static_cast<ShellRoutes&>(*this));
}

HelpScreen& WindowHub::help()
{
    return m_help ? *m_help : open(m_help, m_edition, m_platform, static_cast<ShellRoutes&>(*this));
}

void WindowHub::showInOrder(QWidget& window)
{
    window.show();
    stackInOrder();
}

void WindowHub::stackInOrder()
{
    m_repairsInARow = 0;
    const QList<QWidget*> order = shownInOrder();
    if (!order.isEmpty())
        m_platform.windows.stack(order, true);
}

void WindowHub::windowsDisturbed()
{
    m_repairDelay.start();
}

void WindowHub::repairOrder()
{
    const QList<QWidget*> order = shownInOrder();
    WindowSystem& windows = m_platform.windows;
    // The player looks at the desktop or uses another program: the game waits behind until the
    // player comes back to it.
    const WindowSystem::KeysHolder keys = windows.keysHolder();
    if (order.isEmpty() || windows.desktopShown() || keys == WindowSystem::KeysHolder::OtherProgram)
        return;
    const bool minimised =
        std::any_of(order.begin(), order.end(), [](const QWidget* w) { return w->isMinimized(); });
    const QList<QWidget*> stacked = windows.stackingOf(order);
    const bool outOfOrder = stacked != keptIn(order, stacked);
    // A window of the program behind the front one has the keys, or no window has them. A window
    // of the program outside the order (a message box) keeps them.
    QWidget* active = QApplication::activeWindow();
    const bool keysAstray =
        keys == WindowSystem::KeysHolder::Nobody || (order.contains(active) && active != order.last());
    if (!minimised && !outOfOrder && !keysAstray) {
        m_repairsInARow = 0;
        return;
    }
    if (++m_repairsInARow > MostRepairsInARow)
        return;
    windows.stack(order, true);
}

void WindowHub::placeAgain(QWidget& window)
{
    if (&window == m_backdrop)
        m_backdrop->coverScreen();
    else if (&window != m_startup && &window != m_splash)
        centreWindow(window, m_platform.screen);
}

bool WindowHub::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWidget*>(watched);
    // A window manager may have moved a window by its frame while it was shown: each showing puts it
    // back where the design places it.
    if (event->type() == QEvent::Show && !event->spontaneous())
        placeAgain(*window);
    if (event->type() == QEvent::KeyPress) {
        const QList<QWidget*> order = shownInOrder();
        if (order.isEmpty() || window == order.last())
            return false;
        // Only the menu answers keys, and only in front of every other window.
        if (order.last() == m_menu)
            m_menu->answerKey(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    return false;
}
