#pragma once

#include "common/geometry.h"
#include "editions/edition.h"
#include "platform/platform.h"

#include <QWidget>

class BoardWindow;
class QLabel;
class ShellRoutes;

// What the won and lost screens share: the borderless full-size window over the board, its box,
// the question and the "Yes" and "No" buttons. Each screen is created for one ended game, its load
// runs in its constructor, and it deletes itself once closed.
class OutcomeScreen : public QWidget {
    Q_OBJECT
  public:
    struct Layout {
        TwipsRect box;
        TwipsRect question;
        BgrColour questionColour = 0;
        TwipsRect yes;
        TwipsRect no;
    };

  protected:
    // The first step of the load: centred on the screen, the background picture on it, then the
    // box, the question and the two buttons.
    OutcomeScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
                  const Layout& layout, QWidget* parent);

    // A transparent, centred, word-wrapped caption in the screens' heading font.
    QLabel* addHeading(const QString& text, const TwipsRect& place, BgrColour colour);

    // A close by the window manager, from neither button, takes the player back to the menu as "No"
    // does, so the board is never left disabled behind a vanished screen.
    void closeEvent(QCloseEvent* event) override;

  private:
    // "Yes": the same game and level again on the same board.
    void playAgain();
    // "No": back to the menu, the board closed.
    void backToMenu();

    BoardWindow& m_board;
    ShellRoutes& m_routes;
    bool m_answered = false;
};
