#pragma once

#include "platform/platform.h"

#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

// One fake for the whole platform layer: it records every call, and the tests set what the
// system would answer.
class FakePlatform final : public SoundPlayer,
                           public ScreenInfo,
                           public TaskbarCover,
                           public DocumentOpener,
                           public BrowserRegistry,
                           public ProgramLauncher,
                           public MonotonicClock {
  public:
    // Answers.
    QSize screenTwips{12000, 9000};
    // A screen that changes while it is looked at: each reading takes the next of these, then
    // screenTwips once they are used up.
    mutable std::deque<QSize> screenTwipsReadings;
    QSize twipsPerPixelAnswer{15, 15};
    QPoint screenOriginTwips{0, 0};
    std::optional<QString> browserCommand;
    bool launchSucceeds = true;
    qint64 now = 0;

    // Records.
    std::vector<SoundId> soundsPlayed;
    // The windows that were to cover the task bars, and those that then stopped covering them.
    QList<QWidget*> taskbarCovers;
    QList<QWidget*> taskbarUncovers;
    QStringList documentsOpened;
    mutable int browserLookups = 0;
    QStringList programsStarted;

    Platform platform() { return Platform{*this, *this, *this, *this, *this, *this, *this}; }

    void play(SoundId sound) override { soundsPlayed.push_back(sound); }
    QSize sizeInTwips() const override
    {
        if (screenTwipsReadings.empty())
            return screenTwips;
        const QSize reading = screenTwipsReadings.front();
        screenTwipsReadings.pop_front();
        return reading;
    }
    QSize twipsPerPixel() const override { return twipsPerPixelAnswer; }
    QPoint originInTwips() const override { return screenOriginTwips; }
    void cover(QWidget& window) override { taskbarCovers << &window; }
    void uncover(QWidget& window) override { taskbarUncovers << &window; }
    void open(const QString& fileName) override { documentsOpened << fileName; }
    std::optional<QString> defaultBrowserCommand() const override
    {
        ++browserLookups;
        return browserCommand;
    }
    bool start(const QString& commandLine) override
    {
        programsStarted << commandLine;
        return launchSucceeds;
    }
    qint64 nowMs() const override { return now; }
};
