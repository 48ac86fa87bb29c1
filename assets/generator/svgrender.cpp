/*
 * Rasterises an SVG with antialiasing onto a transparent image of the requested size, or returns a
 * null image when the file does not parse. onColour then flattens such an image onto an opaque
 * background.
 */
#include "svgrender.h"

#include <QPainter>
#include <QSvgRenderer>

QImage renderDrawing(const QString& svgPath, QSize size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage onColour(const QImage& image, const QColor& surround)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(surround);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}
