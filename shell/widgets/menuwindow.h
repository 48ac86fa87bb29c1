#pragma once

#include "common/gamelevel.h"
#include "common/gameset.h"
#include "common/geometry.h"
#include "editions/edition.h"
#include "platform/platform.h"

#include <QWidget>

#include <array>

class LabelButton;
class QLabel;
class ShellRoutes;

// The home screen: five games by three levels, "Exit" and the mascot that opens the help. Its load
// centres it, puts the background on, gives the level labels the hand cursor and enables the
// levels that the progress files open. It lives in the stage, which covers the task bars from the
// moment it comes up; closing the menu closes the stage and the other screens, which ends the
// program.
class MenuWindow : public QWidget {
    Q_OBJECT
  public:
    MenuWindow(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent = nullptr);

    void load();
    // The hand cursor on the fifteen level labels, and the hourglass while a game starts.
    void showHandOnLevels();
    void showHourglassOnLevels();
    // Enables the levels that the progress files open; never disables one.
    void readProgress();
    // A level label's click: a fresh board with that game at that level.
    void startLevel(GameSet game, GameLevel level);
    // A key pressed while the menu is the front screen: the key alone decides, Shift, Ctrl and Alt
    // are not looked at.
    void answerKey(int key);

    LabelButton& levelLabel(GameSet game, GameLevel level) const;
    LabelButton& exitLabel() const { return *m_exit; }
    QLabel& mascot() const { return *m_mascot; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void recolourBackdrop(BgrColour colour);

    const Edition& m_edition;
    Platform& m_platform;
    ShellRoutes& m_routes;
    // By GameSet, then by level.
    std::array<std::array<LabelButton*, 3>, GameSetCount> m_levels{};
    LabelButton* m_exit = nullptr;
    QLabel* m_mascot = nullptr;
    bool m_unloaded = false;
};
