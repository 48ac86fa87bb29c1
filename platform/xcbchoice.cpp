#include "xcbchoice.h"

bool chooseXcb(const QByteArray& chosenPlatform, const QByteArray& display)
{
    return chosenPlatform.isEmpty() && !display.isEmpty();
}
