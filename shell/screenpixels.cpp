/*
 * Converts the screen's size and origin from twips to pixels by integer division on each axis, and
 * checks that the pixel size holds the full-size windows.
 */
#include "screenpixels.h"

#include "common/geometry.h"

QSize screenPixels(const ScreenInfo& screen)
{
    const QSize twips = screen.sizeInTwips();
    const QSize perPixel = screen.twipsPerPixel();
    // The remainder is dropped: 12000 twips at 15 twips per pixel gives 800, and so does 12014.
    return {twips.width() / perPixel.width(), twips.height() / perPixel.height()};
}

QPoint screenOriginPixels(const ScreenInfo& screen)
{
    const QPoint twips = screen.originInTwips();
    const QSize perPixel = screen.twipsPerPixel();
    return {twips.x() / perPixel.width(), twips.y() / perPixel.height()};
}

bool screenLargeEnough(const ScreenInfo& screen)
{
    const QSize pixels = screenPixels(screen);
    return pixels.width() >= twipsToPixels(FullWindowSize.width) &&
           pixels.height() >= twipsToPixels(FullWindowSize.height);
}
