#include "xmlgen/colour_text.h"

#include <gtest/gtest.h>

TEST(ColourToText, WorkedValues)
{
    const struct {
        ColourValue value;
        const char* text;
    } cases[] = {
        {0, "#000000"},        {255, "#FF0000"}, {16711680, "#0000FF"}, {66058, "#0A0201"},
        {13434624, "#00FFCC"}, {16777215, "#FFFFFF"},
        // The top byte is the transparency: a translucent colour carries its alpha first.
        {-1, "#00FFFFFF"}, {0x7F0A0B0C, "#800C0B0A"}, {WithColourAlpha(0x0000FF, 0x80), "#80FF0000"},
        {WithColourAlpha(0x0000FF, 255), "#FF0000"}, {WithColourAlpha(0x0000FF, 1), "#01FF0000"},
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
