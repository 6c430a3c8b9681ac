#pragma once

#include "core/colour_value.h"
#include "core/file_writer.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Axis and sense of a linear gradient fill, as numbered by the canvas.
enum class GradientDirection {
    TopToBottom = 1,
    LeftToRight = 2,
    BottomToTop = 5,
    RightToLeft = 6,
};

// How a pen sets the pixels it touches. The numbers are the canvas's own.
enum class DrawMode {
    InversePen = 3, // the pixel becomes the pen colour with every channel inverted
    Copy = 12,      // the pixel becomes the pen colour
};

// A rectangle of pixels; right and bottom are exclusive. It may reach beyond
// the canvas, whose drawing operations clip it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PixelRect&) const = default;
};

// The pixels of one row of a rounded-rectangle outline: a run along the left
// side and one along the right side, both inclusive. On the top and bottom rows
// the two runs meet and together make the whole row.
struct OutlineRow {
    int leftFirst;
    int leftLast;
    int rightFirst;
    int rightLast;
};

// A rectangle with quarter-ellipse corners, the shape behind the canvas's
// rounded-rectangle outline. A corner ellipse wider or higher than the
// rectangle is clamped to the rectangle's width or height; 0 gives square corners.
class RoundRectShape {
public:
    RoundRectShape(const PixelRect& rect, int ellipseWidth, int ellipseHeight);

    const PixelRect& rect() const { return rect_; }
    int ellipseWidth() const { return ellipseWidth_; }
    int ellipseHeight() const { return ellipseHeight_; }
    bool empty() const { return rect_.width() <= 0 || rect_.height() <= 0; }

    // How many pixels row y of the shape starts right of the left edge, which is
    // also how far it ends left of the right edge. Rows outside the rectangle: -1.
    int inset(int y) const;
    // The outline is every pixel of the shape with a neighbour above, below, left
    // or right outside it. Only for rows inside the rectangle.
    OutlineRow outlineRow(int y) const;
    // Rows at the top, and as many at the bottom, whose outline can be more than
    // the row's first and last pixel: the corner rows and the row next to them.
    int cornerBand() const { return empty() ? 0 : static_cast<int>(cornerInsets_.size()) + 1; }

private:
    int cornerInset(int rowFromEdge) const;

    PixelRect rect_;
    int ellipseWidth_ = 0;
    int ellipseHeight_ = 0;
    std::vector<int> cornerInsets_; // inset of each corner row, counted from the top or bottom edge
};

// A pixel buffer that keeps what is drawn on it until it is cleared, with a
// background colour for clearing and a pen for outlines and lines. It knows
// nothing of widgets, so the pictures painted on it can be checked pixel by
// pixel without a display.
class Canvas {
public:
    Canvas(int width = 0, int height = 0, ColourValue background = 0xFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    // A new size starts out cleared to the background colour; the pen is kept.
    void resize(int width, int height);

    ColourValue background() const { return background_; }
    void setBackground(ColourValue colour) { background_ = colour & 0xFFFFFF; }
    // Whatever the draw mode.
    void clear();

    ColourValue pixel(int x, int y) const;
    void setPixel(int x, int y, ColourValue colour);

    // Pen settings are kept until set again.
    ColourValue penColour() const { return penColour_; }
    void setPenColour(ColourValue colour);
    // Widths 0 and 1 both draw one pixel wide, the only widths this canvas draws.
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width) { penWidth_ = width; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode);

    // A linear blend from the start colour along the start edge to the end
    // colour along the opposite edge, through the centre colour half-way when
    // one is given. Paints these colours whatever the draw mode.
    void fillGradient(const PixelRect& rect, GradientDirection direction, ColourValue start,
                      std::optional<ColourValue> centre, ColourValue end);
    // The one-pixel outline of a rounded rectangle in the pen colour and draw
    // mode; the inside is left alone.
    void roundRect(const PixelRect& rect, int ellipseWidth, int ellipseHeight);
    // From (x1, y1) up to but excluding (x2, y2), in the pen colour and draw mode.
    void line(int x1, int y1, int x2, int y2);

    // Row y's pixels as 0xFFRRGGBB words, for painters that fill whole spans;
    // valid until the canvas is resized. y must lie on the canvas.
    std::uint32_t* scanLine(int y) { return rgb_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    // A colour as scanLine holds it.
    static std::uint32_t ToRgb32(ColourValue colour);

    // A view of the pixels; valid until the canvas is resized.
    QImage image() const;
    FileWriteResult savePng(const QString& path) const;

private:
    void updatePenPixel();
    void plot(int x, int y);
    // Pen pixels from first to last inclusive on row y, or down column x; clipped.
    void penRun(int y, int first, int last);
    void penColumn(int x, int first, int last);

    int width_ = 0;
    int height_ = 0;
    ColourValue background_ = 0xFFFFFF;
    ColourValue penColour_ = 0;
    int penWidth_ = 0;
    DrawMode drawMode_ = DrawMode::Copy;
    std::uint32_t penPixel_ = 0xFF000000u; // what the pen writes in the current mode
    std::vector<std::uint32_t> rgb_;       // 0xFFRRGGBB per pixel, rows top to bottom
};
