#include "screenpixels.h"

namespace {
constexpr int FullWindowWidth = 800;
}

QSize screenPixels(const ScreenInfo& screen)
{
    const QSize twips = screen.sizeInTwips();
    const QSize perPixel = screen.twipsPerPixel();
    return {twips.width() / perPixel.width(), twips.height() / perPixel.height()};
}

bool screenWideEnough(const ScreenInfo& screen)
{
    return screenPixels(screen).width() >= FullWindowWidth;
}
