/*
 * Formats an elapsed millisecond count as zero-padded hours, minutes and seconds, joined by a
 * separator taken from the locale. timeSeparator walks the locale's long time format, skipping
 * quoted parts, and keeps the text between the first hour run and the next unquoted m if
 * isPlainMark accepts it.
 */
#include "elapsedtimeformat.h"

namespace {
const QString DefaultSeparator = QStringLiteral(":");

bool isPlainMark(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c.isSpace() || c == u'\'')
            return false;
    }
    return true;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

QString timeSeparator(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    bool quoted = false;
    qsizetype hourEnd = -1;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted)
            continue;
        if (hourEnd < 0 && (c == u'h' || c == u'H')) {
            // Skips the rest of the hour run: in "HH.mm" hourEnd becomes 2 and the text between is
            // ".".
            while (i + 1 < format.size() && format.at(i + 1) == c)
                ++i;
            hourEnd = i + 1;
        } else if (hourEnd >= 0 && c == u'm') {
            const QString between = format.mid(hourEnd, i - hourEnd);
            return isPlainMark(between) ? between : DefaultSeparator;
        }
    }
    return DefaultSeparator;
}
} // namespace

QString formatElapsed(qint64 elapsedMs, const QLocale& locale)
{
    // Whole seconds only: 3725999 ms gives 3725 s, shown as 01:02:05.
    const qint64 seconds = elapsedMs / 1000;
    const QString separator = timeSeparator(locale);
    return twoDigits(seconds / 3600) + separator + twoDigits(seconds / 60 % 60) + separator +
           twoDigits(seconds % 60);
}
