#pragma once

#include <QString>

// An elapsed time shown as the system's long time format shows a time of day (0:01:23, or
// 12:01:23 AM under a 12-hour setting), without the time zone, which means nothing for a span.

// The format with its time-zone tokens (t outside quotes) and the blanks before them removed.
QString withoutTimeZone(const QString& timeFormat);

// Elapsed milliseconds in the system's long time format.
QString formatElapsed(qint64 elapsedMs);
