#pragma once

#include "common/geometry.h"
#include "common/widgets/labelbutton.h"

// A level label or the exit label of the menu: a label button that, where the design frames it,
// has the peach background and a single border. Greyed while disabled.
class MenuLabel : public LabelButton {
    Q_OBJECT
  public:
    MenuLabel(const QString& caption, BgrColour textColour, bool framed, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QColor m_enabledColour;
    bool m_framed = true;
};
