/*
 * Interns the five atoms the program uses and keeps the answers for the whole run.
 */
#include "xatoms.h"

#include <array>
#include <cstdlib>
#include <cstring>

namespace {
XAtoms intern(xcb_connection_t* connection)
{
    XAtoms atoms;
    const std::array<std::pair<const char*, xcb_atom_t*>, 5> wanted = {{
        {"_NET_WM_STATE", &atoms.wmState},
        {"_NET_WM_STATE_SKIP_TASKBAR", &atoms.skipTaskbar},
        {"_NET_WM_STATE_SKIP_PAGER", &atoms.skipPager},
        {"_NET_WM_WINDOW_TYPE", &atoms.windowType},
        {"_MOTIF_WM_HINTS", &atoms.motifHints},
    }};
    // Every request first, then every reply: one wait for the server instead of five.
    std::array<xcb_intern_atom_cookie_t, wanted.size()> cookies{};
    for (size_t i = 0; i < wanted.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(wanted[i].first)), wanted[i].first);
    for (size_t i = 0; i < wanted.size(); ++i) {
        // A failed request leaves that atom at XCB_ATOM_NONE.
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            *wanted[i].second = reply->atom;
            std::free(reply);
        }
    }
    return atoms;
}
} // namespace

const XAtoms& xAtoms(xcb_connection_t* connection)
{
    // Initialised once, at the first call; later calls ignore their connection argument and return
    // these same atoms.
    static const XAtoms atoms = intern(connection);
    return atoms;
}
