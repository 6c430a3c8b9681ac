#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Shapes in canvas coordinates: pixel (x, y) covers [x, x+1) x [y, y+1) and is
// painted when its centre (x + 0.5, y + 0.5) lies inside.

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };

// A rectangle whose corners are quarter circles; a radius of 0 is a square corner.
struct RoundedRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    std::array<double, 4> radii{}; // by Corner

    bool empty() const { return right <= left || bottom <= top; }
    // The boundary counts as inside.
    bool contains(double x, double y) const;
    bool containsStrictly(double x, double y) const;
};

// The rectangle with the radii Android draws on it: when the two radii on a
// side add up to more than the side, every radius is scaled by the smallest
// ratio of side to sum (the rule of Skia's rounded rectangles, which
// GradientDrawable's paths use; its one-radius case, "no more than half the
// shorter side", is the same rule for four equal radii).
RoundedRect FittedRoundedRect(double left, double top, double right, double bottom, std::array<double, 4> radii);

// Pixels first..last inclusive; empty when first > last.
struct PixelSpan {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
};

// For each row 0..height-1, the pixels whose centres the shape contains
// (strictly, when asked), clipped to columns 0..width-1. A convex shape gives
// one run per row.
std::vector<PixelSpan> RowSpans(const RoundedRect& shape, int width, int height, bool strictly = false);

// RowSpans of a shape that is another moved by whole pixels, worked out from
// that other's spans; none when the shapes differ otherwise or either one
// does not lie wholly on the canvas.
std::optional<std::vector<PixelSpan>> MovedRowSpans(const RoundedRect& shape, const RoundedRect& from,
                                                    const std::vector<PixelSpan>& fromSpans, int width, int height);

// The region a stroke of the given half width covers around the shape's
// outline, with Android's mitred square corners: inside the outer shape and
// not strictly inside the inner one.
RoundedRect StrokeOuter(const RoundedRect& path, double halfWidth);
RoundedRect StrokeInner(const RoundedRect& path, double halfWidth);

// A dashed stroke along a rounded rectangle's outline: which points its dashes
// cover. The path starts where Android's starts (see PaintGradientShape) and
// runs clockwise; each dash is a piece of the stroke cut square across the
// path, and a square corner is mitred where a dash runs through it.
class DashedOutline {
public:
    DashedOutline(const RoundedRect& path, double halfWidth, double dash, double gap);

    // Whether the dash pattern is on at this distance along the path.
    bool on(double position) const;
    // Whether any dash covers the point.
    bool covers(double x, double y) const;
    // Paints the pixels first..last of a row (centres at height y) that any dash covers.
    void paintRun(std::uint32_t* row, double y, int first, int last, std::uint32_t colour) const;

    // Rows strictly between these two see only the straight left and right
    // sides; their runs are wholly on or off by the row.
    double sidesOnlyTop() const { return sidesOnlyTop_; }
    double sidesOnlyBottom() const { return sidesOnlyBottom_; }
    double leftSidePosition(double y) const;
    double rightSidePosition(double y) const;

private:
    struct Piece {
        enum Kind { Line, Arc, SquareCorner } kind;
        double x, y;   // line start, arc centre or corner point
        double ux, uy; // line direction; arc start direction; corner's outward signs
        double vx, vy; // arc end direction
        double length; // 0 for a square corner
        double radius;
        double offset;                 // distance along the path where the piece starts
        double minX, minY, maxX, maxY; // the points it may cover lie within
    };

    // Where the dash pattern turns on or off along one corner's arc. A row
    // fixes one of the arc's two coordinates and the other runs along it; a
    // turn at angle t crosses the row where the running one is the fixed one
    // times mid (tan t or cot t, whichever grows along the row), and pixels
    // from lo to hi times the fixed one lie too close to it for anything but
    // the point test. In the order the running coordinate grows.
    struct ArcTurns {
        std::vector<double> mid, lo, hi;
        std::vector<unsigned char> on; // on[0] before the first turn, on[j + 1] after turn j
    };

    ArcTurns arcTurns(const Piece& arc) const;
    bool pieceCovers(const Piece& piece, double x, double y) const;
    void paintLine(std::uint32_t* row, double y, int first, int last, const Piece& piece, std::uint32_t colour) const;
    void paintArc(std::uint32_t* row, double y, int first, int last, const Piece& piece, std::uint32_t colour) const;
    void paintArcPixels(std::uint32_t* row, double y, int first, int last, const Piece& piece,
                        std::uint32_t colour) const;
    void paintSpan(std::uint32_t* row, double y, int first, int last, double lo, double hi, const Piece& piece,
                   std::uint32_t colour) const;

    std::vector<Piece> pieces_;
    std::vector<ArcTurns> arcTurns_; // by piece; empty but for arcs
    double halfWidth_;
    double dash_;
    double period_;
    double perPeriod_;
    double length_ = 0;
    double sidesOnlyTop_;
    double sidesOnlyBottom_;
    double leftSideStart_ = 0;  // path position at the bottom of the left side
    double rightSideStart_ = 0; // path position at the top of the right side
    RoundedRect path_;
};
