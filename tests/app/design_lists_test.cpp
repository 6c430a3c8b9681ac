// The design panel's lists hold the choices in the order of their positions,
// which are what project files store.
#include "design/design_lists.h"
#include "design/design_choices.h"

#include <gtest/gtest.h>

TEST(DesignChoices, ListPositionsMeanWhatTheWindowsListsShow)
{
    // The radius list shows the dp values; the corner-set and direction lists
    // hold as many items as their enums, in the enums' order.
    const QStringList radii = RadiusItems();
    ASSERT_EQ(radii.size(), static_cast<qsizetype>(RadiusChoicesDp.size()));
    for (qsizetype i = 0; i < radii.size(); ++i)
        EXPECT_EQ(radii[i], QString::number(RadiusChoicesDp[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(CornerSetItems().size(), CornerSetCount);
    EXPECT_EQ(CornerSetItems().at(CornerSetIndex(CornerSet::TopRightBottomRight)), QStringLiteral("右上右下"));
    EXPECT_EQ(CornerSetItems().at(CornerSetIndex(CornerSet::BottomLeft)), QStringLiteral("左下"));
    EXPECT_EQ(DirectionItems().size(), DirectionCount);
    EXPECT_EQ(DirectionItems().at(DirectionIndex(Direction::TopToBottom)), QStringLiteral("从上到下"));
    EXPECT_EQ(DirectionItems().at(DirectionIndex(Direction::BottomToTop)), QStringLiteral("从下到上"));
}
