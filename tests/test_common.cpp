/*
 * Checks startInterval for every game set and level against a three-value table, indexed by
 * levelNumber minus one.
 */
#include "common/startinterval.h"

#include <QtTest>

using LevelIntervals = std::array<int, 3>;

class TestCommon : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startIntervals_data();
    void startIntervals();
};

void TestCommon::startIntervals_data()
{
    QTest::addColumn<GameSet>("set");
    QTest::addColumn<LevelIntervals>("expected");
    // Percussion and strings share their intervals, as do wind and families; All has the longest
    // at every level.
    QTest::newRow("percussion") << GameSet::Percussion << LevelIntervals{541, 341, 141};
    QTest::newRow("strings") << GameSet::Strings << LevelIntervals{541, 341, 141};
    QTest::newRow("wind") << GameSet::Wind << LevelIntervals{841, 541, 291};
    QTest::newRow("all") << GameSet::All << LevelIntervals{1041, 741, 341};
    QTest::newRow("families") << GameSet::Families << LevelIntervals{841, 541, 291};
}

void TestCommon::startIntervals()
{
    QFETCH(GameSet, set);
    QFETCH(LevelIntervals, expected);
    for (GameLevel level : AllGameLevels)
        QCOMPARE(startInterval(set, level), expected[levelNumber(level) - 1]);
}

// Test main that runs on a QCoreApplication; no widgets are needed.
QTEST_GUILESS_MAIN(TestCommon)
#include "test_common.moc"
