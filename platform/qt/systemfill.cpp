#include "systemfill.h"

#include "xconnection.h"

#include <QWidget>

bool windowSystemCanFill()
{
    return xConnection() != nullptr;
}

void fillBySystem(QWidget& window, const QColor& colour)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The screens here are true-colour: a pixel value is the colour's 0xRRGGBB.
    const uint32_t pixel = colour.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(connection, id, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, id, 0, 0, 0, 0);
    xcb_flush(connection);
}
