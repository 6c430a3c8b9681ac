/*
 * Paints the renderer's picture across the whole of a transparent, premultiplied ARGB image of the
 * given size.
 */
#include "widgets/art_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

QImage DrawSvgPicture(QSvgRenderer& renderer, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}
