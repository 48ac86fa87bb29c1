/*
 * Tests how the board draws a picture's place from its random source and how a set-up lays out a
 * whole game. A scripted random source feeds chosen values and counts draws and reseeds. This lets
 * the tests check that each value lands at the expected point of a range and that exactly as many
 * values are drawn as the pictures need. The last test runs every edition against every game.
 * After setUp it compares each label's and picture's position and visibility, the cursor, and the
 * state that must stay untouched.
 */
#include "board/gamelayout.h"
#include "board/instrumenttable.h"
#include "board/placement.h"
#include "common/widgets/designlook.h"
#include "support/boardfixture.h"

#include <QtTest>

#include <cmath>
#include <set>

// Lets an Edition pointer be stored in a test data column and fetched back with QFETCH.
Q_DECLARE_METATYPE(const Edition*)

class TestSetup : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void placesStayWithinTheirRanges_data();
    void placesStayWithinTheirRanges();
    void gamePlacesAreDrawnInOrderAfterAReseed_data();
    void gamePlacesAreDrawnInOrderAfterAReseed();
    void setUpLaysTheGameOut_data();
    void setUpLaysTheGameOut();
};

namespace {
// A draw of r gives an offset of floor(r × range), so r just below 1 reaches the last value: with
// a range of 200, floor(199.99998) = 199.
constexpr double JustBelowOne = 0.9999999;
} // namespace

void TestSetup::placesStayWithinTheirRanges_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("farEnd");
    QTest::newRow("r = 0") << 0.0 << false;
    QTest::newRow("r just below 1") << JustBelowOne << true;
}

// Left runs from 3960 to 3960 + W - 1 and Top from 160 to 160 + H - 1; the piano and the double
// bass stand at Top 160 and take a single value.
void TestSetup::placesStayWithinTheirRanges()
{
    QFETCH(double, r);
    QFETCH(bool, farEnd);
    for (int i = 0; i < InstrumentCount; ++i) {
        const Instrument instrument = Instrument(i);
        const InstrumentRow& row = instrumentRow(instrument);
        // Each instrument draws from a fresh scripted source, so the draw count belongs to that
        // instrument alone.
        BoardScriptedRandom random({r});
        const TwipsPoint at = drawPlace(instrument, random);
        const QByteArray what = row.picture.toLatin1();
        QVERIFY2(at.left == 3960 + (farEnd ? row.rangeWidth - 1 : 0), what.constData());
        if (row.rangeHeight) {
            QVERIFY2(at.top == 160 + (farEnd ? *row.rangeHeight - 1 : 0), what.constData());
            // Instruments with a height range take a second draw for Top; those without take
            // exactly one.
            QCOMPARE(random.draws, 2);
        } else {
            QCOMPARE(at.top, 160);
            QCOMPARE(random.draws, 1);
        }
    }
    QVERIFY(!instrumentRow(Instrument::Piano).rangeHeight);
    QVERIFY(!instrumentRow(Instrument::DoubleBass).rangeHeight);
}

void TestSetup::gamePlacesAreDrawnInOrderAfterAReseed_data()
{
    QTest::addColumn<GameSet>("game");
    QTest::newRow("wind") << GameSet::Wind;
    QTest::newRow("strings") << GameSet::Strings;
    QTest::newRow("families") << GameSet::Families;
}

// Each value is used once, one picture's Left and Top before the next picture's.
void TestSetup::gamePlacesAreDrawnInOrderAfterAReseed()
{
    QFETCH(GameSet, game);
    std::vector<double> values;
    // Twice the instrument count covers a Left and a Top for every picture. The values 0, 0.01,
    // 0.02 and so on are all different, so a value used out of turn puts a picture somewhere else.
    for (int i = 0; i < 2 * InstrumentCount; ++i)
        values.push_back(i / 100.0);
    BoardScriptedRandom random(values);
    const auto places = drawGamePlaces(game, random);
    QCOMPARE(random.reseeds, 1);
    int next = 0;
    for (const auto& [instrument, at] : places) {
        const InstrumentRow& row = instrumentRow(instrument);
        // With values[next] = 0.01 and a range width of 300, Left is 3960 + floor(3.0) = 3963.
        QCOMPARE(at.left, 3960 + int(std::floor(values[next++] * row.rangeWidth)));
        if (row.rangeHeight)
            QCOMPARE(at.top, 160 + int(std::floor(values[next++] * *row.rangeHeight)));
    }
    // The draws must equal the values consumed, so no draw is spent without a place.
    QCOMPARE(random.draws, next);
    QCOMPARE(int(places.size()), int(gameLayout(game).pictures.size()));
}

void TestSetup::setUpLaysTheGameOut_data()
{
    QTest::addColumn<const Edition*>("edition");
    QTest::addColumn<GameSet>("game");
    const std::pair<const char*, const Edition*> editions[] = {
        {"english", &englishEdition()}, {"french", &frenchEdition()}, {"dutch", &dutchEdition()}};
    const std::pair<const char*, GameSet> games[] = {{"wind", GameSet::Wind},
                                                     {"strings", GameSet::Strings},
                                                     {"percussion", GameSet::Percussion},
                                                     {"all", GameSet::All},
                                                     {"families", GameSet::Families}};
    // Three editions by five games give fifteen rows, named like "english wind".
    for (const auto& [editionName, edition] : editions)
        for (const auto& [gameName, game] : games)
            QTest::addRow("%s %s", editionName, gameName) << edition << game;
}

// A set-up names the game, moves its labels and no other, places and shows its pictures and no
// other, and gives the pointer back; it leaves the beat and the displays alone.
void TestSetup::setUpLaysTheGameOut()
{
    QFETCH(const Edition*, edition);
    QFETCH(GameSet, game);
    // The fixture is given a single value just below one, and the checks below expect every shown
    // picture at the far end of its ranges.
    BoardFixture f(*edition, {JustBelowOne});
    // The cursor is set beforehand so that the final check proves setUp gives the arrow back.
    f.board->setCursor(Qt::WaitCursor);
    const QString points = f.board->pointsText();

    f.board->setUp(game);

    const GameLayout& layout = gameLayout(game);
    QCOMPARE(f.board->gameName(), edition->gameName(game));
    // Each entry starts empty, so any instrument the layout does not name falls back to the
    // edition's parked place.
    PerInstrument<std::optional<TwipsPoint>> namePlaces{};
    for (const auto& [instrument, at] : layout.names)
        namePlaces[indexOf(instrument)] = at;
    for (int i = 0; i < InstrumentCount; ++i) {
        const TwipsPoint expected = namePlaces[i].value_or(edition->instruments.namesParked[i]);
        QCOMPARE(f.board->nameLabel(Instrument(i))->pos(), toPixels(expected));
        QVERIFY(!f.board->nameLabel(Instrument(i))->isHidden());
        // Parked labels lie wholly below the window, out of reach.
        if (!namePlaces[i])
            QVERIFY(f.board->nameLabel(Instrument(i))->y() >= f.board->height());
    }
    PerFamily<std::optional<TwipsPoint>> familyPlaces{};
    for (const auto& [family, at] : layout.families)
        familyPlaces[indexOf(family)] = at;
    for (int i = 0; i < FamilyCount; ++i)
        QCOMPARE(f.board->familyLabel(Family(i))->pos(),
                 toPixels(familyPlaces[i].value_or(edition->instruments.familiesParked[i])));

    const std::set<Instrument> shown(layout.pictures.begin(), layout.pictures.end());
    const QRect area = f.board->findChild<QWidget*>("boardArea")->geometry();
    for (int i = 0; i < InstrumentCount; ++i) {
        const Instrument instrument = Instrument(i);
        QCOMPARE(!f.board->picture(instrument)->isHidden(), bool(shown.count(instrument)));
        if (shown.count(instrument)) {
            const InstrumentRow& row = instrumentRow(instrument);
            // A picture without a height range has Top exactly 160, because value_or(1) − 1 adds
            // nothing.
            const TwipsPoint far{3960 + row.rangeWidth - 1, 160 + row.rangeHeight.value_or(1) - 1};
            QCOMPARE(f.board->picture(instrument)->pos(), toPixels(far));
            QVERIFY(area.contains(f.board->picture(instrument)->geometry()));
        } else {
            // Pictures left out of the game sit at or past the board's right edge.
            QVERIFY(f.board->picture(instrument)->x() >= f.board->width());
        }
    }
    QCOMPARE(f.random.reseeds, 1);
    QCOMPARE(f.board->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f.board->pointsText(), points);
    QCOMPARE(f.board->beatPeriod(), 1041);
}

QTEST_MAIN(TestSetup)
#include "test_setup.moc"
