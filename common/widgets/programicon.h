#pragma once

#include <QIcon>

// The game's icon at every size it is drawn in, for the window manager's title bars and task bars.
QIcon programIcon();
