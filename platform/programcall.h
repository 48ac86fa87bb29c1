#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A command line taken apart for a start without a shell. Its program is the longest start of the
// line, cut before a blank, that names an executable file (a path, or a name found on PATH), so a
// path with blanks stays whole, and a shorter start that happens to be executable (the "/opt/My"
// of "/opt/My Browser/browser") never runs in its place. The words after it, split at blanks, are
// the arguments.
struct ProgramCall {
    QString program; // the executable file
    QStringList arguments;
};

// Nothing when no start of the line names an executable file.
std::optional<ProgramCall> programCall(const QString& commandLine);
