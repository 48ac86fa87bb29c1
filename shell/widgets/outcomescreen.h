#pragma once

#include "common/geometry.h"
#include "editions/edition.h"
#include "platform/platform.h"

#include <QWidget>

class BoardWindow;
class QLabel;
class ShellRoutes;

// What the won and lost screens share: the borderless full-size window over the board, its box,
// the question and the "Yes" and "No" buttons. Each screen is created for one ended game; its load
// centres it, puts the background on and then takes the game over as each screen's own load says.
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

    void load();
    // "No": back to the menu, the board closed.
    void backToMenu();

  protected:
    // The box, the question and the two buttons.
    OutcomeScreen(const Edition& edition, Platform& platform, BoardWindow& board, ShellRoutes& routes,
                  const Layout& layout, QWidget* parent);

    // The rest of the load, after the centring and the background.
    virtual void takeOverTheGame() = 0;

    // A transparent, centred, word-wrapped caption in the screens' heading font.
    QLabel* addHeading(const QString& text, const TwipsRect& place, BgrColour colour);

    const Edition& m_edition;
    Platform& m_platform;
    BoardWindow& m_board;
    ShellRoutes& m_routes;

  private:
    // "Yes": the same game and level again on the same board.
    void playAgain();
};
