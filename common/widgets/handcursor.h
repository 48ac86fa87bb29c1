#pragma once

#include <QCursor>

// The game's pointing-hand cursor, with its hot spot on the fingertip.
QCursor handCursor();
