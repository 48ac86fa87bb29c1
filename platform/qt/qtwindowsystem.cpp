#include "qtwindowsystem.h"

#include "xatoms.h"
#include "xconnection.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace {
// The window manager's records change on the root window: the program asks to hear of them,
// adding to whatever the toolkit itself listens for there.
void listenToRootProperties(xcb_connection_t* connection)
{
    const xcb_window_t root = xRootWindow(connection);
    const auto cookie = xcb_get_window_attributes(connection, root);
    uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    if (xcb_get_window_attributes_reply_t* reply =
            xcb_get_window_attributes_reply(connection, cookie, nullptr)) {
        mask |= reply->your_event_mask;
        std::free(reply);
    }
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

// Some window managers (openbox) go on naming the active window after it is gone.
bool windowExists(xcb_connection_t* connection, uint32_t id)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr);
    const bool exists = reply != nullptr;
    std::free(reply);
    return exists;
}

// The one of the windows that the X window id names, or none.
QWidget* windowWithId(const QList<QWidget*>& windows, uint32_t id)
{
    const auto found = std::find_if(windows.begin(), windows.end(), [id](const QWidget* window) {
        return window->testAttribute(Qt::WA_WState_Created) && uint32_t(window->winId()) == id;
    });
    return found != windows.end() ? *found : nullptr;
}

// The windows from the bottom up: the window manager's list of those it manages, or, without a
// window manager, the screen's own top-level windows, among which are the program's.
std::vector<uint32_t> stackingNow(xcb_connection_t* connection)
{
    const xcb_window_t root = xRootWindow(connection);
    std::vector<uint32_t> stacking =
        xProperty32(connection, root, xAtoms(connection).clientListStacking, XCB_ATOM_WINDOW);
    if (!stacking.empty())
        return stacking;
    if (xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        stacking.assign(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return stacking;
}
} // namespace

QtWindowSystem::QtWindowSystem()
{
    qApp->installEventFilter(this);
    if (xcb_connection_t* connection = xConnection()) {
        // Every atom in one wait, before the first window is mapped.
        xAtoms(connection);
        listenToRootProperties(connection);
        qApp->installNativeEventFilter(this);
    }
}

QtWindowSystem::~QtWindowSystem()
{
    qApp->removeNativeEventFilter(this);
}

void QtWindowSystem::setListener(WindowEvents* listener)
{
    m_listener = listener;
}

void QtWindowSystem::stack(const QList<QWidget*>& bottomToTop, bool giveKeysToTop)
{
    for (QWidget* window : bottomToTop)
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Only the windows from the first one out of place are raised: some window managers (icewm)
    // take a raise of a window that has not the keys for a call for attention.
    const QList<QWidget*> now = stackingOf(bottomToTop);
    qsizetype inPlace = 0;
    while (inPlace < now.size() && now[inPlace] == bottomToTop[inPlace])
        ++inPlace;
    for (qsizetype i = inPlace; i < bottomToTop.size(); ++i)
        bottomToTop[i]->raise();
    if (giveKeysToTop && !bottomToTop.isEmpty() && QApplication::activeWindow() != bottomToTop.last())
        bottomToTop.last()->activateWindow();
}

QList<QWidget*> QtWindowSystem::stackingOf(const QList<QWidget*>& windows) const
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return windows;
    const std::vector<uint32_t> stacking = stackingNow(connection);
    QList<QWidget*> stacked;
    for (const uint32_t id : stacking)
        if (QWidget* window = windowWithId(windows, id))
            stacked << window;
    return stacked;
}

bool QtWindowSystem::desktopShown() const
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return false;
    const std::vector<uint32_t> shown = xProperty32(connection, xRootWindow(connection),
                                                    xAtoms(connection).showingDesktop, XCB_ATOM_CARDINAL);
    return !shown.empty() && shown.front() != 0;
}

WindowSystem::KeysHolder QtWindowSystem::keysHolder() const
{
    xcb_connection_t* connection = xConnection();
    const std::vector<uint32_t> active = connection
                                             ? xProperty32(connection, xRootWindow(connection),
                                                           xAtoms(connection).activeWindow, XCB_ATOM_WINDOW)
                                             : std::vector<uint32_t>{};
    // Without a window manager's word, the toolkit knows whether one of the program's windows has them.
    if (active.empty())
        return QApplication::activeWindow() ? KeysHolder::Program : KeysHolder::Nobody;
    if (windowWithId(QApplication::topLevelWidgets(), active.front()))
        return KeysHolder::Program;
    return active.front() != 0 && windowExists(connection, active.front()) ? KeysHolder::OtherProgram
                                                                           : KeysHolder::Nobody;
}

bool QtWindowSystem::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_listener && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        (type == QEvent::WindowStateChange || type == QEvent::WindowActivate))
        m_listener->windowsDisturbed();
    return false;
}

bool QtWindowSystem::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_listener || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    xcb_connection_t* connection = xConnection();
    const XAtoms& atoms = xAtoms(connection);
    if (change->window == xRootWindow(connection) &&
        (change->atom == atoms.clientListStacking || change->atom == atoms.showingDesktop ||
         change->atom == atoms.activeWindow))
        m_listener->windowsDisturbed();
    return false;
}
