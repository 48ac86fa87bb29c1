/*
 * Gives the menu's mascot picture path and its fonts in one place, used both by the menu and by
 * the warm-up calls, so what is warmed is exactly what the menu asks for later.
 */
#include "menulook.h"

#include "common/widgets/designlook.h"
#include "common/widgets/handcursor.h"
#include "common/widgets/windowplacement.h"

#include <QFontMetrics>

QString menuMascotPicture()
{
    return QStringLiteral(":/pictures/metronome_menu.gif");
}

QFont menuTitleFont()
{
    return timesFont(20.25, FontStyle::Bold | FontStyle::Italic | FontStyle::Underline);
}

QFont menuLabelFont()
{
    return timesFont(12, FontStyle::Bold);
}

void warmMenuPictureCache()
{
    preloadPictures({backgroundResource(Background::Fond), menuMascotPicture()});
}

void warmMenuFontsAndCursor()
{
    // Measuring a text loads the font.
    for (const QFont& font : {menuTitleFont(), menuLabelFont()})
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Level"));
    handCursor();
}
