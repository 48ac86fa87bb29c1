#pragma once

#include "common/geometry.h"
#include "platform/platform.h"

#include <QWidget>

#include <optional>

// The full-size screens, 12000 x 9000 twips, on the given ground where the design gives one (a
// background picture covers it anyway).
void setUpFullSizeWindow(QWidget& window, std::optional<BgrColour> ground = std::nullopt);

// Centres a window on the screen: left = (screen width - window width) / 2 and likewise the top,
// in twips and unrounded, from the screen's own corner; the toolkit maps the result onto pixels. A
// window larger than the screen reaches beyond its corner, placed as it is. A screen inside the
// stage is centred in the stage in the same way.
void centreWindow(QWidget& window, const ScreenInfo& screen);

// The backgrounds are embedded pictures, decoded straight from memory and drawn unscaled from the
// window's top-left corner, beneath every control.
enum class Background { Fond, Pendulaxo };
void loadBackground(QWidget& window, Background picture);
QString backgroundResource(Background picture);

// Decodes pictures ahead of need into the toolkit's picture cache, from which the windows that
// show them later take them at no cost.
void preloadPictures(const QStringList& resources);
