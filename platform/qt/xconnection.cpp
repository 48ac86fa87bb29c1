/*
 * Finds the toolkit's X connection and reads a window's 32-bit properties through it.
 */
#include "xconnection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

xcb_connection_t* xConnection()
{
    // Null when no application exists yet or the platform has no X native interface.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::vector<uint32_t> xProperty32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    std::vector<uint32_t> values;
    // Asks for at most 4096 32-bit units, without deleting the property.
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, 4096);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // An unset property, or one of another type or format, gives an empty list.
        if (reply->format == 32 && reply->type == type) {
            const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The length is in bytes, so dividing by four gives the count of values.
            values.assign(first, first + xcb_get_property_value_length(reply) / sizeof(uint32_t));
        }
        std::free(reply);
    }
    return values;
}
