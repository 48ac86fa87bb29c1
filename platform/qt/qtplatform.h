#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>

#include <memory>

class QSoundEffect;

// Plays the embedded sounds through Qt Multimedia. A fresh effect per play gives a clean cut of the
// sound still playing (restarting a playing effect lets a stale fragment through). Without an
// audio device the effect stays silent and the game goes on.
class QtSoundPlayer final : public SoundPlayer {
  public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(SoundId sound) override;

  private:
    std::unique_ptr<QSoundEffect> m_playing;
};

class QtScreenInfo final : public ScreenInfo {
  public:
    QSize sizeInTwips() const override;
    QSize twipsPerPixel() const override;
};

// This desktop has no taskbar window that a program may hide: nothing to do, as on a system
// without one.
class NoTaskbar final : public Taskbar {
  public:
    void hide() override {}
    void show() override {}
};

class DesktopDocumentOpener final : public DocumentOpener {
  public:
    void open(const QString& fileName) override;
};

class DetachedProgramLauncher final : public ProgramLauncher {
  public:
    bool start(const QString& commandLine) override;
};

class SteadyClock final : public MonotonicClock {
  public:
    SteadyClock() { m_timer.start(); }
    qint64 nowMs() const override { return m_timer.elapsed(); }

  private:
    QElapsedTimer m_timer;
};
