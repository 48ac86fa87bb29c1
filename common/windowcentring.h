#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>

// The left and top, in twips, of a window centred on the screen; halves are kept.
constexpr QPointF centredPlace(QSize screenTwips, QSizeF windowTwips)
{
    return QPointF((screenTwips.width() - windowTwips.width()) / 2,
                   (screenTwips.height() - windowTwips.height()) / 2);
}
