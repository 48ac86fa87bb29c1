#pragma once

#include "common/widgets/labelbutton.h"

#include <QtTest>

// A click on the label button of that name in the window.
inline void clickButton(QWidget* window, const char* name)
{
    QVERIFY(window);
    auto* target = window->findChild<LabelButton*>(QLatin1String(name));
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
}
