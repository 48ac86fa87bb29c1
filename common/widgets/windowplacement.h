#pragma once

#include "platform/platform.h"

#include <QWidget>

// Centres a window on the screen: left = (screen width - window width) / 2 and likewise the top,
// in twips and unrounded; the toolkit maps the result onto pixels. A window larger than the
// screen gets a negative place, used as it is.
void centreWindow(QWidget& window, const ScreenInfo& screen);

// The backgrounds are embedded pictures, decoded straight from memory and drawn unscaled from the
// window's top-left corner, beneath every control.
enum class Background { Fond, Pendulaxo };
void loadBackground(QWidget& window, Background picture);
QString backgroundResource(Background picture);

// Decodes pictures ahead of need into the toolkit's picture cache, from which the windows that
// show them later take them at no cost.
void preloadPictures(const QStringList& resources);
