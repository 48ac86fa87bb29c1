#pragma once

#include "platform/platform.h"

// The default web browser that the desktop's XDG settings name, presented as a command line.
// The handler of "x-scheme-handler/http" is looked up in the mimeapps.list files in XDG order, and
// the Exec line of the first named desktop file that is installed becomes the command: the program
// in quotes, then its arguments, the URL or file field codes turned into a quoted "%1" and the
// other field codes dropped. Nothing is ever written.
class XdgBrowserRegistry final : public BrowserRegistry {
  public:
    std::optional<QString> defaultBrowserCommand() const override;
};
