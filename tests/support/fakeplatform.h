#pragma once

#include "platform/platform.h"
#include "platform/windowsystem.h"

#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

// One fake for the whole platform layer: it records every call, and the tests set what the
// system would answer.
class FakePlatform final : public SoundPlayer,
                           public ScreenInfo,
                           public Taskbar,
                           public DocumentOpener,
                           public BrowserRegistry,
                           public ProgramLauncher,
                           public MonotonicClock,
                           public WindowSystem {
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
    // The window manager's view: its stacking of the windows, bottom first (none: it tells no
    // order), whether it obeys the stacking asked of it, whether it shows the desktop, and who has
    // the keys.
    std::optional<QList<QWidget*>> managerStacking;
    bool managerObeys = true;
    bool desktopShownAnswer = false;
    KeysHolder keys = KeysHolder::Program;

    // Records.
    std::vector<SoundId> soundsPlayed;
    QStringList taskbarCalls;
    QStringList documentsOpened;
    mutable int browserLookups = 0;
    QStringList programsStarted;
    WindowEvents* windowListener = nullptr;
    // The last stacking asked for, and the window last given the keys.
    QList<QWidget*> stacked;
    QWidget* keysGivenTo = nullptr;
    int stackings = 0;

    Platform platform() { return Platform{*this, *this, *this, *this, *this, *this, *this, *this}; }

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
    void hide() override { taskbarCalls << "hide"; }
    void show() override { taskbarCalls << "show"; }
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
    void setListener(WindowEvents* listener) override { windowListener = listener; }
    void stack(const QList<QWidget*>& bottomToTop, bool giveKeysToTop) override
    {
        ++stackings;
        stacked = bottomToTop;
        if (managerStacking && managerObeys)
            managerStacking = bottomToTop;
        if (giveKeysToTop) {
            keysGivenTo = bottomToTop.last();
            keys = KeysHolder::Program;
        }
    }
    QList<QWidget*> stackingOf(const QList<QWidget*>& windows) const override
    {
        if (!managerStacking)
            return windows;
        QList<QWidget*> listed;
        for (QWidget* window : *managerStacking)
            if (windows.contains(window))
                listed << window;
        return listed;
    }
    bool desktopShown() const override { return desktopShownAnswer; }
    KeysHolder keysHolder() const override { return keys; }
};
