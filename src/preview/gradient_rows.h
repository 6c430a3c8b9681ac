#pragma once

#include "preview/gradient_painter.h"
#include "preview/rounded_rect.h"

#include <array>
#include <cstdint>
#include <vector>

// The ends of a linear gradient at its angle: Android's GradientDrawable
// takes them from the rectangle's edges or corners, so that a diagonal runs
// corner to corner whatever the rectangle's proportions.
struct GradientLine {
    double x0, y0, x1, y1;
};
GradientLine LinearGradientLine(int angle, const RoundedRect& r);

// A gradient laid over the rectangle it fills, painted run by run into canvas
// rows. Colours come from a table of evenly spaced positions, fine enough that
// a pixel is at most one step per channel from the exact blend. Translucent
// colours are blended over what the row holds (see pixel_blend.h).
class GradientRows {
public:
    static constexpr int Steps = 1024;

    GradientRows(const GradientFill& fill, const RoundedRect& area, int canvasWidth, int canvasHeight);

    // Pixels first..last of row y.
    void paint(std::uint32_t* row, int y, int first, int last) const;
    // Whether every row gets the same colours, column by column.
    bool sameEveryRow() const { return mode_ == Mode::Across; }

private:
    enum class Mode { Across, Down, Linear, Radial, Sweep };

    Mode mode_ = Mode::Linear;
    bool opaque_ = true;
    // Colours are paint words, alpha in the top byte.
    std::vector<std::uint32_t> ramp_; // Steps colours, for gradients that change both ways
    // Linear: table index = ax * x + ay * y + c at a pixel centre (x, y), rounding included.
    float ax_ = 0;
    float ay_ = 0;
    float c_ = 0;
    // Radial and sweep: the centre and the table steps per pixel or per turn.
    float cx_ = 0;
    float cy_ = 0;
    float scale_ = 0;
    std::vector<std::uint32_t> across_; // by column, for a gradient that changes only across
    std::vector<std::uint32_t> down_;   // by row, for one that changes only down
};
