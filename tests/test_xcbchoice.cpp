#include "platform/xcbchoice.h"

#include <QtTest>

// The X11 platform is asked for only where the player chose none and an X server is there.
class TestXcbChoice : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void xcbOnlyWhereUnchosenAndXIsThere_data();
    void xcbOnlyWhereUnchosenAndXIsThere();
};

void TestXcbChoice::xcbOnlyWhereUnchosenAndXIsThere_data()
{
    QTest::addColumn<QByteArray>("chosenPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("xcb");
    QTest::newRow("Wayland session with XWayland") << QByteArray() << QByteArray(":0") << true;
    QTest::newRow("chosen as empty") << QByteArray("") << QByteArray(":1") << true;
    QTest::newRow("no X server") << QByteArray() << QByteArray() << false;
    QTest::newRow("DISPLAY empty") << QByteArray() << QByteArray("") << false;
    QTest::newRow("player chose wayland") << QByteArray("wayland") << QByteArray(":0") << false;
    QTest::newRow("player chose a list") << QByteArray("wayland;xcb") << QByteArray(":0") << false;
    QTest::newRow("player chose offscreen") << QByteArray("offscreen") << QByteArray() << false;
    QTest::newRow("player chose xcb") << QByteArray("xcb") << QByteArray(":0") << false;
}

void TestXcbChoice::xcbOnlyWhereUnchosenAndXIsThere()
{
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(QByteArray, display);
    QFETCH(bool, xcb);
    QCOMPARE(chooseXcb(chosenPlatform, display), xcb);
}

QTEST_GUILESS_MAIN(TestXcbChoice)
#include "test_xcbchoice.moc"
