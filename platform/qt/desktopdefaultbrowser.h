#pragma once

#include "platform/platform.h"

// The desktop's default web browser: the handler of the "http" scheme as GIO finds it under the
// XDG rules (the current desktop's own lists first, then mimeapps.list and defaults.list in the
// config and data folders), its Exec line with the field codes taken out. Where GIO knows none,
// Debian's x-www-browser alternative, when it is on PATH. Nothing is ever written.
class DesktopDefaultBrowser final : public BrowserRegistry {
  public:
    std::optional<QString> defaultBrowserCommand() const override;
};
