// The device picture against Android's drawing rules, worked out here from
// those rules rather than from the painter.
#include "preview/device_picture.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr ColourValue Red = 0x0000FF;
constexpr ColourValue Blue = 0xFF0000;
constexpr ColourValue Green = 0x00FF00;
constexpr ColourValue Ink = 0x402010;

GradientShape Shape(int widthDp, int heightDp, ShapeLayer layer)
{
    GradientShape shape;
    shape.width = widthDp;
    shape.height = heightDp;
    shape.layers = {std::move(layer)};
    return shape;
}

ShapeLayer Solid(ColourValue colour)
{
    ShapeLayer layer;
    layer.solid = colour;
    return layer;
}

QImage Picture(const GradientShape& shape, double density, ColourValue background = 0xFFFFFF)
{
    DeviceView view;
    view.density = density;
    view.background = background;
    return PaintDevicePicture(shape, view).image;
}

ColourValue At(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// Channel by channel within `slack` levels: Qt's gradients look colours up in
// a table of 1024 steps.
::testing::AssertionResult Near(QColor actual, QColor expected, int slack)
{
    const int worst = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                                std::abs(actual.blue() - expected.blue())});
    if (worst <= slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not " << expected.name().toStdString();
}

// Android's colour at position t of a gradient through the colours at 0, 0.5 and 1.
QColor Mix(double t, ColourValue start, ColourValue centre, ColourValue end)
{
    const auto lerp = [](ColourValue a, ColourValue b, double f) {
        const QColor x = ToQColor(a), y = ToQColor(b);
        return QColor::fromRgbF(float(x.redF() + (y.redF() - x.redF()) * f),
                                float(x.greenF() + (y.greenF() - x.greenF()) * f),
                                float(x.blueF() + (y.blueF() - x.blueF()) * f));
    };
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? lerp(start, centre, t * 2) : lerp(centre, end, (t - 0.5) * 2);
}

TEST(DevicePicture, TheViewIsItsSizeInDpTimesTheDensityRounded)
{
    const struct {
        int w, h;
        double density;
        int pw, ph;
    } table[] = {
        {88, 36, 1, 88, 36},     {88, 36, 1.5, 132, 54},  {35, 33, 1.5, 53, 50},
        {360, 56, 3, 1080, 168}, {160, 232, 4, 640, 928}, {48, 48, 2, 96, 96},
    };
    for (const auto& row : table) {
        const QImage image = Picture(Shape(row.w, row.h, Solid(Red)), row.density);
        EXPECT_EQ(image.size(), QSize(row.pw, row.ph)) << row.w << "x" << row.h << " @" << row.density;
    }
}

// Insets truncate and a stroke's width rounds: at 1.5, a 1 dp inset is one
// pixel and a 3 dp stroke five.
TEST(DevicePicture, InsetsTruncateAndStrokeWidthsRoundToWholePixels)
{
    const struct {
        double density;
        int insetDp, strokeDp;
        int insetPx, strokePx;
    } table[] = {
        {1.5, 1, 3, 1, 5}, {1.5, 3, 1, 4, 2}, {2, 1, 1, 2, 2}, {3, 2, 1, 6, 3}, {4, 1, 2, 4, 8}, {1, 2, 3, 2, 3},
    };
    for (const auto& row : table) {
        ShapeLayer layer = Solid(Green);
        layer.insets = {row.insetDp, row.insetDp, 0, 0};
        layer.stroke = ShapeStroke{Blue, row.strokeDp, 0, 0};
        const QImage image = Picture(Shape(40, 40, layer), row.density);
        const int y = image.height() / 2;
        const int edge = row.insetPx, fill = row.insetPx + row.strokePx;
        EXPECT_EQ(At(image, edge - 1, y), 0xFFFFFF) << row.density << " inset " << row.insetDp;
        EXPECT_EQ(At(image, edge, y), Blue) << row.density << " inset " << row.insetDp;
        EXPECT_EQ(At(image, fill - 1, y), Blue) << row.density << " stroke " << row.strokeDp;
        EXPECT_EQ(At(image, fill, y), Green) << row.density << " stroke " << row.strokeDp;
    }
}

// A three-colour gradient on a short shape: its ends lie on the edges, so the
// first and last rows are not the end colours themselves.
TEST(DevicePicture, ALinearGradientEndsOnTheShapesEdges)
{
    ShapeLayer layer;
    layer.gradient = GradientFill{GradientKind::Linear, 270, 0, Red, Green, Blue};
    for (double density : {1.0, 2.0, 3.0}) {
        const QImage image = Picture(Shape(20, 8, layer), density);
        const int height = image.height();
        for (int y = 0; y < height; ++y)
            EXPECT_TRUE(Near(image.pixelColor(10, y), Mix((y + 0.5) / height, Red, Green, Blue), 2))
                << "row " << y << " @" << density;
    }
    // 45: from the bottom-left corner to the top-right one.
    layer.gradient = GradientFill{GradientKind::Linear, 45, 0, Red, std::nullopt, Blue};
    const QImage image = Picture(Shape(30, 20, layer), 2);
    for (const QPoint p : {QPoint(5, 30), QPoint(30, 20), QPoint(55, 5)}) {
        // Projected on (w, -h) from the bottom-left corner.
        const double w = 60, h = 40, x = p.x() + 0.5, y = p.y() + 0.5;
        const double t = (x * w + (h - y) * h) / (w * w + h * h);
        EXPECT_TRUE(Near(image.pixelColor(p), Mix(t, Red, ColourValue(0x7F007F), Blue), 2)) << p.x() << "," << p.y();
    }
}

// Translucent colours blend premultiplied, as hwui makes Skia's gradients
// blend them: half way from opaque red to transparent blue is
// half-transparent red, not half-transparent purple. A solid colour set before
// the gradient lends it its alpha.
TEST(DevicePicture, TranslucentGradientColoursBlendPremultiplied)
{
    ShapeLayer layer;
    layer.gradient = GradientFill{GradientKind::Linear, 0, 0, Red, std::nullopt, WithColourAlpha(Blue, 0)};
    const QImage image = Picture(Shape(100, 10, layer), 1);
    for (int x : {10, 49, 80}) {
        // At x + 0.5 of 100: red at alpha 1 - t over white.
        const double t = (x + 0.5) / 100, a = 1 - t;
        const QColor expected(255, int(std::lround(255 * (1 - a))), int(std::lround(255 * (1 - a))));
        EXPECT_TRUE(Near(image.pixelColor(x, 5), expected, 2)) << "x " << x;
    }
    // An opaque gradient under a solid colour of alpha 0x60.
    layer.gradient = GradientFill{GradientKind::Linear, 0, 0, Red, std::nullopt, Blue};
    layer.solid = WithColourAlpha(Green, 0x60);
    const QImage faded = Picture(Shape(100, 10, layer), 2);
    for (int x : {20, 100, 180}) {
        const double t = (x + 0.5) / 200, a = 0x60 / 255.0;
        const QColor expected(int(std::lround(255 * (1 - t) * a + 255 * (1 - a))), int(std::lround(255 * (1 - a))),
                              int(std::lround(255 * t * a + 255 * (1 - a))));
        EXPECT_TRUE(Near(faded.pixelColor(x, 10), expected, 2)) << "x " << x;
    }
}

TEST(DevicePicture, RadialAndSweepGradientsAroundTheCentre)
{
    ShapeLayer layer;
    layer.gradient = GradientFill{GradientKind::Radial, 0, 20, Red, std::nullopt, Blue};
    const QImage radial = Picture(Shape(60, 60, layer), 2); // radius 40 px about (60, 60)
    for (const QPoint p : {QPoint(60, 60), QPoint(80, 60), QPoint(60, 89), QPoint(110, 60)}) {
        const double d = std::hypot(p.x() + 0.5 - 60, p.y() + 0.5 - 60);
        EXPECT_TRUE(Near(radial.pixelColor(p), Mix(d / 40, Red, ColourValue(0x7F007F), Blue), 2))
            << p.x() << "," << p.y();
    }
    // Clockwise from 3 o'clock: a quarter of the way straight down.
    layer.gradient = GradientFill{GradientKind::Sweep, 0, 0, Red, std::nullopt, Blue};
    const QImage sweep = Picture(Shape(40, 40, layer), 1.5); // centre (30, 30)
    const struct {
        QPoint p;
        double t;
    } table[] = {{{30, 50}, 0.25}, {{5, 30}, 0.5}, {{30, 5}, 0.75}, {{50, 36}, 0.04}};
    for (const auto& row : table) {
        const double t = std::atan2(row.p.y() + 0.5 - 30, row.p.x() + 0.5 - 30) / (2 * M_PI);
        EXPECT_NEAR(t < 0 ? t + 1 : t, row.t, 0.02);
        EXPECT_TRUE(Near(sweep.pixelColor(row.p), Mix(t < 0 ? t + 1 : t, Red, ColourValue(0x7F007F), Blue), 3))
            << row.p.x() << "," << row.p.y();
    }
}

// A dash pattern starts where Android's path starts, at phase 0.
TEST(DevicePicture, DashesStartWhereAndroidsPathStarts)
{
    // No rounded corner: from the top-left corner going right. At 2x the
    // stroke's centre line is 2 px in; dashes of 12 px, gaps of 8.
    ShapeLayer plain = Solid(Green);
    plain.stroke = ShapeStroke{Blue, 2, 6, 4};
    const QImage square = Picture(Shape(100, 10, plain), 2);
    const struct {
        int x;
        ColourValue colour;
    } top[] = {{4, Blue}, {13, Blue}, {15, 0xFFFFFF}, {21, 0xFFFFFF}, {23, Blue}, {33, Blue}, {35, 0xFFFFFF}};
    for (const auto& pixel : top)
        EXPECT_EQ(At(square, pixel.x, 0), pixel.colour) << "x " << pixel.x;

    // Rounded: up from the bottom of the left side, at 1x from (1, 89).
    ShapeLayer rounded = Solid(Green);
    rounded.radii = {10, 10, 10, 10};
    rounded.stroke = ShapeStroke{Blue, 2, 10, 10};
    const QImage tall = Picture(Shape(40, 100, rounded), 1);
    const struct {
        int y;
        ColourValue colour;
    } left[] = {{87, Blue}, {81, Blue}, {77, 0xFFFFFF}, {71, 0xFFFFFF}, {67, Blue}, {61, Blue}, {57, 0xFFFFFF}};
    for (const auto& pixel : left)
        EXPECT_EQ(At(tall, 0, pixel.y), pixel.colour) << "y " << pixel.y;
}

// Corners are antialiased arcs of the radius times the density; radii that
// do not fit are scaled down together.
TEST(DevicePicture, CornersScaleWithTheDensityAndFit)
{
    ShapeLayer layer = Solid(Red);
    layer.radii = {10, 0, 0, 0};
    for (double density : {1.0, 2.0, 3.0}) {
        const QImage image = Picture(Shape(40, 40, layer), density);
        const double r = 10 * density;
        // Just outside and just inside the arc along the corner's diagonal.
        const int outside = static_cast<int>(r - r / std::sqrt(2.0)) - 2;
        const int inside = static_cast<int>(r - r / std::sqrt(2.0)) + 2;
        EXPECT_EQ(At(image, outside, outside), 0xFFFFFF) << density;
        EXPECT_EQ(At(image, inside, inside), Red) << density;
        EXPECT_EQ(At(image, image.width() - 1, 0), Red) << density; // a square corner
    }
    // 30 + 30 on a side of 40: both scaled to 20, a half-round end.
    layer.radii = {30, 30, 30, 30};
    const QImage pill = Picture(Shape(100, 40, layer), 1);
    EXPECT_EQ(At(pill, 2, 20), Red);
    EXPECT_EQ(At(pill, 3, 6), 0xFFFFFF);
}

// What shows through a translucent design is the window's own background.
TEST(DevicePicture, TheWindowBackgroundShowsThroughATranslucentDesign)
{
    ShapeLayer layer = Solid(0xFFFFFF);
    layer.solidAlpha = 128;
    for (ColourValue background : {LightWindowBackground, DarkWindowBackground}) {
        const QImage image = Picture(Shape(20, 20, layer), 2, background);
        const double a = 128 / 255.0;
        const int expected = static_cast<int>(std::lround(255 * a + (background & 0xFF) * (1 - a)));
        EXPECT_NEAR(qRed(image.pixel(20, 20)), expected, 1) << std::hex << background;
    }
    EXPECT_GT(qRed(Picture(Shape(20, 20, layer), 2, LightWindowBackground).pixel(20, 20)),
              qRed(Picture(Shape(20, 20, layer), 2, DarkWindowBackground).pixel(20, 20)) + 50);
}

// The ripple grows from the press and is clipped to what the shape painted.
TEST(DevicePicture, TheRippleGrowsFromThePressClippedToTheShape)
{
    ShapeLayer layer = Solid(Green);
    layer.radii = {20, 20, 20, 20};
    GradientShape shape = Shape(100, 40, layer);
    shape.ripple = Red;
    DeviceView view;
    view.density = 2;
    view.ripple = DeviceRipple{QPointF(40, 40), 0.5, 0};
    // The farthest corner from (40, 40) of 200 x 80 is (200, 80): 164.9 px.
    const double radius = 0.5 * std::hypot(160.0, 40.0);
    // An opaque ripple colour is laid on at 50 % (0x80), as Android does.
    const QColor rippled(128, 127, 0);
    QImage image = PaintDevicePicture(shape, view).image;
    EXPECT_TRUE(Near(image.pixelColor(40, 40), rippled, 1));
    EXPECT_TRUE(Near(image.pixelColor(40 + static_cast<int>(radius) - 3, 40), rippled, 1));
    EXPECT_EQ(At(image, 40 + static_cast<int>(radius) + 3, 40), Green);
    // Grown all the way: the whole shape and nothing beyond its corners.
    view.ripple->grow = 1;
    image = PaintDevicePicture(shape, view).image;
    EXPECT_TRUE(Near(image.pixelColor(190, 40), rippled, 1));
    EXPECT_TRUE(Near(image.pixelColor(100, 79), rippled, 1));
    EXPECT_EQ(At(image, 0, 0), LightWindowBackground);
    EXPECT_EQ(At(image, 199, 79), LightWindowBackground);
    // Half faded: a quarter of the ripple over the shape.
    view.ripple->fade = 0.5;
    image = PaintDevicePicture(shape, view).image;
    EXPECT_NEAR(qRed(image.pixel(100, 40)), 64, 2);
    EXPECT_NEAR(qGreen(image.pixel(100, 40)), 191, 2);
    // A shape without a ripple colour plays none.
    shape.ripple.reset();
    EXPECT_EQ(At(PaintDevicePicture(shape, view).image, 100, 40), Green);
}

// RippleDrawable (API 28 on) draws the ripple's colour with its alpha capped
// at 0x80; a colour at or under that is drawn as it is. A #00FF00 ripple over
// #0066CC shows about #00B366 on a phone.
TEST(DevicePicture, TheRipplesAlphaIsCappedAtHalfAsAndroidDrawsIt)
{
    const struct {
        std::uint32_t ripple; // 0xAARRGGBB
        int drawnAlpha;
    } table[] = {{0xFF00FF00, 0x80}, {0xC000FF00, 0x80}, {0x8100FF00, 0x80},
                 {0x8000FF00, 0x80}, {0x4000FF00, 0x40}, {0x0000FF00, 0}};
    const ColourValue under = ColourFromRgb(0x00, 0x66, 0xCC);
    for (const auto& row : table) {
        GradientShape shape = Shape(40, 20, Solid(under));
        shape.ripple = WithColourAlpha(ColourFromRgb(0, 0xFF, 0), int(row.ripple >> 24));
        DeviceView view;
        view.density = 1;
        view.ripple = DeviceRipple{QPointF(20, 10), 1, 0};
        const QImage image = PaintDevicePicture(shape, view).image;
        const double a = row.drawnAlpha / 255.0;
        const QColor expected(0, int(std::lround(0xFF * a + 0x66 * (1 - a))), int(std::lround(0xCC * (1 - a))));
        EXPECT_TRUE(Near(image.pixelColor(20, 10), expected, 1)) << std::hex << row.ripple;
    }
    GradientShape shape = Shape(40, 20, Solid(under));
    shape.ripple = ColourFromRgb(0, 0xFF, 0);
    DeviceView view;
    view.ripple = DeviceRipple{QPointF(20, 10), 1, 0};
    EXPECT_TRUE(Near(PaintDevicePicture(shape, view).image.pixelColor(20, 10), QColor(0x00, 0xB3, 0x66), 1));
}

TEST(LabelContrast, WcagRatiosKnownByHand)
{
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(255, 255, 255), qRgb(0, 0, 0)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(0x77, 0x77, 0x77), qRgb(255, 255, 255)), 4.48, 0.005);
    EXPECT_NEAR(ContrastRatio(qRgb(0x12, 0x34, 0x56), qRgb(0x12, 0x34, 0x56)), 1.0, 1e-9);
    // Pure red on white: (1.05) / (0.2126 + 0.05).
    EXPECT_NEAR(ContrastRatio(qRgb(255, 0, 0), qRgb(255, 255, 255)), 1.05 / 0.2626, 1e-6);
}

// Dark text over a white-to-black gradient: the worst point is the darkest
// pixel under the text, at the box's right edge.
TEST(LabelContrast, TheWorstPointOnAGradientIsFound)
{
    ShapeLayer layer;
    layer.gradient = GradientFill{GradientKind::Linear, 0, 0, 0xFFFFFF, std::nullopt, 0};
    DeviceView view;
    view.density = 3;
    view.label = DeviceLabel{QStringLiteral("Sign in"), Ink, 16};
    const DevicePicture picture = PaintDevicePicture(Shape(88, 36, layer), view);
    ASSERT_TRUE(picture.contrast);
    const QRect box = picture.labelBox;
    EXPECT_TRUE(QRect(0, 0, 264, 108).contains(box));
    EXPECT_GT(box.width(), 48 * 2); // 16 sp at 3x, seven letters
    EXPECT_EQ(picture.contrast->worst.x(), box.right());
    EXPECT_TRUE(box.contains(picture.contrast->worst));
    // The ratio is the one of that pixel, as the picture held it before the text.
    const QImage plain = Picture(Shape(88, 36, layer), 3);
    const QRgb under = plain.pixel(box.right(), picture.contrast->worst.y());
    EXPECT_NEAR(picture.contrast->ratio, ContrastRatio(under, ToQColor(Ink).rgb()), 1e-9);
    EXPECT_LT(picture.contrast->ratio, ContrastRatio(plain.pixel(box.left(), box.top()), ToQColor(Ink).rgb()));
    // The text is drawn: the picture under the box differs from the plain one.
    EXPECT_NE(picture.image.copy(box), plain.copy(box));
    // Without text nothing is judged.
    EXPECT_FALSE(WorstContrast(plain, QRect(300, 300, 10, 10), 0));
}

} // namespace
