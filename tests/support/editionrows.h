#pragma once

#include "editions/edition.h"

#include <QtTest>

// One row per edition, for tests whose cases are the three editions.
inline void addEditionRows()
{
    QTest::addColumn<const Edition*>("edition");
    QTest::newRow("english") << &englishEdition();
    QTest::newRow("french") << &frenchEdition();
    QTest::newRow("dutch") << &dutchEdition();
}
