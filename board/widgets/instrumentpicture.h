#pragma once

#include <QLabel>

// An instrument's photograph at its own size inside a one-pixel border; the only drop target of the
// board. It takes the game's dragged captions and nothing else.
class InstrumentPicture : public QLabel {
    Q_OBJECT
  public:
    InstrumentPicture(const QString& resource, QSize photoPixels, QWidget* parent = nullptr);

  Q_SIGNALS:
    void captionDropped(const QString& caption);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
