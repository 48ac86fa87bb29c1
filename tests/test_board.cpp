/*
 * Tests the board window one part at a time: the sound switch's caption rule alone and on a board
 * of each edition, where a fresh board lands on screens of several sizes and origins, the
 * background's loading, the fixed layout of every command, label and picture, the back command,
 * and the restart. Most tests build a BoardFixture, act through its board, and then read the
 * recording host's calls or the fake platform's records, such as the sounds played. The centring
 * test builds its own board over a fake whose screen it sets first, since the board places itself
 * during load.
 */
#include "board/soundswitch.h"
#include "common/widgets/designlook.h"
#include "common/widgets/labelbutton.h"
#include "common/widgets/windowplacement.h"
#include "support/boarddrag.h"
#include "support/boardfixture.h"
#include "support/editionrows.h"

#include <QTemporaryDir>

#include <QtTest>

// Lets the data rows carry edition pointers, as addEditionRows and restart_data put them in a
// column.
Q_DECLARE_METATYPE(const Edition*)

class TestBoard : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void soundSwitch_data();
    void soundSwitch();
    void soundSwitchOnTheBoard_data();
    void soundSwitchOnTheBoard();
    void centring_data();
    void centring();
    void backgroundLeavesNoScratchFile();
    void designOfTheWindow_data();
    void designOfTheWindow();
    void backReturnsToTheMenu();
    void restart_data();
    void restart();
    void restartInTheFamiliesGame();
};

namespace {

// Finds the command by its object name among all the board's children; null where no button has
// that name.
LabelButton* command(BoardWindow& board, const char* name)
{
    return board.findChild<LabelButton*>(QString::fromLatin1(name));
}
} // namespace

// The two captions differ in one letter, so only an exact match of either one flips; a third
// spelling or an empty caption is returned as given.
void TestBoard::soundSwitch_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    QTest::newRow("on to off") << "Zonder geluidseffecten"
                               << "Met geluidseffekten";
    QTest::newRow("off to on") << "Met geluidseffekten"
                               << "Zonder geluidseffecten";
    QTest::newRow("other spelling stays") << "Met geluidseffecten"
                                          << "Met geluidseffecten";
    QTest::newRow("empty stays") << ""
                                 << "";
}

void TestBoard::soundSwitch()
{
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    // The second argument turns into the third and the third into the second; any other caption
    // passes through.
    QCOMPARE(soundSwitchClicked(caption, "Zonder geluidseffecten", "Met geluidseffekten"), expected);
}

void TestBoard::soundSwitchOnTheBoard_data()
{
    addEditionRows();
}

// A fresh board starts with sound effects on; each click offers the other choice.
void TestBoard::soundSwitchOnTheBoard()
{
    QFETCH(const Edition*, edition);
    BoardFixture f(*edition);
    LabelButton* sound = command(*f.board, "sound");
    QCOMPARE(sound->caption(), edition->board.soundOn.text);
    QVERIFY(f.board->soundEffectsOn());
    // Played while effects are on, so it is recorded; the one after the click is not, which leaves
    // exactly one Won in the fake's list.
    f.board->playEffect(SoundId::Won);
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(sound->caption(), edition->board.soundOff);
    QVERIFY(!f.board->soundEffectsOn());
    f.board->playEffect(SoundId::Won);
    QTest::mouseClick(sound, Qt::LeftButton);
    QCOMPARE(sound->caption(), edition->board.soundOn.text);
    QCOMPARE(f.fake.soundsPlayed, std::vector<SoundId>{SoundId::Won});
}

// Expected places centre an 800 x 600 board on the primary screen from its origin: for 1024 x 768,
// ((1024 - 800) / 2, (768 - 600) / 2) = (112, 84); on a 480-pixel-high screen y goes negative,
// (480 - 600) / 2 = -60; a monitor at x 1280 gives 1280 + (1920 - 800) / 2 = 1840.
void TestBoard::centring_data()
{
    QTest::addColumn<QSize>("screenPixels");
    QTest::addColumn<QPoint>("screenOrigin");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(0, 0) << QPoint(112, 84);
    QTest::newRow("800 x 480") << QSize(800, 480) << QPoint(0, 0) << QPoint(0, -60);
    QTest::newRow("primary monitor right of a 1280-pixel one")
        << QSize(1920, 1080) << QPoint(1280, 0) << QPoint(1840, 240);
    QTest::newRow("primary monitor below another")
        << QSize(1600, 900) << QPoint(0, 1200) << QPoint(400, 1350);
}

void TestBoard::centring()
{
    QFETCH(QSize, screenPixels);
    QFETCH(QPoint, screenOrigin);
    QFETCH(QPoint, expected);
    FakePlatform fake;
    // The fake answers in twips, so the pixel sizes of the table are scaled by TwipsPerPixel
    // before the board reads them.
    fake.screenTwips = screenPixels * TwipsPerPixel;
    fake.screenOriginTwips = screenOrigin * TwipsPerPixel;
    Platform platform = fake.platform();
    BoardFakeHost host;
    BoardScriptedRandom random;
    BoardWindow board(englishEdition(), platform, host, random);
    // The position is settled during load, so it can be compared without showing the window.
    board.load();
    QCOMPARE(board.pos(), expected);
}

// The background comes from memory: no scratch file is written, and one left by someone else in
// the current directory stays as it was.
void TestBoard::backgroundLeavesNoScratchFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    // Working in a temporary directory, so that any file the loading wrote would show up here and
    // nowhere else.
    QVERIFY(QDir::setCurrent(dir.path()));
    QWidget plain;
    loadBackground(plain, Background::Fond);
    QVERIFY(!QFile::exists("x.tmp"));
    {
        QFile scratch("x.tmp");
        QVERIFY(scratch.open(QIODevice::WriteOnly));
        // A file of known content that a board must leave untouched, byte for byte, while it
        // builds its background.
        scratch.write(QByteArray(200000, 'k'));
    }
    BoardFixture f(englishEdition());
    QFile scratch("x.tmp");
    QVERIFY(scratch.open(QIODevice::ReadOnly));
    QCOMPARE(scratch.readAll(), QByteArray(200000, 'k'));
    // The old directory comes back before the layout checks, which need no files.
    QDir::setCurrent(previous);
    auto* background = f.board->findChild<QLabel*>("background");
    QVERIFY(background);
    QCOMPARE(background->geometry(), QRect(0, 0, 800, 600));
}

void TestBoard::designOfTheWindow_data()
{
    addEditionRows();
}

void TestBoard::designOfTheWindow()
{
    QFETCH(const Edition*, edition);
    BoardFixture f(*edition);
    BoardWindow& board = *f.board;
    // Minimum and maximum both at 800 x 600 keep the window at one size.
    QCOMPARE(board.minimumSize(), QSize(800, 600));
    QCOMPARE(board.maximumSize(), QSize(800, 600));
    const BoardDesign& design = edition->board;
    // The back command takes its caption from the edition and its place from the design; the other
    // three take both from the design's placed texts.
    const std::pair<const char*, PlacedText> bottomRow[] = {{"back", {edition->back, design.backPlace}},
                                                            {"sound", design.soundOn},
                                                            {"restart", design.restart},
                                                            {"help", design.help}};
    for (const auto& [name, expected] : bottomRow) {
        QCOMPARE(command(board, name)->caption(), expected.text);
        QCOMPARE(command(board, name)->geometry(), toPixels(expected.place));
    }
    QVERIFY(board.findChild<QLabel*>("zero")->isHidden());
    QCOMPARE(board.findChild<QLabel*>("zero")->text(), "0");
    // Every label parked below the window and every picture hidden right of it.
    for (int i = 0; i < InstrumentCount; ++i) {
        QVERIFY(board.nameLabel(Instrument(i))->y() >= 600);
        QVERIFY(board.picture(Instrument(i))->isHidden());
        QVERIFY(board.picture(Instrument(i))->x() >= 800);
    }
    for (int i = 0; i < FamilyCount; ++i) {
        QVERIFY(board.familyLabel(Family(i))->y() >= 600);
        QCOMPARE(board.familyLabel(Family(i))->size(), toPixels(edition->instruments.familyLabelSize));
    }
    QCOMPARE(board.mascotPose(), MascotPose::Right);
    // The board area lies beneath every picture.
    const QObjectList& stack = board.children();
    const auto areaAt = stack.indexOf(board.findChild<QLabel*>("boardArea"));
    for (int i = 0; i < InstrumentCount; ++i)
        QVERIFY(stack.indexOf(board.picture(Instrument(i))) > areaAt);
}

void TestBoard::backReturnsToTheMenu()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Wind);
    QTest::mouseClick(command(*f.board, "back"), Qt::LeftButton);
    // The click makes the host's only call, and the board itself makes no other request of the
    // host.
    QCOMPARE(f.host.calls, QStringList{"returnToMenu"});
}

void TestBoard::restart_data()
{
    QTest::addColumn<const Edition*>("edition");
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<GameLevel>("level");
    QTest::newRow("english wind 2") << &englishEdition() << GameSet::Wind << GameLevel::Medium;
    QTest::newRow("french wind 2") << &frenchEdition() << GameSet::Wind << GameLevel::Medium;
    QTest::newRow("dutch wind 2") << &dutchEdition() << GameSet::Wind << GameLevel::Medium;
    QTest::newRow("english all 3") << &englishEdition() << GameSet::All << GameLevel::Hard;
}

// After right and wrong drops, "Restart" brings every name and picture back at new places, the
// start interval and the marks; the points keep their text until the next beat.
void TestBoard::restart()
{
    QFETCH(const Edition*, edition);
    QFETCH(GameSet, game);
    QFETCH(GameLevel, level);
    // With every draw at 0.0, the first layout is known; the restart below draws 0.5, so the horn
    // is expected to move.
    BoardFixture f(*edition, {0.0});
    f.start(game, level);
    f.board->beat();
    const QString points = f.board->pointsText();
    // The oboe's own name hides its label; the same name dropped on the horn is a wrong drop.
    QVERIFY(boardDropCaption(f.board->picture(Instrument::Oboe), edition->nameCaption(Instrument::Oboe)));
    QVERIFY(boardDropCaption(f.board->picture(Instrument::Horn), edition->nameCaption(Instrument::Oboe)));
    QVERIFY(f.board->nameLabel(Instrument::Oboe)->isHidden());
    const QPoint hornBefore = f.board->picture(Instrument::Horn)->pos();

    // The new source also sets the reseed and draw counts back to zero, so the single reseed
    // checked below is the restart's own.
    f.random = BoardScriptedRandom({0.5});
    QTest::mouseClick(command(*f.board, "restart"), Qt::LeftButton);

    QCOMPARE(f.board->beatPeriod(), startInterval(game, level));
    QCOMPARE(f.board->gameMark(), std::optional<GameSet>(game));
    QCOMPARE(f.board->levelMark(), std::optional<GameLevel>(level));
    QCOMPARE(f.board->gameName(), edition->gameName(game));
    // The points still show the text of the beat before the restart; only the next beat rewrites
    // them.
    QCOMPARE(f.board->pointsText(), points);
    QVERIFY(!f.board->nameLabel(Instrument::Oboe)->isHidden());
    QVERIFY(!f.board->picture(Instrument::Oboe)->isHidden());
    QVERIFY(f.board->picture(Instrument::Horn)->pos() != hornBefore);
    QCOMPARE(f.random.reseeds, 1);
    QCOMPARE(f.board->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(f.board->beatRunning());
    f.board->beat();
    // A beat shows its period less 41, so a start interval of 541 would show 500.
    QCOMPARE(f.board->pointsText(), QString::number(startInterval(game, level) - 41));
}

void TestBoard::restartInTheFamiliesGame()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Families, GameLevel::Easy);
    QVERIFY(boardDropCaption(f.board->picture(Instrument::Viola), "Stringed instruments"));
    // After a right family drop, the restart must show every picture and name label again, and
    // park the names once more.
    f.board->restartGame();
    for (int i = 0; i < InstrumentCount; ++i) {
        QVERIFY(!f.board->picture(Instrument(i))->isHidden());
        // Shown, but still parked out of reach.
        QVERIFY(!f.board->nameLabel(Instrument(i))->isHidden());
        QVERIFY(f.board->nameLabel(Instrument(i))->y() >= 600);
    }
    for (int i = 0; i < FamilyCount; ++i)
        QVERIFY(f.board->familyLabel(Family(i))->x() < 3960 / TwipsPerPixel);
    // The restart puts back the start interval that start set for the families game at Easy.
    QCOMPARE(f.board->beatPeriod(), 841);
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
