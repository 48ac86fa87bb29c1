// The sound module is loaded from the programs' folder by its factory's name, as the programs
// load it at their first sound: a module built elsewhere or a factory under another name would
// leave the game silent.
#include "platform/qt/qtplatform.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSoundModule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void moduleBesideTheProgramsMakesThePlayer();
    void withoutTheModuleTheGameStaysSilent();
};

void TestSoundModule::moduleBesideTheProgramsMakesThePlayer()
{
    LazySoundPlayer sound(QStringLiteral(TUTTIVA_PROGRAM_DIR));
    QVERIFY(sound.loadModule());
    // Without an audio device the module's player stays silent, and goes on.
    sound.play(SoundId::CorrectDrop);
    sound.play(SoundId::Won);
}

void TestSoundModule::withoutTheModuleTheGameStaysSilent()
{
    QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    LazySoundPlayer sound(emptyFolder.path());
    sound.play(SoundId::Won);
    QVERIFY(!sound.loadModule());
}

QTEST_MAIN(TestSoundModule)
#include "test_soundmodule.moc"
