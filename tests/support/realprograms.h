#pragma once

#include <QFile>
#include <QStringList>

// The three real programs, built in TUTTIVA_PROGRAM_DIR, which the including test defines.
const QStringList RealPrograms = {QStringLiteral("TuttivaUK"), QStringLiteral("Tuttiva"),
                                  QStringLiteral("TuttivaNL")};

inline QString realProgramPath(const QString& program)
{
    return QStringLiteral(TUTTIVA_PROGRAM_DIR "/") + program;
}

// The French program keeps its progress in a folder of another name.
inline QString progressFolderOf(const QString& program)
{
    return program == QLatin1String("Tuttiva") ? QStringLiteral("niveaux") : QStringLiteral("Level");
}

// Whether the process has its own handler for the signal now, as the kernel reports it.
inline bool catchesSignal(qint64 pid, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
}
