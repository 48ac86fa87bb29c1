#pragma once

#include "platform/platform.h"

// The default web browser that the desktop's XDG settings name, presented as a command line.
class XdgBrowserRegistry final : public BrowserRegistry {
public:
    std::optional<QString> defaultBrowserCommand() const override;
};
