#pragma once

#include <QTimer>
#include <QWidget>

class QPushButton;
class WindowHub;

// The window the program starts with. Constructing it is its load: on a screen at least 800
// pixels wide it hands over to the splash and closes unseen; on a narrower one it shows itself,
// asks for another resolution and looks again every two seconds.
class StartupDialog : public QWidget {
    Q_OBJECT
  public:
    explicit StartupDialog(WindowHub& hub, QWidget* parent = nullptr);

    // One tick of the re-check: a screen now wide enough presses "Ok!", even while the dialog is
    // hidden and its controls are not built.
    void recheck();
    QPushButton& okButton() const { return *m_ok; }
    const QTimer& recheckTimer() const { return m_recheck; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildDesign();
    // "Ok!": the splash when the screen is wide enough, otherwise the resolution note; then closed.
    void confirm();
    void handOver();

    WindowHub& m_hub;
    QPushButton* m_ok = nullptr;
    QTimer m_recheck;
};
