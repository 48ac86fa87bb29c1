#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// The game's thin layer over the operating system. The windows reach the system only through
// these interfaces; the real implementations live in platform/qt, the tests bring fakes.

// The embedded sounds, by their resource numbers.
enum class SoundId { Won = 101, CorrectDrop = 103, Spare104 = 104, Spare105 = 105 };

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the sound at once and returns; a sound still playing is cut off.
    virtual void play(SoundId sound) = 0;
};

// The screen that the game is shown on: on a desktop of several monitors, the primary one. Its
// pixels are those in which windows are placed, which a scaled screen makes larger than the
// device's own.
class ScreenInfo {
  public:
    virtual ~ScreenInfo() = default;
    // The screen's size in twips and the twips per pixel, each direction on its own.
    virtual QSize sizeInTwips() const = 0;
    virtual QSize twipsPerPixel() const = 0;
    // The screen's top-left corner on the whole desktop, in twips: beside another monitor it is
    // not the desktop's own corner.
    virtual QPoint originInTwips() const = 0;
};

// The desktop's panels and task bars. The game hides them as any full-screen program does: a
// window that covers them while it is in front, after which they come back by themselves, when the
// player turns to another program and when the window closes.
class TaskbarCover {
  public:
    virtual ~TaskbarCover() = default;
    // The window, shown over the whole primary monitor, covers the task bars.
    virtual void cover(QWidget& window) = 0;
    // The window no longer covers them, and lets another program's new window come in front.
    virtual void uncover(QWidget& window) = 0;
};

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // Opens a document of the current directory with the program the desktop associates with it.
    virtual void open(const QString& fileName) = 0;
};

class BrowserRegistry {
  public:
    virtual ~BrowserRegistry() = default;
    // The default web browser's command line as the system stores it, quotes included, that the
    // web address can follow; read without asking for write access; nothing when none is known.
    virtual std::optional<QString> defaultBrowserCommand() const = 0;
};

class ProgramLauncher {
  public:
    virtual ~ProgramLauncher() = default;
    // Starts a command line as a program of its own, never through a shell; false when it
    // cannot be started.
    virtual bool start(const QString& commandLine) = 0;
};

class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    // Milliseconds from a fixed but arbitrary origin; never goes back.
    virtual qint64 nowMs() const = 0;
};

struct Platform {
    SoundPlayer& sound;
    ScreenInfo& screen;
    TaskbarCover& taskbar;
    DocumentOpener& documents;
    BrowserRegistry& browser;
    ProgramLauncher& launcher;
    MonotonicClock& clock;
};
