#include "widgets/art.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>

QImage ArtImage(const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QIcon ArtIcon(const QString& name)
{
    return QIcon(QStringLiteral(":/art/%1.svg").arg(name));
}

QIcon ToolbarImage(int index)
{
    static const std::array<const char*, ToolbarImageCount> names = {
        "tool-help",     "tool-recent", "tool-open", "tool-preview",
        "tool-generate", "tool-new",    "tool-save", "tool-version",
    };
    if (index < 0 || index >= ToolbarImageCount)
        return {};
    return ArtIcon(QString::fromLatin1(names[static_cast<std::size_t>(index)]));
}
