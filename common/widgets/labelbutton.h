#pragma once

#include "common/geometry.h"

#include <QWidget>

// A transparent caption that acts as a button: it answers a mouse click, shows the hand cursor
// and underlines the letter after an ampersand (which, as on every window of the game, does
// nothing from the keyboard).
class LabelButton : public QWidget {
    Q_OBJECT
  public:
    LabelButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    void setTextColour(const QColor& colour);
    void setAlignment(Qt::Alignment alignment);

  Q_SIGNALS:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString m_caption;
    QColor m_textColour{Qt::black};
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// A label button of the designs at its place in twips, in their bold 12-point Times and the colour.
LabelButton* addLabelButton(QWidget& parent, const QString& caption, const TwipsRect& place,
                            BgrColour colour);
