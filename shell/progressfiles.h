#pragma once

#include "common/gamelevel.h"
#include "common/gameset.h"

#include <QString>

#include <optional>

// The player's progress: one small file per game in the edition's progress folder (relative to
// the current directory), holding the highest open level as one digit and CR LF.

QString progressFilePath(const QString& folder, GameSet game);

// How much of a progress file is read: the digit with its blanks and line end needs a few bytes,
// and a huge or endless file must cost no more than a small one.
inline constexpr qsizetype ProgressReadLimit = 4096;

// What a progress file holds, as far as it can be read.
struct StoredProgress {
    // The first number of the file: leading blanks skipped, ending at a comma, a blank, a line end
    // or the end of the file, all within the first ProgressReadLimit bytes. Nothing when the file
    // is missing, cannot be read or holds no number there.
    std::optional<int> number;
    // Why something that is there in the file's place could not be read ("is not a regular file",
    // "cannot be read (Permission denied)"); empty when it was read or nothing is there.
    QString unreadable;
};
StoredProgress readStoredProgress(const QString& path);
std::optional<int> readProgressNumber(const QString& path);

// How many levels a stored number opens on the menu: 1, 2 or 3; anything else opens none beyond
// the always-open first level.
int levelsOpenedBy(std::optional<int> stored);

// After a won level: the stored level rises as the four rules say (stored 1 -> 2; level 1 won with
// 2 stored -> 2; level 2 won with 2 stored -> 3; stored 3 -> 3). Anything else that opens only
// level 1 (no file, no number, a number out of range) gives the level after the one won, up to 3.
// When none of this holds (2 stored, level 3 won) the file stays as it is. The rewrite replaces the
// file atomically (it always holds the old or the new level) where the folder takes new files, and
// writes into the file itself where only the file is writable; it creates the folder when missing.
// A file that is there but cannot be read, or is no regular file, is never written over: its level
// is unknown, and a lower one must not replace it.
struct WinRecord {
    bool kept = false;
    // Why the win was not kept, naming the file or folder, for whoever installed the game.
    QString problem;
};
WinRecord recordWin(const QString& folder, GameSet game, GameLevel won);
