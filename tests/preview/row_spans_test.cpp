// Every row's span of a shape, worked out for all rows at once, against the
// shape's own point test at each pixel centre.
#include "preview/rounded_rect.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One shape on a canvas of width by height pixels; strictly picks containsStrictly over contains,
// so pixel centres lying exactly on the shape's edge count as outside.
struct SpansCase {
    const char* name;
    RoundedRect shape;
    int width, height;
    bool strictly;
};

void PrintTo(const SpansCase& c, std::ostream* os)
{
    *os << c.name;
}

// The first and last pixel of row y whose centre the shape contains.
PixelSpan ReferenceSpan(const SpansCase& c, int y)
{
    // A row with no covered centre keeps {0, -1}; the test only compares such a row by empty(),
    // never by its ends.
    PixelSpan span{0, -1};
    bool found = false;
    for (int x = 0; x < c.width; ++x) {
        const bool inside =
            c.strictly ? c.shape.containsStrictly(x + 0.5, y + 0.5) : c.shape.contains(x + 0.5, y + 0.5);
        if (!inside)
            continue;
        // first is set once, at the leftmost covered centre, while last moves on to each later
        // one, so any gap inside the row would be folded into the span.
        if (!found)
            span.first = x;
        span.last = x;
        found = true;
    }
    return span;
}

class RowSpansTest : public testing::TestWithParam<SpansCase> {};

TEST_P(RowSpansTest, MatchPointTestOnEveryRow)
{
    const SpansCase& c = GetParam();
    const std::vector<PixelSpan> spans = RowSpans(c.shape, c.width, c.height, c.strictly);
    // ASSERT rather than EXPECT, so a short vector ends the test before spans[y] is read past its
    // end.
    ASSERT_EQ(spans.size(), static_cast<std::size_t>(c.height));
    for (int y = 0; y < c.height; ++y) {
        const PixelSpan expected = ReferenceSpan(c, y);
        const PixelSpan got = spans[static_cast<std::size_t>(y)];
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_EQ(got.empty(), expected.empty());
        // The ends are compared only when both spans are non-empty; a mismatch in emptiness has
        // already failed on the line above.
        if (!expected.empty() && !got.empty()) {
            EXPECT_EQ(got.first, expected.first);
            EXPECT_EQ(got.last, expected.last);
        }
    }
}

// Mirror-image shapes on whole and half pixels (a border's outer and inner
// edges among them), lopsided ones, radii scaled off the half-pixel grid, and
// shapes reaching past the canvas.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RowSpansTest,
    testing::Values(SpansCase{"equal_corners", {0, 0, 176, 232, {50, 50, 50, 50}}, 176, 232, false},
                    SpansCase{"border_outer", {0, 0, 176, 232, {50.5, 50.5, 50.5, 50.5}}, 176, 232, false},
                    SpansCase{"border_inner", {1, 1, 175, 231, {49.5, 49.5, 49.5, 49.5}}, 176, 232, true},
                    SpansCase{"wide_border_inner", {20, 20, 156, 212, {30, 30, 30, 30}}, 176, 232, true},
                    SpansCase{"odd_rows", {0.5, 0.5, 30.5, 31.5, {15, 15, 15, 15}}, 32, 33, false},
                    SpansCase{"top_corners_only", {0, 0, 105, 32, {16, 16, 0, 0}}, 105, 32, false},
                    SpansCase{"custom_corners", {0.5, 0.5, 175.5, 231.5, {8, 12, 16, 28}}, 176, 232, false},
                    SpansCase{"left_mirror_only", {0, 0, 60, 40, {20, 0, 5, 20}}, 60, 40, false},
                    SpansCase{"sides_mirror_only", {0.5, 0, 59.5, 40, {20, 20, 5, 5}}, 60, 40, true},
                    SpansCase{"scaled_radii", {0, 0, 105, 32, {16.0 / 3, 33.1, 16.0 / 3, 33.1}}, 105, 32, false},
                    SpansCase{"half_shifted", {2, 2.5, 50, 47.5, {10, 10, 10, 10}}, 52, 50, true},
                    SpansCase{"past_canvas", {-10, -10, 70, 70, {30, 30, 30, 30}}, 60, 60, false},
                    SpansCase{"off_centre_rows", {0, 3, 40, 40, {12, 12, 12, 12}}, 40, 44, false}),
    [](const testing::TestParamInfo<SpansCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// All four edges move by the same amount and the radii are kept, so the shape keeps its size and
// corners.
RoundedRect Moved(RoundedRect shape, double dx, double dy)
{
    shape.left += dx;
    shape.right += dx;
    shape.top += dy;
    shape.bottom += dy;
    return shape;
}

} // namespace

// MovedRowSpans is given the moved shape, the original shape and the original's spans; whether it
// returns spans is fixed for each case, and any spans it returns must equal RowSpans worked out
// afresh for the moved shape.
TEST(MovedRowSpans, MatchTheMovedShapesOwnSpansOrAreNotOffered)
{
    // The shadow's shapes and others, moved by whole pixels (offered, and
    // they must be exact), by half pixels or off the canvas (not offered).
    const struct {
        const char* name;
        RoundedRect shape;
        int width, height;
        double dx, dy;
        // Whether MovedRowSpans must return spans for this move or return nothing.
        bool offered;
    } cases[] = {
        {"shadow_dark_to_colour", {3, 3, 176, 232, {50, 50, 50, 50}}, 176, 232, -1, -1, true},
        {"half_pixel_shape", {0.5, 0.5, 172.5, 228.5, {50, 50, 50, 50}}, 176, 232, 2, 3, true},
        {"unequal_corners", {2, 2, 60, 40, {3, 17, 0, 9}}, 64, 48, 3, -2, true},
        {"small_odd_radius", {1, 1, 30, 20, {7, 7, 7, 7}}, 33, 23, 2, 2, true},
        {"half_pixel_move", {2, 2, 60, 40, {10, 10, 10, 10}}, 64, 48, 0.5, 0, false},
        {"moved_off_canvas", {0, 0, 60, 40, {10, 10, 10, 10}}, 60, 40, 1, 0, false},
        {"scaled_radii", {0, 0, 50, 30, {16.0 / 3, 16.0 / 3, 16.0 / 3, 16.0 / 3}}, 60, 40, 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundedRect moved = Moved(c.shape, c.dx, c.dy);
        const std::optional<std::vector<PixelSpan>> spans =
            MovedRowSpans(moved, c.shape, RowSpans(c.shape, c.width, c.height), c.width, c.height);
        // In these cases, only whole-pixel moves with the radii kept whole come back; e.g.
        // moved_off_canvas shifts the right edge from 60 to 61 on a 60-wide canvas and gets
        // nothing.
        ASSERT_EQ(spans.has_value(), c.offered);
        if (!spans)
            continue;
        const std::vector<PixelSpan> expected = RowSpans(moved, c.width, c.height);
        ASSERT_EQ(spans->size(), expected.size());
        for (std::size_t y = 0; y < expected.size(); ++y) {
            SCOPED_TRACE("row " + std::to_string(y));
            // Emptiness is checked on every row; the ends only where the fresh spans have pixels.
            EXPECT_EQ((*spans)[y].empty(), expected[y].empty());
            if (!expected[y].empty()) {
                EXPECT_EQ((*spans)[y].first, expected[y].first);
                EXPECT_EQ((*spans)[y].last, expected[y].last);
            }
        }
    }
}
