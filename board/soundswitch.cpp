/*
 * Tests the off text before the on text, so when both texts are equal a click gives the on text.
 */
#include "soundswitch.h"

QString soundSwitchClicked(const QString& caption, const QString& onCaption, const QString& offCaption)
{
    if (caption == offCaption)
        return onCaption;
    if (caption == onCaption)
        return offCaption;
    return caption;
}
