/*
 * Implements the platform interfaces with Qt: sounds go through a module loaded on demand, and the
 * primary screen is measured at a fixed 15 twips per pixel. Full screen serves as the task bar
 * cover. Documents open through the desktop's handlers, and programs start detached after
 * programCall splits their line.
 */
#include "qtplatform.h"

#include "platform/programcall.h"
#include "platform/soundmodule/soundmodule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace {
constexpr int TwipsPerPixelOfDesign = 15;
} // namespace

LazySoundPlayer::LazySoundPlayer(const QString& programFolder)
    : m_module(programFolder + QStringLiteral("/tuttiva_sound"))
{
}

// The player is the module's: it goes before the module could.
LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(SoundId sound)
{
    if (loadModule())
        m_player->play(sound);
}

bool LazySoundPlayer::loadModule()
{
    if (!m_tried) {
        // Marked before the attempt, so a missing module or factory is tried only once and later
        // sounds are skipped silently.
        m_tried = true;
        using Factory = SoundPlayer* (*)();
        if (auto create = reinterpret_cast<Factory>(m_module.resolve(SoundModuleFactory)))
            m_player.reset(create());
    }
    return m_player != nullptr;
}

namespace {
QRect primaryScreenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}
} // namespace

QSize QtScreenInfo::sizeInTwips() const
{
    // A 1920 x 1080 screen gives 28800 x 16200 twips whatever its real density; with no primary
    // screen the empty QRect gives 0 x 0.
    return primaryScreenPixels().size() * TwipsPerPixelOfDesign;
}

QPoint QtScreenInfo::originInTwips() const
{
    return primaryScreenPixels().topLeft() * TwipsPerPixelOfDesign;
}

QSize QtScreenInfo::twipsPerPixel() const
{
    return {TwipsPerPixelOfDesign, TwipsPerPixelOfDesign};
}

void FullScreenTaskbarCover::cover(QWidget& window)
{
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

void FullScreenTaskbarCover::uncover(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
}

void DesktopDocumentOpener::open(const QString& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName)));
}

bool DetachedProgramLauncher::start(const QString& commandLine)
{
    const std::optional<ProgramCall> call = programCall(commandLine);
    // No ProgramCall means no start attempt and false.
    return call && QProcess::startDetached(call->program, call->arguments);
}
