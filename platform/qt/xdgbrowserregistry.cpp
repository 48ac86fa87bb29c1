#include "xdgbrowserregistry.h"

std::optional<QString> XdgBrowserRegistry::defaultBrowserCommand() const
{
    return std::nullopt;
}
