#include "widgets/art_drawing.h"

#include <QString>
#include <span>

// Written by art_prerender at build time.
extern const PrerenderedPicture PrerenderedPictures[];
extern const int PrerenderedPictureCount;

QImage PrerenderedImage(const QString& file, QSize size)
{
    for (const PrerenderedPicture& picture : std::span(PrerenderedPictures, PrerenderedPictureCount))
        if (picture.width == size.width() && picture.height == size.height() && file == QLatin1String(picture.file))
            // Over the program's own data: nothing is copied until something draws on it.
            return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                          picture.width * 4, QImage::Format_ARGB32_Premultiplied);
    return {};
}
