#pragma once

#include <QString>

// The sound-effects switch: its caption offers what a click will do. A click turns the "on"
// caption into the "off" one and back; any other caption stays as it is.
QString soundSwitchClicked(const QString& caption, const QString& onCaption, const QString& offCaption);
