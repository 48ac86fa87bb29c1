#pragma once

#include "common/geometry.h"

#include <QWidget>

// A transparent caption that acts as a button, centred in the designs' bold 12-point Times: it
// answers a mouse click, shows the hand cursor and underlines the letter after an ampersand (which,
// as on every window of the game, does nothing from the keyboard).
class LabelButton : public QWidget {
    Q_OBJECT
  public:
    LabelButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setTextColour(const QColor& colour);

  Q_SIGNALS:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_caption;
    QColor m_textColour{Qt::black};
};

// A label button at its place in twips, in the given colour.
LabelButton* addLabelButton(QWidget& parent, const QString& caption, const TwipsRect& place,
                            BgrColour colour);
