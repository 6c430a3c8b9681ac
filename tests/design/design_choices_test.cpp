/*
 * Tests how design choices convert to and from list positions and stored numbers. It covers the
 * gradient angle for each direction and the refusal of positions outside the lists and of radii
 * not in the list. It also checks round trips between position and choice, and the numbers stored
 * for each design kind.
 */
#include "design/design_choices.h"
#include "design/design_kind.h"
#include "design/design_lists.h"

#include <gtest/gtest.h>

TEST(DesignChoices, DirectionAsAngle)
{
    // Angles go counterclockwise from left-to-right in steps of 45, as Android gradient angles do:
    // bottom-to-top is 90 and top-to-bottom is 270.
    const struct {
        Direction direction;
        int angle;
    } cases[] = {
        {Direction::LeftToRight, 0},
        {Direction::RightToLeft, 180},
        {Direction::TopToBottom, 270},
        {Direction::BottomToTop, 90},
        {Direction::TopLeftToBottomRight, 315},
        {Direction::BottomLeftToTopRight, 45},
        {Direction::TopRightToBottomLeft, 225},
        {Direction::BottomRightToTopLeft, 135},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradientAngle(c.direction), c.angle) << DirectionIndex(c.direction);
}

TEST(DesignChoices, PositionsOutsideTheListsHaveNoChoice)
{
    // A position far beyond int range, 1LL << 40, must be refused as well.
    for (long long index : {-1LL, 11LL, 1LL << 40})
        EXPECT_FALSE(RadiusFromIndex(index)) << index;
    for (long long index : {-1LL, 10LL})
        EXPECT_FALSE(CornerSetFromIndex(index)) << index;
    for (long long index : {-1LL, 8LL})
        EXPECT_FALSE(DirectionFromIndex(index)) << index;
    // RadiusIndex goes from a dp value to its position, so values absent from the list, negatives
    // included, have none.
    for (int dp : {-5, 2, 15, 51})
        EXPECT_FALSE(RadiusIndex(dp)) << dp;
}

TEST(DesignChoices, PositionAndChoiceConvertBothWays)
{
    for (int i = 0; i < static_cast<int>(RadiusChoicesDp.size()); ++i)
        EXPECT_EQ(RadiusIndex(*RadiusFromIndex(i)), i);
    // Position 4 holds 20 dp.
    EXPECT_EQ(RadiusFromIndex(4), 20);
    for (int i = 0; i < CornerSetCount; ++i)
        EXPECT_EQ(CornerSetIndex(*CornerSetFromIndex(i)), i);
    for (int i = 0; i < DirectionCount; ++i)
        EXPECT_EQ(DirectionIndex(*DirectionFromIndex(i)), i);
}

TEST(DesignKind, StoredNumbers)
{
    EXPECT_EQ(DesignKindFromNumber(0), DesignKind::Background);
    EXPECT_EQ(DesignKindFromNumber(1), DesignKind::Click);
    EXPECT_EQ(DesignKindFromNumber(2), DesignKind::Ripple);
    // Only 0, 1 and 2 are stored kinds; any other number, including one past int range, gives no
    // kind.
    for (long long number : {-1LL, 3LL, 7LL, 1LL << 40})
        EXPECT_FALSE(DesignKindFromNumber(number)) << number;
    for (DesignKind kind : {DesignKind::Background, DesignKind::Click, DesignKind::Ripple})
        EXPECT_EQ(DesignKindFromNumber(DesignKindNumber(kind)), kind);
}
