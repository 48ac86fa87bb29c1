// The sound module: plays the embedded sounds through Qt Multimedia.
#include "platform/platform.h"
#include "soundmodule.h"

#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {
// A fresh effect per play gives a clean cut of the sound still playing (restarting a playing
// effect lets a stale fragment through). Without an audio device the effect stays silent.
class SoundEffectPlayer final : public SoundPlayer {
  public:
    void play(SoundId sound) override
    {
        if (m_playing)
            m_playing->stop();
        m_playing = std::make_unique<QSoundEffect>();
        m_playing->setSource(QUrl(QStringLiteral("qrc:/sounds/wave%1.wav").arg(static_cast<int>(sound))));
        m_playing->play();
    }

  private:
    std::unique_ptr<QSoundEffect> m_playing;
};
} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer* tuttiva_create_sound_player()
{
    return new SoundEffectPlayer;
}
