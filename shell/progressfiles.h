#pragma once

#include "common/gamelevel.h"
#include "common/gameset.h"

#include <QString>

#include <optional>

// The player's progress: one small file per game in the edition's progress folder (relative to
// the current directory), holding the highest open level as one digit and CR LF.

QString progressFilePath(const QString& folder, GameSet game);

// The first number of the file: leading blanks skipped, ending at a comma, a blank, a line end or
// the end of the file. Nothing when the file is missing, unreadable or holds no number.
std::optional<int> readProgressNumber(const QString& path);

// How many levels a stored number opens on the menu: 1, 2 or 3; anything else opens none beyond
// the always-open first level.
int levelsOpenedBy(std::optional<int> stored);

// After a won level: the stored level rises as the four rules say (stored 1 -> 2; level 1 won with
// 2 stored -> 2; level 2 won with 2 stored -> 3; stored 3 -> 3). A missing or empty file, or one
// without a number, counts as a stored 1. When none of the rules holds the file stays as it is.
// The rewrite replaces the file atomically (it always holds the old or the new level) and creates
// the folder when missing; false when it cannot be written, and the game goes on.
bool recordWin(const QString& folder, GameSet game, GameLevel won);
