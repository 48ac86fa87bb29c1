#include "windowconventions.h"

#include "xconnection.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// The Motif window-manager hints: which functions the window manager may offer for a window.
struct MotifHints {
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    int32_t inputMode = 0;
    uint32_t status = 0;
};
constexpr uint32_t MotifHintsFunctions = 1u << 0;
constexpr uint32_t MotifHintsDecorations = 1u << 1;
constexpr uint32_t MotifFunctionClose = 1u << 5;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The atoms of a property of atoms, or none.
std::vector<xcb_atom_t> atomsOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> atoms;
    const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            atoms.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        }
        std::free(reply);
    }
    return atoms;
}

void writeAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                const std::vector<xcb_atom_t>& atoms)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
}

// Window managers read a window's states when it is mapped, and the toolkit adds its own to those
// it finds on the unmapped window; a window manager drops them when the window is unmapped, so they
// are written before every mapping.
void addStatesBeforeMapping(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t stateProperty = atom(connection, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = atomsOf(connection, window, stateProperty);
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t state = atom(connection, name);
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    writeAtoms(connection, window, stateProperty, states);
}

// Without a type, a window is a normal one to every window manager that follows the conventions;
// with one, KWin lets the player move it whatever its Motif hints say.
void leaveTypeUnsaid(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_delete_property(connection, window, atom(connection, "_NET_WM_WINDOW_TYPE"));
}

// The toolkit offers every window the focus by message, even one that never takes it; a window
// manager that offers it there when the window under it closes leaves no window with the keys.
void neverOfferFocus(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t protocolsProperty = atom(connection, "WM_PROTOCOLS");
    std::vector<xcb_atom_t> protocols = atomsOf(connection, window, protocolsProperty);
    const xcb_atom_t takeFocus = atom(connection, "WM_TAKE_FOCUS");
    protocols.erase(std::remove(protocols.begin(), protocols.end(), takeFocus), protocols.end());
    writeAtoms(connection, window, protocolsProperty, protocols);
}

// The toolkit writes these hints from the window flags at the window's creation, and for a
// borderless window it leaves every function open.
void allowOnlyClosing(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t hintsProperty = atom(connection, "_MOTIF_WM_HINTS");
    MotifHints hints;
    hints.flags = MotifHintsFunctions | MotifHintsDecorations;
    hints.functions = MotifFunctionClose;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hintsProperty, hintsProperty, 32,
                        sizeof hints / sizeof(uint32_t), &hints);
}

void followConventionsBeforeMapping(QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    addStatesBeforeMapping(connection, id);
    if (window.windowFlags() & Qt::FramelessWindowHint) {
        allowOnlyClosing(connection, id);
        if (window.windowType() == Qt::Window)
            leaveTypeUnsaid(connection, id);
    }
    if (window.windowFlags() & Qt::WindowDoesNotAcceptFocus)
        neverOfferFocus(connection, id);
    xcb_flush(connection);
}

// Mapped again, the window lies where the window manager puts it: a window that the player is using
// comes to the front with the keys; one that waits behind another (the disabled menu during a game,
// the board behind its outcome screen, the backdrop) goes back behind.
void restore(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (window.isEnabled()) {
        window.raise();
        window.activateWindow();
    } else {
        window.lower();
    }
}

bool isManagedWindow(const QWidget& widget)
{
    // Tool tips and pop-up menus are placed by the program itself, beyond any window manager.
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && type != Qt::ToolTip && type != Qt::Popup;
}
} // namespace

bool WindowConventions::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowStateChange) && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (!isManagedWindow(widget))
            return false;
        // A window the system maps again on its own (a spontaneous show) is mapped already.
        if (type == QEvent::Show && !event->spontaneous())
            followConventionsBeforeMapping(widget);
        if (type == QEvent::WindowStateChange && widget.isMinimized())
            restore(widget);
    }
    return false;
}
