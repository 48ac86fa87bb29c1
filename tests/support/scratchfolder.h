#pragma once

#include "common/gameset.h"
#include "shell/progressfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh temporary current directory for one test, with the progress folder laid out as
// installed (every game at level 1) unless told otherwise; the previous directory comes back at
// the end.
class ScratchFolder {
  public:
    explicit ScratchFolder(const QString& progressFolder = QStringLiteral("Level"))
        : m_previous(QDir::currentPath()), m_progressFolder(progressFolder)
    {
        // Never the folder the test was started in: what the test writes stays in its scratch.
        if (!m_dir.isValid() || !QDir::setCurrent(m_dir.path()))
            qFatal("no scratch folder to work in: %s", qPrintable(m_dir.errorString()));
        QDir().mkpath(progressFolder);
        for (GameSet game : AllGameSets)
            setProgress(game, "1\r\n");
    }
    ~ScratchFolder() { QDir::setCurrent(m_previous); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    void setProgress(GameSet game, const QByteArray& content) const
    {
        QFile file(progressFilePath(m_progressFolder, game));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    QByteArray progress(GameSet game) const
    {
        QFile file(progressFilePath(m_progressFolder, game));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every file and folder in the current directory, so a test can tell that nothing was left.
    QStringList entries() const
    {
        return QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

  private:
    QString m_previous;
    QString m_progressFolder;
    QTemporaryDir m_dir;
};
