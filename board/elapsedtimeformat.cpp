#include "elapsedtimeformat.h"

#include <QLocale>
#include <QTime>

QString withoutTimeZone(const QString& timeFormat)
{
    QString result;
    bool quoted = false;
    for (const QChar c : timeFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't') {
            while (result.endsWith(u' '))
                result.chop(1);
            continue;
        }
        result += c;
    }
    return result.trimmed();
}

QString formatElapsed(qint64 elapsedMs)
{
    const QLocale locale = QLocale::system();
    const QTime time = QTime(0, 0).addMSecs(int(elapsedMs % (24 * 3600 * 1000)));
    return locale.toString(time, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}
