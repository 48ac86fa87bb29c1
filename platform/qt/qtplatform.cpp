#include "qtplatform.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>

namespace {
constexpr int TwipsPerPixelOfDesign = 15;

QUrl soundUrl(SoundId sound)
{
    return QUrl(QStringLiteral("qrc:/sounds/wave%1.wav").arg(static_cast<int>(sound)));
}
} // namespace

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(SoundId sound)
{
    if (m_playing)
        m_playing->stop();
    m_playing = std::make_unique<QSoundEffect>();
    m_playing->setSource(soundUrl(sound));
    m_playing->play();
}

QSize QtScreenInfo::sizeInTwips() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(0, 0);
    return pixels * TwipsPerPixelOfDesign;
}

QSize QtScreenInfo::twipsPerPixel() const
{
    return {TwipsPerPixelOfDesign, TwipsPerPixelOfDesign};
}

void DesktopDocumentOpener::open(const QString& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(fileName)));
}

bool DetachedProgramLauncher::start(const QString& commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}
