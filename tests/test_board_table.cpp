/*
 * Cross-checks the static board tables against each other and against each edition: the edition
 * captions, each instrument's row (control size, picture resource, placement range and stacking
 * rank), and each game's layout of pictures, name labels and family labels. Caption and label
 * tests run once per edition row from addEditionRows, fetched as a const Edition pointer; the
 * other tests read the shared tables directly. Sizes and positions are in twips, turned into
 * pixels through TwipsPerPixel and toPixels where pictures or overlaps are compared.
 */
#include "board/gamelayout.h"
#include "board/instrumenttable.h"
#include "common/widgets/designlook.h"
#include "editions/edition.h"
#include "support/editionrows.h"

#include <QtTest>

#include <set>

// Registers the pointer type so the edition columns can carry it and QFETCH can read it back;
// without it those data rows would not compile.
Q_DECLARE_METATYPE(const Edition*)

class TestBoardTable : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void captionsIdentifyTheirLabels_data();
    void captionsIdentifyTheirLabels();
    void everyPictureFitsItsPhotographAndTheBoardArea();
    void stackingRanksAreOneToTwentyFour();
    void gamesShowTheirFamiliesPictures_data();
    void gamesShowTheirFamiliesPictures();
    void placedLabelsStayLeftOfTheBoardAreaApart_data();
    void placedLabelsStayLeftOfTheBoardAreaApart();
};

void TestBoardTable::captionsIdentifyTheirLabels_data()
{
    addEditionRows();
}

// The drop rule knows a label by its caption alone, so the 27 captions must differ, even to a
// careless eye that ignores case and outer blanks, and no name may read as a family.
void TestBoardTable::captionsIdentifyTheirLabels()
{
    QFETCH(const Edition*, edition);
    // Holds each caption trimmed and case-folded, so two captions that differ only in case or
    // outer blanks land on one entry.
    std::set<QString> loose;
    std::set<QString> names;
    for (int i = 0; i < InstrumentCount; ++i) {
        const QString& name = edition->nameCaption(Instrument(i));
        // A blank caption is rejected here, before it can quietly merge with another in the folded
        // set.
        QVERIFY(!name.trimmed().isEmpty());
        names.insert(name);
        loose.insert(name.trimmed().toCaseFolded());
    }
    for (int f = 0; f < FamilyCount; ++f) {
        const QString& family = edition->familyCaption(Family(f));
        // Exact comparison against the instrument captions as written; QVERIFY2 prints the
        // clashing family caption.
        QVERIFY2(!names.count(family), qPrintable(family));
        loose.insert(family.trimmed().toCaseFolded());
    }
    // The folded set reaches the full count only if no two captions fold alike: "Flute" and "
    // flute" would leave one entry fewer and fail here.
    QCOMPARE(loose.size(), std::size_t(InstrumentCount + FamilyCount));
}

void TestBoardTable::everyPictureFitsItsPhotographAndTheBoardArea()
{
    for (int i = 0; i < InstrumentCount; ++i) {
        const InstrumentRow& row = instrumentRow(Instrument(i));
        // Latin-1 copy of the picture name, kept for the loop pass, because QVERIFY2 wants a plain
        // char pointer as its message.
        const QByteArray what = row.picture.toLatin1();
        // The control is the photograph plus a one-pixel border on each side.
        QCOMPARE(row.size.width, (row.photoPixels.width() + 2) * TwipsPerPixel);
        // Same rule for the height: a photograph 40 pixels high must give a control 42 pixels'
        // worth of twips high.
        QCOMPARE(row.size.height, (row.photoPixels.height() + 2) * TwipsPerPixel);
        // The picture must be built into the resources under :/pictures with a .jpg suffix.
        QVERIFY2(QFile::exists(QStringLiteral(":/pictures/%1.jpg").arg(row.picture)), what.constData());
        // The farthest draw still lies inside the board area.
        const int farLeft = PlacementOrigin.left + row.rangeWidth - 1;
        // A row without a height range always draws at the origin's top, which value_or(1) turns
        // into an offset of zero.
        const int farTop = PlacementOrigin.top + row.rangeHeight.value_or(1) - 1;
        // Strict less-than: the control's right edge must fall short of the board area's right
        // edge.
        QVERIFY2(farLeft + row.size.width < BoardArea.left + BoardArea.width, what.constData());
        QVERIFY2(farTop + row.size.height < BoardArea.top + BoardArea.height, what.constData());
    }
}

void TestBoardTable::stackingRanksAreOneToTwentyFour()
{
    std::set<int> ranks;
    for (int i = 0; i < InstrumentCount; ++i)
        ranks.insert(instrumentRow(Instrument(i)).frontToBackRank);
    // Distinct ranks counted; with the smallest 1 and the largest InstrumentCount, 24 distinct
    // values can only be 1 to 24 each once.
    QCOMPARE(ranks.size(), std::size_t(InstrumentCount));
    QCOMPARE(*ranks.begin(), 1);
    QCOMPARE(*ranks.rbegin(), InstrumentCount);
    // Oboe lies in front and Piano at the back of the stacking order.
    QCOMPARE(instrumentRow(Instrument::Oboe).frontToBackRank, 1);
    QCOMPARE(instrumentRow(Instrument::Piano).frontToBackRank, 24);
}

void TestBoardTable::gamesShowTheirFamiliesPictures_data()
{
    // Columns are the game, its expected number of pictures, of name labels and of family labels.
    QTest::addColumn<GameSet>("game");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("families");
    // The three single-family games add up to 13 + 6 + 5 = 24, the picture count of All.
    QTest::newRow("wind") << GameSet::Wind << 13 << 13 << 0;
    QTest::newRow("strings") << GameSet::Strings << 6 << 6 << 0;
    QTest::newRow("percussion") << GameSet::Percussion << 5 << 5 << 0;
    QTest::newRow("all") << GameSet::All << 24 << 24 << 0;
    // Families shows all 24 pictures but labels them by their 3 families instead of by name.
    QTest::newRow("families") << GameSet::Families << 24 << 0 << 3;
}

// Each game brings the names of exactly the pictures it shows, each picture once.
void TestBoardTable::gamesShowTheirFamiliesPictures()
{
    QFETCH(GameSet, game);
    QFETCH(int, pictures);
    QFETCH(int, names);
    QFETCH(int, families);
    const GameLayout& layout = gameLayout(game);
    // Equal sizes of this set and the picture list prove that no picture appears twice.
    const std::set<Instrument> shown(layout.pictures.begin(), layout.pictures.end());
    QCOMPARE(int(layout.pictures.size()), pictures);
    QCOMPARE(int(shown.size()), pictures);
    QCOMPARE(int(layout.names.size()), names);
    QCOMPARE(int(layout.families.size()), families);
    for (const auto& [instrument, at] : layout.names)
        QVERIFY(shown.count(instrument));
    for (Instrument instrument : shown)
        if (pictures < InstrumentCount)
            QCOMPARE(familyGame(instrumentRow(instrument).family), game);
}

void TestBoardTable::placedLabelsStayLeftOfTheBoardAreaApart_data()
{
    addEditionRows();
}

void TestBoardTable::placedLabelsStayLeftOfTheBoardAreaApart()
{
    QFETCH(const Edition*, edition);
    // Name labels have one fixed size for every edition, while the family label size is taken from
    // the edition.
    const TwipsSize nameSize{1695, 375};
    for (GameSet game : AllGameSets) {
        std::vector<TwipsRect> placed;
        for (const auto& [instrument, at] : gameLayout(game).names)
            placed.push_back({at.left, at.top, nameSize.width, nameSize.height});
        for (const auto& [family, at] : gameLayout(game).families)
            placed.push_back({at.left, at.top, edition->instruments.familyLabelSize.width,
                              edition->instruments.familyLabelSize.height});
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // Each label's right edge must reach no further than the board area's left edge.
            QVERIFY(placed[i].left + placed[i].width <= BoardArea.left);
            // Starting j at i + 1 visits each pair once; the message names the game and both
            // labels' places in placed, names first, then families.
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                QVERIFY2(!toPixels(placed[i]).intersects(toPixels(placed[j])),
                         qPrintable(QString::asprintf("game %d, labels %zu and %zu", indexOf(game), i, j)));
        }
    }
}

// Test main that runs on a QCoreApplication, since nothing here shows a widget.
QTEST_GUILESS_MAIN(TestBoardTable)
#include "test_board_table.moc"
