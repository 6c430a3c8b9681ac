#include "drawable/path_parser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The expectations here are written from the rules of Android's path parser
// (libs/hwui PathParser.cpp, VectorDrawableUtils.cpp), not from this
// parser's output.

struct NumbersCase {
    const char16_t* data;
    std::vector<char> verbs;
    std::vector<std::vector<float>> numbers;
};

TEST(PathParser, CommandsAndNumbersSplitAsAndroidSplitsThem)
{
    const NumbersCase cases[] = {
        // A second '.' starts a new number.
        {u"M1.5.5", {'M'}, {{1.5f, 0.5f}}},
        {u"M.5.5.5.5", {'M'}, {{0.5f, 0.5f, 0.5f, 0.5f}}},
        // A '-' starts one, unless it follows an exponent.
        {u"M1-2", {'M'}, {{1, -2}}},
        {u"M1e-2-3", {'M'}, {{0.01f, -3}}},
        {u"M1E2,3", {'M'}, {{100, 3}}},
        {u"M-1-1L-.5-.5", {'M', 'L'}, {{-1, -1}, {-0.5f, -0.5f}}},
        // Spaces and commas, in any number, only separate.
        {u"  M 1 , 2   3,,4 ", {'M'}, {{1, 2, 3, 4}}},
        // z takes no numbers: any written after it are dropped.
        {u"M0 0z 1 2", {'M', 'z'}, {{0, 0}, {}}},
        {u"M0 0zm1 1", {'M', 'z', 'm'}, {{0, 0}, {}, {1, 1}}},
        // A flag is a number like any other: "011" is eleven.
        {u"a5 5 0 0110 0", {'a'}, {{5, 5, 0, 110, 0}}},
        {u"A5,5,0,1,0,10,0", {'A'}, {{5, 5, 0, 1, 0, 10, 0}}},
        {u"M+1 +2", {'M'}, {{1, 2}}},
    };
    for (const NumbersCase& c : cases) {
        const ParsedPath parsed = ParsePathCommands(QStringView(c.data));
        SCOPED_TRACE(QString::fromUtf16(c.data).toStdString());
        ASSERT_TRUE(parsed.ok) << parsed.error.toStdString();
        ASSERT_EQ(parsed.commands.size(), c.verbs.size());
        for (size_t i = 0; i < c.verbs.size(); ++i) {
            EXPECT_EQ(parsed.commands[i].verb, c.verbs[i]);
            ASSERT_EQ(parsed.commands[i].numbers.size(), c.numbers[i].size()) << "command " << i;
            for (size_t j = 0; j < c.numbers[i].size(); ++j)
                EXPECT_FLOAT_EQ(parsed.commands[i].numbers[j], c.numbers[i][j]);
        }
    }
}

TEST(PathParser, TextAndroidRefusesIsRefused)
{
    const char16_t* refused[] = {
        u"",               // empty
        u"   ",            // blank
        u"M0 0 X 1",       // not a command
        u"M0 0 L 1",       // L needs pairs: the app would stop
        u"M0 0 C1 2 3",    // C needs six
        u"a5 5 0 0110 0",  // five numbers for an arc
        u"M. 1",           // a lone point is no number
        u"M- 1",           // nor a lone sign
        u"M1e40 0",        // beyond a float
        u"M3e38 0l3e38 0", // the sum is beyond a float: Skia draws no such path
    };
    for (const char16_t* data : refused)
        EXPECT_FALSE(ParsePathData(QStringView(data)).ok) << QString::fromUtf16(data).toStdString();
    EXPECT_TRUE(ParsePathData(u"M1e-40 0").ok); // underflow is zero, as strtof gives it
}

void ExpectSamePath(const QPainterPath& a, const QPainterPath& b, const char16_t* what)
{
    SCOPED_TRACE(QString::fromUtf16(what).toStdString());
    ASSERT_EQ(a.elementCount(), b.elementCount());
    for (int i = 0; i < a.elementCount(); ++i) {
        EXPECT_EQ(a.elementAt(i).type, b.elementAt(i).type) << "element " << i;
        EXPECT_NEAR(a.elementAt(i).x, b.elementAt(i).x, 1e-4) << "element " << i;
        EXPECT_NEAR(a.elementAt(i).y, b.elementAt(i).y, 1e-4) << "element " << i;
    }
}

// Each short form draws what its long form does.
TEST(PathParser, ImplicitRelativeAndSmoothFormsDrawWhatTheirLongFormsDraw)
{
    const std::pair<const char16_t*, const char16_t*> pairs[] = {
        // Pairs after a moveto are lines.
        {u"M5 5 10 10 15 5", u"M5 5L10 10L15 5"},
        {u"m10 10 5 0 0 5z", u"M10 10L15 10L15 15Z"},
        {u"m10 10 l5 0 0 5z", u"M10 10 L15 10 L15 15 Z"},
        {u"M0 0h10v10H0V0", u"M0 0L10 0L10 10L0 10L0 0"},
        {u"M0 0h10 5", u"M0 0L10 0L15 0"},
        // After z, the pen is back at the subpath's start.
        {u"M1 1L4 1z m2 2 l1 0", u"M1 1L4 1Z M3 3 L4 3"},
        // Smooth curves reflect the previous control point, or take the pen when there is none.
        {u"M0 0C0 10 10 10 10 0S20 -10 20 0", u"M0 0C0 10 10 10 10 0C10 -10 20 -10 20 0"},
        {u"M0 0c0 10 10 10 10 0s10 -10 10 0", u"M0 0C0 10 10 10 10 0C10 -10 20 -10 20 0"},
        {u"M0 0L5 5S10 5 10 0", u"M0 0L5 5C5 5 10 5 10 0"},
        {u"M0 0Q5 10 10 0T20 0", u"M0 0Q5 10 10 0Q15 -10 20 0"},
        {u"M0 0q5 10 10 0t10 0", u"M0 0Q5 10 10 0Q15 -10 20 0"},
        {u"M0 0L5 5T10 0", u"M0 0L5 5Q5 5 10 0"},
        // Numbers written together.
        {u"M0,0L1.5.5", u"M0 0L1.5 0.5"},
        {u"M0 0L1-2", u"M0 0L1 -2"},
        {u"M0 0L1e1-1E1", u"M0 0L10 -10"},
        // An arc with a zero radius draws nothing (its sweep is not a
        // number), and the path's last point stays where it was for what
        // follows in relative form, while the absolute forms go on from the
        // arc's end.
        {u"M0 0A0 0 0 0 1 10 0l5 5", u"M0 0L5 5"},
        {u"M0 0A0 0 0 0 1 10 0H20", u"M0 0L20 0"},
        // Relative and absolute arcs.
        {u"M10 10a5 5 0 0 1 10 0", u"M10 10A5 5 0 0 1 20 10"},
    };
    for (const auto& [shortForm, longForm] : pairs) {
        const ParsedPath a = ParsePathData(QStringView(shortForm));
        const ParsedPath b = ParsePathData(QStringView(longForm));
        ASSERT_TRUE(a.ok) << a.error.toStdString();
        ASSERT_TRUE(b.ok) << b.error.toStdString();
        ExpectSamePath(a.path, b.path, shortForm);
    }
}

TEST(PathParser, ArcsFollowTheSweepFlagAndGrowRadiiThatCannotReach)
{
    // From (0,0) to (10,0) on a circle of radius 5: the sweep flag 1 turns
    // the positive way, which with y down passes above the line.
    const ParsedPath up = ParsePathData(u"M0 0A5 5 0 0 1 10 0");
    ASSERT_TRUE(up.ok);
    const QRectF upBounds = up.path.controlPointRect();
    EXPECT_NEAR(up.path.boundingRect().top(), -5, 0.05);
    EXPECT_NEAR(up.path.boundingRect().bottom(), 0, 0.05);
    EXPECT_LE(upBounds.left(), 0.01);
    const ParsedPath down = ParsePathData(u"M0 0A5 5 0 0 0 10 0");
    EXPECT_NEAR(down.path.boundingRect().bottom(), 5, 0.05);
    // Radii too small for the distance are scaled until they reach: the same half circle.
    const ParsedPath small = ParsePathData(u"M0 0A1 1 0 0 1 10 0");
    ASSERT_TRUE(small.ok);
    EXPECT_NEAR(small.path.boundingRect().top(), -5, 0.05);
    // The large-arc flag with equal radii picks the other half of the same circle.
    const ParsedPath large = ParsePathData(u"M0 0A10 10 0 1 1 10 0");
    EXPECT_LT(large.path.boundingRect().top(), -15);
    // The end point lands where written.
    const QPointF end = large.path.currentPosition();
    EXPECT_NEAR(end.x(), 10, 1e-3);
    EXPECT_NEAR(end.y(), 0, 1e-3);
    // An arc to the point it starts from draws nothing.
    const ParsedPath none = ParsePathData(u"M3 3A5 5 0 0 1 3 3");
    ASSERT_TRUE(none.ok);
    EXPECT_EQ(none.path.elementCount(), 1);
}

} // namespace
