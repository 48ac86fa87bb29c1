#pragma once

#include "common/geometry.h"
#include "platform/platform.h"

#include <QWidget>

// The black window behind the full-size windows for as long as the menu exists. It takes no
// input; only the menu's keys recolour, show and hide it. Where it can, the window system fills
// it, so the program keeps no screen-sized picture of a single colour.
class Backdrop : public QWidget {
    Q_OBJECT
  public:
    explicit Backdrop(const ScreenInfo& screen, QWidget* parent = nullptr);

    // Without a window manager maximising changes nothing: the backdrop covers the screen itself.
    void coverScreen();

    void setColour(BgrColour colour);
    QColor colour() const;

    QPaintEngine* paintEngine() const override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const ScreenInfo& m_screen;
    const bool m_filledBySystem;
};
