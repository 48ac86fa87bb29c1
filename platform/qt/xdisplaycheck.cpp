/*
 * Opens a test connection at construction and closes it at destruction.
 */
#include "xdisplaycheck.h"

XDisplayCheck::XDisplayCheck(const QByteArray& display)
    : m_connection(xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr))
{
}

XDisplayCheck::~XDisplayCheck()
{
    xcb_disconnect(m_connection);
}

bool XDisplayCheck::answers() const
{
    // A failed connection reports an error here.
    return xcb_connection_has_error(m_connection) == 0;
}
