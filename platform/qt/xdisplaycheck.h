#pragma once

#include <QByteArray>

#include <xcb/xcb.h>

// Tells, before the toolkit tries, whether an X server answers on the named display (the toolkit's
// default when the name is empty), through a connection of its own. That connection stays open for
// as long as the check lives, so that it is released only once the toolkit has connected: an X
// server that its last client leaves resets itself, and refuses the connections made meanwhile.
class XDisplayCheck {
  public:
    explicit XDisplayCheck(const QByteArray& display);
    ~XDisplayCheck();
    XDisplayCheck(const XDisplayCheck&) = delete;
    XDisplayCheck& operator=(const XDisplayCheck&) = delete;

    bool answers() const;

  private:
    xcb_connection_t* m_connection;
};
