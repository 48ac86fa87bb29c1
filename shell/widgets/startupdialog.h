#pragma once

#include "editions/edition.h"
#include "platform/platform.h"

#include <QTimer>
#include <QWidget>

class QPushButton;
class ShellRoutes;

// The window the program starts with. Its load checks the screen: at least 800 x 600 pixels, it
// hands over to the splash and closes unseen; smaller, it shows itself, asks for another
// resolution and looks again every two seconds.
class StartupDialog : public QWidget {
    Q_OBJECT
  public:
    StartupDialog(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent = nullptr);

    void load();
    // One tick of the re-check: a screen now large enough presses "Ok!", even while the dialog is
    // hidden and its controls are not built.
    void recheck();
    QPushButton& okButton() const { return *m_ok; }
    const QTimer& recheckTimer() const { return m_recheck; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildDesign();
    // "Ok!": the splash when the screen is large enough, otherwise the resolution note; then closed.
    void confirm();

    const Edition& m_edition;
    Platform& m_platform;
    ShellRoutes& m_routes;
    QPushButton* m_ok = nullptr;
    QTimer m_recheck;
};
