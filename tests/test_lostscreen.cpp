// The lost screen's load: the board frozen and disabled with its "0" shown, the French message
// naming the game, no sound and no progress file touched.
#include "shell/progressfiles.h"
#include "shell/widgets/lostscreen.h"
#include "support/fakehub.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Lets the edition and game-set enums be QTest columns and be read with QFETCH.
Q_DECLARE_METATYPE(EditionId)
Q_DECLARE_METATYPE(GameSet)

class LostScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void loadFreezesTheBoardAndChangesNoProgress_data();
    void loadFreezesTheBoardAndChangesNoProgress();

  private:
    // Temporary folder made current for the whole run, so the relative progress folders are
    // created inside it and removed with it.
    QTemporaryDir m_workDir;
};

void LostScreenTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void LostScreenTest::loadFreezesTheBoardAndChangesNoProgress_data()
{
    QTest::addColumn<EditionId>("edition");
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<QString>("message");

    // The Dutch edition shows the English words. The French message names the game's family, and
    // All and Families share the general wording.
    QTest::newRow("English") << EditionId::English << GameSet::Wind << "Game over !";
    QTest::newRow("Dutch, in English words") << EditionId::Dutch << GameSet::Strings << "Game over !";
    QTest::newRow("French percussion")
        << EditionId::French << GameSet::Percussion << "Tu n'as pas trouvé tous les instruments à percussion";
    QTest::newRow("French strings") << EditionId::French << GameSet::Strings
                                    << "Tu n'as pas trouvé tous les instruments à cordes";
    QTest::newRow("French wind") << EditionId::French << GameSet::Wind
                                 << "Tu n'as pas trouvé tous les instruments à vent";
    QTest::newRow("French all the instruments")
        << EditionId::French << GameSet::All << "Tu n'as pas trouvé tous les instruments";
    QTest::newRow("French families") << EditionId::French << GameSet::Families
                                     << "Tu n'as pas trouvé tous les instruments";
}

void LostScreenTest::loadFreezesTheBoardAndChangesNoProgress()
{
    QFETCH(EditionId, edition);
    QFETCH(GameSet, game);
    QFETCH(QString, message);
    const Edition& texts = ::edition(edition);
    // The folder must exist before the progress files can be written into it.
    QVERIFY(QDir().mkpath(texts.progressFolder));
    // Dated long ago, so that a write during the test shows in the date however fast it comes.
    const QDateTime longAgo(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    // Every game's file gets the same content and an old modification time, so any rewrite would
    // show in the contents or in the time.
    for (GameSet each : AllGameSets) {
        QFile file(progressFilePath(texts.progressFolder, each));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\r\n");
        QVERIFY(file.flush() && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    // Taken for the game being lost, the file most likely to be written if anything were.
    const QDateTime before = QFileInfo(progressFilePath(texts.progressFolder, game)).lastModified();

    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    // The hub starts the game and hands back its board for the lost screen to freeze.
    BoardWindow& board = hub.startGame(game, GameLevel::Easy);
    LostScreen screen(texts, platform, board, hub);
    screen.load();

    const auto* shown = screen.findChild<QLabel*>(QStringLiteral("message"));
    QVERIFY(shown);
    QCOMPARE(shown->text(), message);
    QVERIFY(!board.beatRunning());
    QVERIFY(!board.clockRunning());
    QVERIFY(!board.isEnabled());
    // Along with the stopped beat and clock and the disabled board, the board's "0" must be shown.
    QVERIFY(board.zeroShown());
    QVERIFY(fake.soundsPlayed.empty());
    // Neither the files nor the menu hear of a lost game.
    QCOMPARE(hub.calls, QStringList());
    // The file count is unchanged, so no progress file was added or removed.
    QCOMPARE(QDir(texts.progressFolder).entryList(QDir::Files).size(), GameSetCount);
    for (GameSet each : AllGameSets) {
        QFile file(progressFilePath(texts.progressFolder, each));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1\r\n"));
    }
    // The time is unchanged, so even a rewrite with the same bytes would fail here.
    QCOMPARE(QFileInfo(progressFilePath(texts.progressFolder, game)).lastModified(), before);
}

QTEST_MAIN(LostScreenTest)
#include "test_lostscreen.moc"
