#include "windowplacement.h"

#include "common/windowcentring.h"

#include <QLabel>
#include <QPixmap>

void centreWindow(QWidget& window, const ScreenInfo& screen)
{
    const QSize tpp = screen.twipsPerPixel();
    const QSizeF windowTwips(window.width() * tpp.width(), window.height() * tpp.height());
    const QPointF leftTop = centredPlace(screen.sizeInTwips(), windowTwips);
    window.move(qRound(leftTop.x() / tpp.width()), qRound(leftTop.y() / tpp.height()));
}

void loadBackground(QWidget& window, Background picture)
{
    const QString resource = picture == Background::Fond ? QStringLiteral(":/pictures/fond1.jpg")
                                                         : QStringLiteral(":/pictures/pendulaxo2.jpg");
    auto* background = new QLabel(&window);
    background->setObjectName(QStringLiteral("background"));
    background->setPixmap(QPixmap(resource));
    background->setGeometry(QRect(QPoint(0, 0), background->pixmap().size()));
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    background->lower();
    background->show();
}
