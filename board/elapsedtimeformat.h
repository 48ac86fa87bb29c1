#pragma once

#include <QLocale>
#include <QString>

// An elapsed time as hours, minutes and seconds of two digits each (hh:mm:ss), whatever the
// locale's clock: a span has no day-period marker and no time zone, and the won screen's narrow
// fields rely on the minutes standing in the middle and the seconds at the end. The hours count
// the whole span, so 25 hours show as 25. Only the separator comes from the locale: the one
// between the hours and the minutes of its long time format, or ":" where that is not a plain
// mark (a quoted word, a blank, a letter).
QString formatElapsed(qint64 elapsedMs, const QLocale& locale = QLocale::system());
