#include "splashwindow.h"

#include "common/palette.h"
#include "common/widgets/designlook.h"
#include "common/widgets/designtext.h"
#include "common/widgets/windowplacement.h"
#include "menulook.h"
#include "shellroutes.h"
#include "stage.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace {
constexpr TwipsSize WindowSize = {3990, 1710};
constexpr TwipsRect OutlinePlace = {0, 0, 3975, 1695};
constexpr int OutlinePixels = 3;
constexpr int CreditGapPixels = 4;
constexpr TwipsRect CreditPlace = {360, 1320, 3240, 330};
constexpr BgrColour WaitingColour = Palette::Blue;
constexpr int FirstInterval = 10;

} // namespace

SplashWindow::SplashWindow(const Edition& edition, Platform& platform, ShellRoutes& routes, QWidget* parent)
    : QWidget(parent), m_platform(platform), m_routes(routes)
{
    const SplashDesign& design = edition.splash;
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(toPixels(WindowSize));
    QPalette shades = palette();
    shades.setColor(QPalette::Window, shades.color(QPalette::Base));
    setPalette(shades);
    setAutoFillBackground(true);
    setCursor(Qt::WaitCursor);

    auto* outline = new QFrame(this);
    outline->setStyleSheet(QStringLiteral("QFrame { border: %1px solid black; }").arg(OutlinePixels));
    outline->setGeometry(toPixels(OutlinePlace));
    addDesignText(*this, design.credit, CreditPlace, sansSerifFont(8.25), Qt::AlignHCenter | Qt::AlignTop,
                  std::nullopt);
    QLabel* waiting = addDesignText(*this, design.waiting.text, design.waiting.place, timesFont(12),
                                    Qt::AlignHCenter | Qt::AlignTop, WaitingColour);
    // The French text needs a fourth line with these fonts: the label grows to hold it rather than
    // lose the mascot's name, and rises as far as it must to stay clear of the credit line.
    const int textHeight = waiting->heightForWidth(waiting->width());
    const int lowestTop = toPixels(CreditPlace).top() - CreditGapPixels - textHeight;
    waiting->setGeometry(waiting->x(), std::max(OutlinePixels, std::min(waiting->y(), lowestTop)),
                         waiting->width(), std::max(waiting->height(), textHeight));

    m_countdown.setInterval(FirstInterval);
    connect(&m_countdown, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::load()
{
    centreWindow(*this, m_platform.screen);
    loadBackground(*this, Background::Pendulaxo);
    m_countdown.start();
}

void SplashWindow::tick()
{
    m_countdown.setInterval(m_countdown.interval() - 1);
    // The countdown's waits are idle but for the first, which the splash's own first paint takes:
    // the next two prepare the menu, after the new wait has begun.
    if (m_countdown.interval() == FirstInterval - 1)
        warmMenuPictureCache();
    else if (m_countdown.interval() == FirstInterval - 2)
        warmMenuFontsAndCursor();
    if (m_countdown.interval() >= 1)
        return;
    // Off before the menu loads, so that no tick can come while it does.
    m_countdown.stop();
    m_routes.stage().showBackdrop();
    m_routes.showMenu();
    close();
}
