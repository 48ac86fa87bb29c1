#pragma once

#include "platform/platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>

#include <memory>

// Plays the embedded sounds through the sound module beside the program, which brings Qt
// Multimedia with it. The module is loaded at the first sound, not at start-up: the audio
// libraries cost a few megabytes and milliseconds that the menu never needs. Without the module
// or an audio device the game stays silent and goes on.
class LazySoundPlayer final : public SoundPlayer {
  public:
    // The module is looked for in the program's folder.
    explicit LazySoundPlayer(const QString& programFolder = QCoreApplication::applicationDirPath());
    ~LazySoundPlayer() override;
    void play(SoundId sound) override;
    // Loads the module at the first call; true when its factory has made a player.
    bool loadModule();

  private:
    QLibrary m_module;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false;
};

class QtScreenInfo final : public ScreenInfo {
  public:
    QSize sizeInTwips() const override;
    QSize twipsPerPixel() const override;
    QPoint originInTwips() const override;
};

// The window asks the window manager for the full-screen state, in which it lies over the panels
// while it has the keys.
class FullScreenTaskbarCover final : public TaskbarCover {
  public:
    void cover(QWidget& window) override;
    void uncover(QWidget& window) override;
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
