#include "desktopexec.h"

#include "commandblank.h"

namespace {
// A word with its field codes expanded as for a launch with nothing to pass: every "%" and the
// character after it go, except "%%", which stands for "%". A "%" that ends the word stays.
QString withoutCodes(QStringView word)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != QLatin1Char('%') || i + 1 == word.size())
            out += word[i];
        else if (word[++i] == QLatin1Char('%'))
            out += QLatin1Char('%');
    }
    return out;
}
} // namespace

QString execWithoutFieldCodes(const QString& exec)
{
    QString out;
    qsizetype i = 0;
    while (i < exec.size()) {
        const qsizetype blanksStart = i;
        while (i < exec.size() && isCommandBlank(exec[i]))
            ++i;
        const qsizetype wordStart = i;
        while (i < exec.size() && !isCommandBlank(exec[i]))
            ++i;
        const QStringView word = QStringView(exec).mid(wordStart, i - wordStart);
        // A word that goes takes the blanks before it along.
        const QString kept = withoutCodes(word);
        if (kept.isEmpty() || word == QLatin1String("@@u") || word == QLatin1String("@@"))
            continue;
        if (!out.isEmpty())
            out += QStringView(exec).mid(blanksStart, wordStart - blanksStart);
        out += kept;
    }
    return out;
}
