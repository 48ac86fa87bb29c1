/*
 * Checks how drops are judged and what they do. judgeDrop and periodAfterWrongDrop are tested
 * directly. Other drops go to a board built by BoardFixture, and each check reads the pictures and
 * labels that hide, the beat period, the sounds the fake records and the calls to the host. Data
 * rows pair an edition, a game set, a target instrument and a dropped caption with the DropOutcome
 * they should give. Each test builds its own fixture, so no state passes from one row to the next.
 */
#include "board/droprule.h"
#include "board/instrumenttable.h"
#include "board/widgets/instrumentpicture.h"
#include "support/boarddrag.h"
#include "support/boardfixture.h"

#include <QtTest>

// Registers the pointer type so a const Edition* can be a QTest column in dropsOnTheBoard_data and
// be read back with QFETCH.
Q_DECLARE_METATYPE(const Edition*)

class TestDrop : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void judgement_data();
    void judgement();
    void wrongDropFloorsAtOneMillisecond();
    void dropsOnTheBoard_data();
    void dropsOnTheBoard();
    void soundOffRightDropIsSilent();
    void wonOnlyWhenTheLastPictureIsFound();
    void foreignDragsAreRefused();
    void frontmostPictureTakesTheDrop();
};

void TestDrop::judgement_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<DropOutcome>("expected");
    // The picture's name is " De grote trom" with its leading blank; its family "De slaginstrumenten".
    QTest::newRow("own name") << " De grote trom" << DropOutcome::RightName;
    QTest::newRow("family") << "De slaginstrumenten" << DropOutcome::RightFamily;
    // Matching is exact on the whole string, so losing the leading blank makes the caption Wrong
    // rather than the name.
    QTest::newRow("name trimmed") << "De grote trom" << DropOutcome::Wrong;
    QTest::newRow("other case") << " de grote trom" << DropOutcome::Wrong;
    // A blank added at the end fails just as a blank removed at the start does.
    QTest::newRow("trailing blank") << " De grote trom " << DropOutcome::Wrong;
    QTest::newRow("other name") << "De pauken" << DropOutcome::Wrong;
    // An empty caption matches neither the name nor the family.
    QTest::newRow("empty") << "" << DropOutcome::Wrong;
}

void TestDrop::judgement()
{
    QFETCH(QString, dropped);
    QFETCH(DropOutcome, expected);
    // judgeDrop takes the dropped text, then the picture's name caption, then its family caption.
    QCOMPARE(judgeDrop(dropped, " De grote trom", "De slaginstrumenten"), expected);
}

void TestDrop::wrongDropFloorsAtOneMillisecond()
{
    // A wrong drop takes 20 off the period: 541 gives 521 and 55 gives 35. At 21 the result is 1.
    // At 20 the subtraction would give 0, so the result is raised to 1, and 1 stays 1.
    QCOMPARE(periodAfterWrongDrop(541), 521);
    QCOMPARE(periodAfterWrongDrop(55), 35);
    QCOMPARE(periodAfterWrongDrop(21), 1);
    QCOMPARE(periodAfterWrongDrop(20), 1);
    QCOMPARE(periodAfterWrongDrop(1), 1);
}

void TestDrop::dropsOnTheBoard_data()
{
    QTest::addColumn<const Edition*>("edition");
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<Instrument>("target");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<DropOutcome>("outcome");
    const Edition* en = &englishEdition();
    const Edition* nl = &dutchEdition();
    const Edition* fr = &frenchEdition();
    QTest::newRow("viola on viola") << en << GameSet::Strings << Instrument::Viola << "The viola"
                                    << DropOutcome::RightName;
    QTest::newRow("violin on viola") << en << GameSet::Strings << Instrument::Viola << "The violin"
                                     << DropOutcome::Wrong;
    QTest::newRow("xylophone on xylophone")
        << en << GameSet::Percussion << Instrument::Xylophone << "The xylophone" << DropOutcome::RightName;
    // In the Families game a family caption on one of its members counts as RightFamily, and
    // another family's caption on the same picture is Wrong.
    QTest::newRow("strings family on viola")
        << en << GameSet::Families << Instrument::Viola << "Stringed instruments" << DropOutcome::RightFamily;
    QTest::newRow("wind family on viola")
        << en << GameSet::Families << Instrument::Viola << "Wind instruments" << DropOutcome::Wrong;
    // The Dutch name keeps its leading blank on the board as well, so the trimmed caption in the
    // next row is Wrong.
    QTest::newRow("dutch bass drum") << nl << GameSet::Percussion << Instrument::BassDrum << " De grote trom"
                                     << DropOutcome::RightName;
    QTest::newRow("dutch bass drum trimmed")
        << nl << GameSet::Percussion << Instrument::BassDrum << "De grote trom" << DropOutcome::Wrong;
    QTest::newRow("french viola") << fr << GameSet::All << Instrument::Viola << "L'alto"
                                  << DropOutcome::RightName;
    QTest::newRow("french percussion family")
        << fr << GameSet::Families << Instrument::Timpani << "Les percussions" << DropOutcome::RightFamily;
}

// The three outcomes and exactly their effects: what hides, what the beat costs, what sounds.
void TestDrop::dropsOnTheBoard()
{
    QFETCH(const Edition*, edition);
    QFETCH(GameSet, game);
    QFETCH(Instrument, target);
    QFETCH(QString, caption);
    QFETCH(DropOutcome, outcome);
    BoardFixture f(*edition);
    f.start(game);
    // Read before the drop so the check at the end shows that the drop left the points text alone.
    const QString pointsBefore = f.board->pointsText();

    // The helper reports true here even for a Wrong caption, so a wrong drop is still taken in;
    // only its effects differ.
    QVERIFY(boardDropCaption(f.board->picture(target), caption));

    // Both right outcomes hide the picture. The name label hides only for RightName, so a family
    // drop leaves the label on the board.
    QCOMPARE(f.board->picture(target)->isHidden(), outcome != DropOutcome::Wrong);
    QCOMPARE(f.board->nameLabel(target)->isHidden(), outcome == DropOutcome::RightName);
    // No outcome touches the family labels.
    for (int i = 0; i < FamilyCount; ++i)
        QVERIFY(!f.board->familyLabel(Family(i))->isHidden());
    // Only a wrong drop costs. In the Strings game, which starts at 541 on Easy (see
    // foreignDragsAreRefused), a wrong drop leaves 521.
    const int cost = outcome == DropOutcome::Wrong ? 20 : 0;
    QCOMPARE(f.board->beatPeriod(), startInterval(game, GameLevel::Easy) - cost);
    // A right drop records one CorrectDrop. A wrong drop records nothing.
    const std::vector<SoundId> expectedSounds =
        outcome == DropOutcome::Wrong ? std::vector<SoundId>{} : std::vector<SoundId>{SoundId::CorrectDrop};
    QCOMPARE(f.fake.soundsPlayed, expectedSounds);
    // A drop never refreshes the points; the next beat shows its cost.
    QCOMPARE(f.board->pointsText(), pointsBefore);
    // Other pictures are still on the board, so the host hears nothing, and in particular no won
    // screen is asked for.
    QVERIFY(f.host.calls.isEmpty());
}

void TestDrop::soundOffRightDropIsSilent()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Strings);
    // The sound toggle is found by its object name. One click turns the effects off.
    QTest::mouseClick(f.board->findChild<QWidget*>("sound"), Qt::LeftButton);
    QVERIFY(!f.board->soundEffectsOn());
    QVERIFY(boardDropCaption(f.board->picture(Instrument::Harp), "The harp"));
    QVERIFY(f.board->picture(Instrument::Harp)->isHidden());
    // The drop still counts as right and hides the harp, but no sound is recorded.
    QVERIFY(f.fake.soundsPlayed.empty());
}

void TestDrop::wonOnlyWhenTheLastPictureIsFound()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Percussion);
    const std::vector<Instrument> drums = {Instrument::Xylophone, Instrument::SnareDrum, Instrument::Cymbals,
                                           Instrument::Timpani, Instrument::BassDrum};
    // The bound i + 1 < size drops all but the last entry, so the bass drum is still on the board
    // after the loop.
    for (std::size_t i = 0; i + 1 < drums.size(); ++i)
        QVERIFY(boardDropCaption(f.board->picture(drums[i]), englishEdition().nameCaption(drums[i])));
    QVERIFY(f.host.calls.isEmpty());
    // A wrong drop on the last picture costs and goes on.
    QVERIFY(boardDropCaption(f.board->picture(Instrument::BassDrum), "The drum"));
    QVERIFY(f.host.calls.isEmpty());
    QVERIFY(boardDropCaption(f.board->picture(Instrument::BassDrum), "The bass drum"));
    QCOMPARE(f.host.calls, QStringList{"showWonScreen"});
    // Five right drops each record one sound; the wrong "The drum" drop adds none.
    QCOMPARE(f.fake.soundsPlayed.size(), std::size_t(5));
}

void TestDrop::foreignDragsAreRefused()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::Strings);
    // A drag that carries only plain text is refused even though the text is the harp's correct
    // caption.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("The harp"));
    QVERIFY(!boardDropData(f.board->picture(Instrument::Harp), text));
    // Even a drop sent without its enter is refused.
    QMimeData plain;
    plain.setText(QStringLiteral("The harp"));
    // A drop event is built by hand and sent synchronously, with no drag enter before it, so the
    // picture must refuse it on its own.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.board->picture(Instrument::Harp), &drop);
    QVERIFY(!drop.isAccepted());
    QVERIFY(!f.board->picture(Instrument::Harp)->isHidden());
    // The period is still the Strings start of 541, so a refused drop costs nothing.
    QCOMPARE(f.board->beatPeriod(), 541);
}

// With every draw at 0 all 24 pictures share their top-left corner: the one in front there is
// always the lowest rank still shown, the oboe first and the piano last.
void TestDrop::frontmostPictureTakesTheDrop()
{
    BoardFixture f(englishEdition());
    f.start(GameSet::All);
    std::vector<Instrument> byRank(InstrumentCount);
    for (int i = 0; i < InstrumentCount; ++i)
        byRank[instrumentRow(Instrument(i)).frontToBackRank - 1] = Instrument(i);
    // Every picture shares the corner, so the piano's geometry serves for all. The 3-pixel step
    // puts the point just inside every picture.
    const QPoint corner = f.board->picture(Instrument::Piano)->geometry().topLeft() + QPoint(3, 3);
    for (Instrument expected : byRank) {
        QCOMPARE(f.board->childAt(corner), f.board->picture(expected));
        // Hiding the current front picture uncovers the next rank, so the next pass expects that
        // one at the same point.
        f.board->picture(expected)->hide();
    }
}

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
