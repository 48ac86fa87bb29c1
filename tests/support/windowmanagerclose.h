#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// The close that the window manager sends for its close box or Alt+F4: a spontaneous event handled
// by the window, and then what the program made of it once back in its event loop.
inline void closeFromWindowManager(QWidget* window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::instance()->notify(window->windowHandle(), &close);
    QCoreApplication::sendPostedEvents();
}
