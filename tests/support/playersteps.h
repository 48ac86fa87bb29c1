#pragma once

#include "board/gamelayout.h"
#include "board/widgets/boardwindow.h"
#include "board/widgets/instrumentpicture.h"
#include "boarddrag.h"
#include "clickbutton.h"
#include "shell/widgets/helpscreen.h"
#include "shell/widgets/lostscreen.h"
#include "shell/widgets/menuwindow.h"
#include "shell/widgets/stage.h"
#include "shell/widgets/windowhub.h"
#include "shell/widgets/wonscreen.h"
#include "windowmanagerclose.h"

#include <QtTest>

// One thing the player does, by the name the tests' tables give it, on the screens of the hub's
// stage; the game is percussion level 1. Closed screens are deleted afterwards, so that a test
// sees what is left.
inline void takeStep(WindowHub& hub, const QString& step)
{
    Stage* stage = hub.loadedStage();
    if (step == "level")
        QTest::mouseClick(&hub.loadedMenu()->levelLabel(GameSet::Percussion, GameLevel::Easy), Qt::LeftButton);
    else if (step == "F1")
        QTest::keyClick(stage, Qt::Key_F1);
    else if (step == "mascot")
        QTest::mouseClick(&hub.loadedMenu()->mascot(), Qt::LeftButton);
    else if (step == "help")
        clickButton(hub.loadedBoard(), "help");
    else if (step == "back")
        clickButton(hub.loadedHelp(), "back");
    else if (step == "restart")
        clickButton(hub.loadedBoard(), "restart");
    else if (step == "board back")
        clickButton(hub.loadedBoard(), "back");
    else if (step == "won") {
        // Every picture gets its name: the last drop wins the game.
        for (Instrument instrument : gameLayout(GameSet::Percussion).pictures)
            QVERIFY(boardDropCaption(hub.loadedBoard()->picture(instrument),
                                     englishEdition().nameCaption(instrument)));
    } else if (step == "lost") {
        hub.loadedBoard()->setBeatPeriod(40);
        hub.loadedBoard()->beat();
    } else if (step == "yes" || step == "no") {
        QWidget* outcome = hub.wonScreen() ? static_cast<QWidget*>(hub.wonScreen()) : hub.lostScreen();
        clickButton(outcome, step == "yes" ? "yes" : "no");
    } else if (step == "Alt+F4")
        closeFromWindowManager(stage);
    else
        QFAIL(qPrintable("unknown step " + step));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
