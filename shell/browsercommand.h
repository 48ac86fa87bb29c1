#pragma once

#include "platform/platform.h"

#include <QString>

// The web browser's command as the help's link starts it: the command line the system stores,
// with the quoting taken off. The empty text means that no browser is known.
QString browserCommand(const BrowserRegistry& registry);

// The command line that the help's link starts: the browser command, then the maker's web address.
QString browserLinkCommand(const QString& browserCommand);

// The quoting taken off a stored command line: a leading quote is dropped, and at any later quote
// the text is cut just before it, until no quote is left. A quoted program path thus comes out
// bare and without its arguments; an unquoted command keeps what stands before its first quote.
QString unquoteBrowserCommand(QString command);
