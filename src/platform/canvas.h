#pragma once

#include "platform/colour_value.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

// A pixel buffer that keeps what is drawn on it until it is cleared, with a
// background colour for clearing. It knows nothing of widgets, so the pictures
// painted on it can be checked pixel by pixel without a display.
class Canvas {
public:
    Canvas(int width = 0, int height = 0, ColourValue background = 0xFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    // A new size starts out cleared to the background colour.
    void resize(int width, int height);

    ColourValue background() const { return background_; }
    void setBackground(ColourValue colour) { background_ = colour & 0xFFFFFF; }
    void clear();

    ColourValue pixel(int x, int y) const;
    void setPixel(int x, int y, ColourValue colour);

    // A view of the pixels; valid until the canvas is resized.
    QImage image() const;
    bool savePng(const QString& path) const;

private:
    static std::uint32_t ToRgb32(ColourValue colour);

    int width_ = 0;
    int height_ = 0;
    ColourValue background_ = 0xFFFFFF;
    std::vector<std::uint32_t> rgb_; // 0xFFRRGGBB per pixel, rows top to bottom
};
