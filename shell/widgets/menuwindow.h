#pragma once

#include "common/gamelevel.h"
#include "common/gameset.h"
#include "common/geometry.h"

#include <QWidget>

#include <array>

class LabelButton;
class QLabel;
class WindowHub;

// The home screen: five games by three levels, "Exit" and the mascot that opens the help.
// Constructing it is its load: centred, the taskbar hidden, the background, the hand cursor on
// the level labels and the levels that the progress files open. Closing it shows the taskbar
// again and closes the other windows, which ends the program.
class MenuWindow : public QWidget {
    Q_OBJECT
  public:
    // Prepare the menu's pictures, fonts and cursor ahead of its load, while the splash waits
    // anyway; each takes a few milliseconds.
    static void warmPictureCache();
    static void warmFontsAndCursor();
    explicit MenuWindow(WindowHub& hub, QWidget* parent = nullptr);

    // The hand cursor on the fifteen level labels, and the hourglass while a game starts.
    void showHandOnLevels();
    void showHourglassOnLevels();
    // Enables the levels that the progress files open; never disables one.
    void readProgress();
    // A level label's click: a fresh board with that game at that level.
    void startLevel(GameSet game, GameLevel level);

    LabelButton& levelLabel(GameSet game, GameLevel level) const;
    LabelButton& exitLabel() const { return *m_exit; }
    QLabel& mascot() const { return *m_mascot; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void recolourBackdrop(BgrColour colour);

    WindowHub& m_hub;
    // By GameSet, then by level.
    std::array<std::array<LabelButton*, 3>, GameSetCount> m_levels{};
    LabelButton* m_exit = nullptr;
    QLabel* m_mascot = nullptr;
    bool m_unloaded = false;
};
