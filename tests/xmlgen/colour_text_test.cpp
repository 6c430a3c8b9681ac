#include "xmlgen/colour_text.h"

#include <gtest/gtest.h>

TEST(ColourToText, WorkedValues)
{
    const struct {
        ColourValue value;
        const char* text;
    } cases[] = {
        {0, "#000000"},        {255, "#FF0000"}, {16711680, "#0000FF"}, {66058, "#0A0201"},
        {13434624, "#00FFCC"}, {-1, "#FFFFFF"},  {16777215, "#FFFFFF"}, {0x7F0A0B0C, "#0C0B0A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColourToText(c.value).toStdString(), c.text) << c.value;
}

TEST(SplitColour, RedIsTheLowByte)
{
    const ColourComponents parts = SplitColour(0x00CCFF00 | 0x12);
    EXPECT_EQ(parts.red, 0x12);
    EXPECT_EQ(parts.green, 0xFF);
    EXPECT_EQ(parts.blue, 0xCC);
}
