/*
 * Works out from the command line and environment which Qt platform applies and whether an X
 * display will be opened.
 */
#include "xcbchoice.h"

bool chooseXcb(const QByteArray& chosenPlatform, const QByteArray& display)
{
    return chosenPlatform.isEmpty() && !display.isEmpty();
}

QByteArray chosenPlatform(int argc, const char* const* argv, const QByteArray& environmentChoice)
{
    // The first match wins, and a final "-platform" with no value after it is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return QByteArray(argv[i + 1]);
    }
    return environmentChoice;
}

std::optional<QByteArray> xDisplayToOpen(const QByteArray& chosenPlatform, const QByteArray& display,
                                         const QByteArray& waylandDisplay)
{
    // "xcb" may carry options after a colon.
    const bool xcbChosen = chosenPlatform == "xcb" || chosenPlatform.startsWith("xcb:");
    // With no platform chosen and DISPLAY ":0", the answer is ":0" even when Wayland is present.
    // With neither display set, it is the empty name.
    const bool xcbByDefault = chosenPlatform.isEmpty() && (!display.isEmpty() || waylandDisplay.isEmpty());
    if (xcbChosen || xcbByDefault)
        return display;
    return std::nullopt;
}
