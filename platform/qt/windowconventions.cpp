#include "windowconventions.h"

#include "xatoms.h"
#include "xconnection.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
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
constexpr uint32_t MotifFunctionMinimize = 1u << 3;
constexpr uint32_t MotifFunctionClose = 1u << 5;

void writeAtoms(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                const std::vector<xcb_atom_t>& atoms)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        uint32_t(atoms.size()), atoms.data());
}

// Window managers read a window's states when it is mapped, and the toolkit adds its own to those
// it finds on the unmapped window; a window manager drops them when the window is unmapped, so they
// are written before every mapping.
void keepOutOfTaskbarBeforeMapping(xcb_connection_t* connection, xcb_window_t window)
{
    const XAtoms& atoms = xAtoms(connection);
    std::vector<xcb_atom_t> states = xProperty32(connection, window, atoms.wmState, XCB_ATOM_ATOM);
    for (const xcb_atom_t state : {atoms.skipTaskbar, atoms.skipPager}) {
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    }
    writeAtoms(connection, window, atoms.wmState, states);
}

// Without a type, a window is a normal one to every window manager that follows the conventions;
// with one, KWin lets the player move it whatever its Motif hints say.
void leaveTypeUnsaid(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_delete_property(connection, window, xAtoms(connection).windowType);
}

// The toolkit writes these hints from the window flags at the window's creation, and for a
// borderless window it leaves every function open.
void allowOnly(uint32_t functions, xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t hintsProperty = xAtoms(connection).motifHints;
    MotifHints hints;
    hints.flags = MotifHintsFunctions | MotifHintsDecorations;
    hints.functions = functions;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hintsProperty, hintsProperty, 32,
                        sizeof hints / sizeof(uint32_t), &hints);
}

void followConventionsBeforeMapping(QWidget& window)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The stage is the program's one normal window; the others are a dialog, the splash and message
    // boxes.
    const bool stage = window.windowType() == Qt::Window;
    if (!stage)
        keepOutOfTaskbarBeforeMapping(connection, id);
    if (window.windowFlags() & Qt::FramelessWindowHint) {
        allowOnly(stage ? MotifFunctionClose | MotifFunctionMinimize : MotifFunctionClose, connection, id);
        if (stage)
            leaveTypeUnsaid(connection, id);
    }
    xcb_flush(connection);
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
    // A window the system maps again on its own (a spontaneous show) is mapped already.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto& widget = static_cast<QWidget&>(*watched);
        if (isManagedWindow(widget))
            followConventionsBeforeMapping(widget);
    }
    return false;
}
