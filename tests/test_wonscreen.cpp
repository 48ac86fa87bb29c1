// The won screen's load: the time, the frozen and disabled board, the won sound while sound effects
// are on, the next level written to the game's progress file before the menu reads the files again.
#include "common/widgets/designlook.h"
#include "common/widgets/labelbutton.h"
#include "shell/progressfiles.h"
#include "shell/widgets/wonscreen.h"
#include "support/fakehub.h"
#include "support/fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(EditionId)
Q_DECLARE_METATYPE(GameSet)
Q_DECLARE_METATYPE(GameLevel)

namespace {
// Reads the whole file, or returns "missing" when it cannot be opened, so a comparison against an
// expected content fails with a readable value instead of matching an empty read.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Every game's file at 1, the won game's at the given level.
void writeProgress(const QString& folder, GameSet won, int stored)
{
    // mkpath also creates any missing parent folders, so the game files can be written even in a
    // fresh working folder.
    QDir().mkpath(folder);
    // For example, won Wind with stored 2 writes "2\r\n" to the wind file and "1\r\n" to every
    // other game's file. A failed QVERIFY here returns only from this helper, so the calling test
    // records the failure and goes on.
    for (GameSet game : AllGameSets) {
        QFile file(progressFilePath(folder, game));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(game == won ? stored : 1) + "\r\n");
    }
}

// Looks the label up by object name and returns a sentinel text when it is absent, so a comparison
// shows which label was missing.
QString labelText(const QWidget& screen, const char* name)
{
    const auto* label = screen.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("no such label");
}

// The digits that a time field shows: those whose middle falls inside the field, the text placed
// as the label's alignment places it, spilling over both edges when centred.
QString digitsShown(const QWidget& screen, const char* name)
{
    const auto* label = screen.findChild<QLabel*>(QLatin1String(name));
    if (!label)
        return QStringLiteral("no such label");
    // Measured with the label's own font, so the advances match what the label draws.
    const QFontMetricsF metrics(label->font());
    const QString text = label->text();
    const qreal field = label->contentsRect().width();
    const qreal width = metrics.horizontalAdvance(text);
    // The text's left edge relative to the field. Left-aligned text starts at 0, right-aligned at
    // field minus width, and centred at half the difference, which turns negative when the text is
    // wider. For example, field 30 and text 70 gives left -20, so both ends spill out.
    qreal left = 0;
    if (label->alignment() & Qt::AlignHCenter)
        left = (field - width) / 2;
    else if (label->alignment() & Qt::AlignRight)
        left = field - width;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The middle of character i is the average of the advances before and after it, shifted by
        // left. With left -20, a character whose middle is at advance 25 lands at 5 and counts,
        // while one at 55 lands at 35 and is cut off.
        const qreal middle =
            left +
            (metrics.horizontalAdvance(text.left(i)) + metrics.horizontalAdvance(text.left(i + 1))) / 2;
        // Only digits are kept, so separators and letters never reach the result. Both field edges
        // count as inside.
        if (text.at(i).isDigit() && middle >= 0 && middle <= field)
            shown += text.at(i);
    }
    return shown;
}
} // namespace

class WonScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void loadFreezesTheBoardAndOpensTheNextLevel_data();
    void loadFreezesTheBoardAndOpensTheNextLevel();
    void headingNamesTheGameInFrench_data();
    void headingNamesTheGameInFrench();
    void timeFieldsShowMinutesAndSeconds_data();
    void timeFieldsShowMinutesAndSeconds();
    void winThatCannotBeKeptIsNamedOnStandardError();

  private:
    // Lives as long as the test object, so files written by one test function are still there in
    // the next.
    QTemporaryDir m_workDir;
};

// Making the temporary folder current keeps any relative paths the tests and the screen use inside
// it.
void WonScreenTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    // The program's fonts: the time fields' width is measured for its narrow digits.
    installFontSubstitutes();
}

// stored is the level in the won game's file before the win, and written is what the file must
// hold afterwards. The rows expect the higher of stored and the next level, capped at 3. Easy (1)
// with 1 stored gives 2, Easy with 2 stored keeps 2, and Hard with 3 stored stays 3.
void WonScreenTest::loadFreezesTheBoardAndOpensTheNextLevel_data()
{
    QTest::addColumn<EditionId>("edition");
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<GameLevel>("level");
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("English wind, level 1 opens level 2")
        << EditionId::English << GameSet::Wind << GameLevel::Easy << true << 1 << QByteArray("2\r\n");
    QTest::newRow("Dutch strings, level 2 opens level 3, sound off")
        << EditionId::Dutch << GameSet::Strings << GameLevel::Medium << false << 2 << QByteArray("3\r\n");
    QTest::newRow("French families, level 1 again keeps 2")
        << EditionId::French << GameSet::Families << GameLevel::Easy << true << 2 << QByteArray("2\r\n");
    QTest::newRow("French percussion, level 3 keeps 3, sound off")
        << EditionId::French << GameSet::Percussion << GameLevel::Hard << false << 3 << QByteArray("3\r\n");
    QTest::newRow("English all the instruments, level 2 with 3 stored")
        << EditionId::English << GameSet::All << GameLevel::Medium << true << 3 << QByteArray("3\r\n");
}

void WonScreenTest::loadFreezesTheBoardAndOpensTheNextLevel()
{
    QFETCH(EditionId, edition);
    QFETCH(GameSet, game);
    QFETCH(GameLevel, level);
    QFETCH(bool, soundOn);
    QFETCH(int, stored);
    QFETCH(QByteArray, written);
    // The global scope operator reaches the edition function past the local variable that QFETCH
    // named edition.
    const Edition& texts = ::edition(edition);
    writeProgress(texts.progressFolder, game, stored);

    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    BoardWindow& board = hub.startGame(game, level);
    // Clicking the sound button turns effects off. The check below confirms the click took effect,
    // so a missing won sound later is owed to the setting.
    if (!soundOn)
        QTest::mouseClick(board.findChild<LabelButton*>(QStringLiteral("sound")), Qt::LeftButton);
    QCOMPARE(board.soundEffectsOn(), soundOn);

    // The menu must find the new level already written when it reads the files again.
    const QString wonFile = progressFilePath(texts.progressFolder, game);
    QByteArray readByMenu;
    // The callback runs when the screen asks for a reread, so readByMenu holds the file as it
    // stood at that moment. It proves the write came first.
    hub.onReread = [&] { readByMenu = fileContent(wonFile); };

    WonScreen screen(texts, platform, board, hub);

    screen.load();

    // Exactly one call: the menu is asked once to reread and nothing else.
    QCOMPARE(hub.calls, QStringList{"rereadProgress"});
    QCOMPARE(readByMenu, written);
    QCOMPARE(fileContent(wonFile), written);
    // Only the won game's file changes; every other game's file still holds the "1\r\n" that
    // writeProgress gave it.
    for (GameSet other : AllGameSets) {
        if (other != game)
            QCOMPARE(fileContent(progressFilePath(texts.progressFolder, other)), QByteArray("1\r\n"));
    }
    // The won sound is played once with effects on, and no sound at all with them off.
    QCOMPARE(fake.soundsPlayed, soundOn ? std::vector<SoundId>{SoundId::Won} : std::vector<SoundId>{});
    QVERIFY(!board.beatRunning());
    QVERIFY(!board.clockRunning());
    QVERIFY(!board.isEnabled());
    QVERIFY(!board.zeroShown());
    // Both time fields hold the whole text; their width and alignment pick what shows.
    QCOMPARE(labelText(screen, "minutes"), board.elapsedText());
    QCOMPARE(labelText(screen, "seconds"), board.elapsedText());
}

// Only the French edition names the game's family. All the instruments and families share the
// heading without a family. English and Dutch keep one heading whatever the game.
void WonScreenTest::headingNamesTheGameInFrench_data()
{
    QTest::addColumn<EditionId>("edition");
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<QString>("heading");

    QTest::newRow("percussion") << EditionId::French << GameSet::Percussion
                                << "Tu as trouvé tous les instruments à percussion en";
    QTest::newRow("strings") << EditionId::French << GameSet::Strings
                             << "Tu as trouvé tous les instruments à cordes en";
    QTest::newRow("wind") << EditionId::French << GameSet::Wind
                          << "Tu as trouvé tous les instruments à vent en";
    QTest::newRow("all the instruments")
        << EditionId::French << GameSet::All << "Tu as trouvé tous les instruments en";
    QTest::newRow("families") << EditionId::French << GameSet::Families
                              << "Tu as trouvé tous les instruments en";
    QTest::newRow("English keeps its heading")
        << EditionId::English << GameSet::Percussion << "This level was made a success in";
    QTest::newRow("Dutch keeps its heading")
        << EditionId::Dutch << GameSet::Families << "Dit niveau is met succes afgesloten in";
}

void WonScreenTest::headingNamesTheGameInFrench()
{
    QFETCH(EditionId, edition);
    QFETCH(GameSet, game);
    QFETCH(QString, heading);
    const Edition& texts = ::edition(edition);
    // A progress file is written first so the win has a file to update.
    writeProgress(texts.progressFolder, game, 1);
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    WonScreen screen(texts, platform, hub.startGame(game, GameLevel::Easy), hub);
    screen.load();
    QCOMPARE(labelText(screen, "heading"), heading);
}

// The locales vary apart from the edition, including 12-hour and dotted time formats, so the
// digits shown must not depend on the locale's time format.
void WonScreenTest::timeFieldsShowMinutesAndSeconds_data()
{
    QTest::addColumn<EditionId>("edition");
    QTest::addColumn<QString>("locale");
    QTest::newRow("English, 12-hour en_US") << EditionId::English << "en_US";
    QTest::newRow("English, en_GB") << EditionId::English << "en_GB";
    QTest::newRow("French, fr_FR") << EditionId::French << "fr_FR";
    QTest::newRow("French, 12-hour en_US") << EditionId::French << "en_US";
    QTest::newRow("Dutch, nl_NL") << EditionId::Dutch << "nl_NL";
    QTest::newRow("Dutch, dotted fi_FI") << EditionId::Dutch << "fi_FI";
}

// After a game of 3 min 25 s the centred field shows 03 and the right-aligned one 25.
void WonScreenTest::timeFieldsShowMinutesAndSeconds()
{
    QFETCH(EditionId, edition);
    QFETCH(QString, locale);
    const Edition& texts = ::edition(edition);
    writeProgress(texts.progressFolder, GameSet::Wind, 1);
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    BoardWindow& board = hub.startGame(GameSet::Wind, GameLevel::Easy);
    board.setTimeLocale(QLocale(locale));
    // 205000 ms is the 3 min 25 s that the expected digits describe. It is set before tick() so
    // the board takes its elapsed time from this clock value.
    fake.now = (3 * 60 + 25) * 1000;
    board.tick();

    WonScreen screen(texts, platform, board, hub);

    screen.load();
    // Both labels hold the same whole text, so the two expected values come only from each field's
    // width and alignment.
    QCOMPARE(digitsShown(screen, "minutes"), QStringLiteral("03"));
    QCOMPARE(digitsShown(screen, "seconds"), QStringLiteral("25"));
}

// The folder's name is taken by a file: the screen works as ever, and the reason is said once.
void WonScreenTest::winThatCannotBeKeptIsNamedOnStandardError()
{
    const Edition& texts = ::edition(EditionId::English);
    // Earlier tests leave the English progress folder in the shared working folder, so it is
    // removed before a file can take its name.
    QDir(texts.progressFolder).removeRecursively();
    QFile blocker(texts.progressFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakePlatform fake;
    Platform platform = fake.platform();
    FakeHub hub(texts, platform);
    BoardWindow& board = hub.startGame(GameSet::Wind, GameLevel::Easy);
    WonScreen screen(texts, platform, board, hub);

    // ignoreMessage expects this exact warning and keeps it out of the output; the test fails if
    // the warning is never emitted.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QCoreApplication::applicationName() +
                                    QStringLiteral(": the win was not kept: Level is not a folder")));
    screen.load();

    // The menu is still asked to reread, and the board is still disabled, even though the level
    // could not be written.
    QCOMPARE(hub.calls, QStringList{"rereadProgress"});
    QVERIFY(!board.isEnabled());
    // The blocking file is left as it was, and removing it afterwards frees the folder's path
    // again.
    QVERIFY(QFileInfo(texts.progressFolder).isFile());
    QVERIFY(blocker.remove());
}

// QTEST_MAIN builds a widget application, which the screen and board need.
QTEST_MAIN(WonScreenTest)
#include "test_wonscreen.moc"
