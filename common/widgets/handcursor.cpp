/*
 * Loads the hand cursor once, with its hot spot at (11, 6), and returns it on every call.
 */
#include "handcursor.h"

#include <QPixmap>

QCursor handCursor()
{
    static const QCursor cursor(QPixmap(QStringLiteral(":/cursors/hand.png")), 11, 6);
    return cursor;
}
