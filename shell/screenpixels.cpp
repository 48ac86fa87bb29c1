#include "screenpixels.h"

#include "common/geometry.h"

QSize screenPixels(const ScreenInfo& screen)
{
    const QSize twips = screen.sizeInTwips();
    const QSize perPixel = screen.twipsPerPixel();
    return {twips.width() / perPixel.width(), twips.height() / perPixel.height()};
}

bool screenWideEnough(const ScreenInfo& screen)
{
    return screenPixels(screen).width() >= twipsToPixels(FullWindowSize.width);
}
