#pragma once

#include <QLabel>

// A name or family label: pressing the mouse on it starts dragging its caption at once; the label
// itself stays where it is.
class CaptionLabel : public QLabel {
    Q_OBJECT
  public:
    explicit CaptionLabel(const QString& caption, QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};
