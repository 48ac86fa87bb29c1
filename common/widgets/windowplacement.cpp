/*
 * Sets up and places the full-size windows. setUpFullSizeWindow fixes the size and an optional
 * ground colour. centreWindow centres in twips within the screen or the parent. loadBackground
 * puts an embedded picture behind all the other children.
 */
#include "windowplacement.h"

#include "common/windowcentring.h"
#include "designlook.h"

#include <QLabel>
#include <QPixmap>

void setUpFullSizeWindow(QWidget& window, std::optional<BgrColour> ground)
{
    window.setFixedSize(toPixels(FullWindowSize));
    if (ground) {
        QPalette look = window.palette();
        look.setColor(QPalette::Window, fromBgr(*ground));
        window.setPalette(look);
        window.setAutoFillBackground(true);
    }
}

void centreWindow(QWidget& window, const ScreenInfo& screen)
{
    const QSize tpp = screen.twipsPerPixel();
    const QSizeF windowTwips(window.width() * tpp.width(), window.height() * tpp.height());
    const QWidget* stage = window.parentWidget();
    // A window with a parent is placed in the parent's coordinates, starting from zero; a
    // top-level window starts from the screen's corner.
    const QPoint origin = stage ? QPoint() : screen.originInTwips();
    const QSize room = stage ? QSize(stage->width() * tpp.width(), stage->height() * tpp.height())
                             : screen.sizeInTwips();
    // At 15 twips per pixel, an 800 x 600 window is 12000 x 9000 twips; on a 1024 x 768 screen
    // (15360 x 11520) it lands at 1680, 1260 twips, which is pixels 112, 84.
    const QPointF leftTop = QPointF(origin) + centredPlace(room, windowTwips);
    window.move(qRound(leftTop.x() / tpp.width()), qRound(leftTop.y() / tpp.height()));
}

QString backgroundResource(Background picture)
{
    return picture == Background::Fond ? QStringLiteral(":/pictures/fond1.jpg")
                                       : QStringLiteral(":/pictures/pendulaxo2.jpg");
}

void preloadPictures(const QStringList& resources)
{
    for (const QString& resource : resources)
        QPixmap picture(resource);
}

void loadBackground(QWidget& window, Background picture)
{
    auto* background = new QLabel(&window);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(QPixmap(backgroundResource(picture)));
    background->setGeometry(QRect(QPoint(0, 0), background->pixmap().size()));
    // Mouse-transparent and lowered, so clicks and drops reach the controls above it.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    background->lower();
    background->show();
}
