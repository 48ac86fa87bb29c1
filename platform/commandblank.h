#pragma once

#include <QChar>

// The blanks that part the words of a command line, as a desktop file's Exec line and a stored
// browser command both write them.
inline bool isCommandBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
