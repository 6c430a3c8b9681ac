/*
 * Keeps pixels as 0xFFRRGGBB words that a Format_RGB32 QImage reads in place, while ColourValue
 * keeps red in its low byte. ToRgb32 and pixel convert between the two layouts, and out-of-range
 * coordinates are ignored.
 */
#include "platform/canvas.h"

#include <QSaveFile>
#include <algorithm>

// The mask drops the top byte, so only the 24 colour bits take part.
Canvas::Canvas(int width, int height, ColourValue background) : background_(background & 0xFFFFFF)
{
    resize(width, height);
}

std::uint32_t Canvas::ToRgb32(ColourValue colour)
{
    const auto value = static_cast<std::uint32_t>(colour);
    // Swaps red and blue: ColourValue 0x0000FF becomes 0xFFFF0000, red in RGB32.
    return 0xFF000000u | ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

void Canvas::resize(int width, int height)
{
    // Negative sizes become 0, which leaves an empty buffer.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The product is taken in size_t so that a large width times height does not overflow int.
    rgb_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), ToRgb32(background_));
}

void Canvas::clear()
{
    std::fill(rgb_.begin(), rgb_.end(), ToRgb32(background_));
}

ColourValue Canvas::pixel(int x, int y) const
{
    // Reads outside the canvas give 0; setPixel ignores writes there.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const std::uint32_t rgb = rgb_[static_cast<std::size_t>(y) * width_ + x];
    return static_cast<ColourValue>(((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16));
}

void Canvas::setPixel(int x, int y, ColourValue colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    rgb_[static_cast<std::size_t>(y) * width_ + x] = ToRgb32(colour);
}

QImage Canvas::image() const
{
    if (rgb_.empty())
        return {};
    // The QImage wraps the buffer without copying it, so any later setPixel shows through it.
    return QImage(reinterpret_cast<const uchar*>(rgb_.data()), width_, height_, width_ * 4, QImage::Format_RGB32);
}

bool Canvas::savePng(const QString& path) const
{
    // QSaveFile replaces the target only on commit, so a failed open, encode or write leaves an
    // existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image().save(&file, "PNG"))
        return false;
    return file.commit();
}
