#pragma once

#include <QString>

// A desktop file's Exec line (its string escapes already undone) as a command that a web address
// can follow: the field codes that a launch would expand are taken out, and so are Flatpak's
// "@@u" and "@@" words that bracket the forwarded addresses; a word that goes takes the blanks
// before it along. "%%" becomes "%". Everything else, quotes included, stays as written.
QString execWithoutFieldCodes(const QString& exec);
