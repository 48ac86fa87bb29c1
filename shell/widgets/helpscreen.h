#pragma once

#include "editions/edition.h"
#include "platform/platform.h"

#include <QPointer>
#include <QWidget>

class BoardWindow;

// The help screen. Its load centres it, looks the browser up and puts the background on; it is
// created at its first opening, afterwards only hidden and shown again.
class HelpScreen : public QWidget {
    Q_OBJECT
  public:
    HelpScreen(const Edition& edition, Platform& platform, QWidget* parent = nullptr);
    ~HelpScreen() override;

    void load();

    // Set by the board's "Help": "Back" then resumes that game, if its board is still there.
    void holdPausedGame(BoardWindow& board);
    BoardWindow* pausedGame() const { return m_pausedGame; }
    // The board that this help paused is going: the help goes with it, resuming nothing.
    void letGoOf(const BoardWindow& board);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // "Back": hidden, and a game paused by the help goes on.
    void goBack();
    // The link: the browser started with the maker's web address, or a message when none is known.
    void openWebSite();

    const Edition& m_edition;
    Platform& m_platform;
    // Looked up once, at the load: a browser installed later is seen in the next run.
    QString m_browserCommand;
    QPointer<BoardWindow> m_pausedGame;
};
