/*
 * Tests three functions that decide how the program picks its Qt platform. chooseXcb says whether
 * to ask for X11 given the player's chosen platform and the DISPLAY value. chosenPlatform finds
 * that choice in the command line before the environment. xDisplayToOpen says which X display, if
 * any, should be checked before xcb opens it. Each function takes its inputs as arguments, so the
 * rows pass values straight in without touching the real environment.
 */
#include "platform/xcbchoice.h"

#include <QtTest>

// The X11 platform is asked for only where the player chose none and an X server is there.
class TestXcbChoice : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void xcbOnlyWhereUnchosenAndXIsThere_data();
    void xcbOnlyWhereUnchosenAndXIsThere();
    void commandLineBeatsEnvironment_data();
    void commandLineBeatsEnvironment();
    void xDisplayCheckedOnlyWhereXcbWillOpenIt_data();
    void xDisplayCheckedOnlyWhereXcbWillOpenIt();
};

void TestXcbChoice::xcbOnlyWhereUnchosenAndXIsThere_data()
{
    // A null choice and an empty one both count as no choice, and so do a null and an empty
    // DISPLAY. Any explicit choice, even xcb itself or a list that contains it, never asks for
    // xcb.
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

void TestXcbChoice::commandLineBeatsEnvironment_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QByteArray>("chosen");
    // The first argument is the program name. Both -platform and --platform take the next argument
    // as the choice. An option with nothing after it leaves the environment's value in force.
    QTest::newRow("no option") << QStringList{"TuttivaUK"} << QByteArray("wayland") << QByteArray("wayland");
    QTest::newRow("-platform") << QStringList{"TuttivaUK", "-platform", "offscreen"} << QByteArray("xcb")
                               << QByteArray("offscreen");
    QTest::newRow("--platform") << QStringList{"TuttivaUK", "--platform", "xcb"} << QByteArray()
                                << QByteArray("xcb");
    QTest::newRow("-platform without a value")
        << QStringList{"TuttivaUK", "-platform"} << QByteArray("wayland") << QByteArray("wayland");
}

void TestXcbChoice::commandLineBeatsEnvironment()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, chosen);
    // bytes keeps the encoded strings alive for as long as argv holds pointers into them.
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<const char*> argv;
    for (const QByteArray& argument : bytes)
        argv.push_back(argument.constData());
    // argc is passed as an int, the way main receives it.
    QCOMPARE(chosenPlatform(int(argv.size()), argv.data(), environment), chosen);
}

void TestXcbChoice::xDisplayCheckedOnlyWhereXcbWillOpenIt_data()
{
    // checked says whether any display should be checked, and checkedDisplay is that display,
    // which may be empty. Wayland alone skips the check. With no display at all the check still
    // happens on an empty name. A chosen xcb, even with options such as nograb, is checked, but a
    // list of platforms is not.
    QTest::addColumn<QByteArray>("chosenPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("checkedDisplay");
    QTest::newRow("X session") << QByteArray() << QByteArray(":0") << QByteArray() << true
                               << QByteArray(":0");
    QTest::newRow("no display at all")
        << QByteArray() << QByteArray() << QByteArray() << true << QByteArray();
    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << true << QByteArray(":1");
    QTest::newRow("Wayland alone") << QByteArray() << QByteArray() << QByteArray("wayland-0") << false
                                   << QByteArray();
    QTest::newRow("xcb chosen") << QByteArray("xcb") << QByteArray(":208") << QByteArray() << true
                                << QByteArray(":208");
    QTest::newRow("xcb chosen with options")
        << QByteArray("xcb:nograb") << QByteArray() << QByteArray() << true << QByteArray();
    QTest::newRow("offscreen chosen")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("a list chosen") << QByteArray("xcb;offscreen") << QByteArray(":208") << QByteArray()
                                   << false << QByteArray();
}

void TestXcbChoice::xDisplayCheckedOnlyWhereXcbWillOpenIt()
{
    QFETCH(QByteArray, chosenPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(bool, checked);
    QFETCH(QByteArray, checkedDisplay);
    // An empty optional means no X display is checked.
    const std::optional<QByteArray> toOpen = xDisplayToOpen(chosenPlatform, display, waylandDisplay);
    QCOMPARE(toOpen.has_value(), checked);
    // The value is read only when the row expects one, so an empty optional is never dereferenced.
    if (checked)
        QCOMPARE(*toOpen, checkedDisplay);
}

// QTEST_GUILESS_MAIN builds only a core application, so these tests need no display server.
QTEST_GUILESS_MAIN(TestXcbChoice)
#include "test_xcbchoice.moc"
