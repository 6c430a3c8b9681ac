/*
 * Pins the colour text rules. A ColourValue keeps red in its low byte and transparency in its top
 * byte, where 0 is opaque. ColourToText writes #RRGGBB for opaque colours and #AARRGGBB otherwise,
 * with alpha = 255 minus the top byte. ParseColourText accepts only the four hex forms and reads
 * back exactly what ColourToText writes.
 */
#include "xmlgen/colour_text.h"

#include <gtest/gtest.h>

TEST(ColourToText, WorkedValues)
{
    // Worked cases: 66058 is 0x01020A, red 0x0A, green 0x02, blue 0x01, giving #0A0201; 0x7F0A0B0C
    // has top byte 0x7F, alpha 255 - 0x7F = 0x80, giving #800C0B0A.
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
    // The value is 0x00CCFF12, with red 0x12 in the low byte, then green 0xFF, then blue 0xCC.
    const ColourComponents parts = SplitColour(0x00CCFF00 | 0x12);
    EXPECT_EQ(parts.red, 0x12);
    EXPECT_EQ(parts.green, 0xFF);
    EXPECT_EQ(parts.blue, 0xCC);
}

TEST(ParseColourText, TheFourFormsWithAndWithoutAlpha)
{
    // Short forms double each digit: #F80 reads as FF 88 00, and #8F80 adds alpha 88 in front.
    const struct {
        const char* text;
        ColourValue value;
    } cases[] = {
        {"#F80", ColourFromRgb(0xFF, 0x88, 0x00)},
        {"#8F80", WithColourAlpha(ColourFromRgb(0xFF, 0x88, 0x00), 0x88)},
        {"#0a0201", ColourFromRgb(0x0A, 0x02, 0x01)},
        {"#800C0B0A", WithColourAlpha(ColourFromRgb(0x0C, 0x0B, 0x0A), 0x80)},
        {"#aBcDeF", ColourFromRgb(0xAB, 0xCD, 0xEF)},
        // Full alpha is the opaque colour, fully transparent keeps its red, green and blue.
        {"#FF123456", ColourFromRgb(0x12, 0x34, 0x56)},
        {"#00FFFFFF", WithColourAlpha(0xFFFFFF, 0)},
        {"#0FFF", WithColourAlpha(0xFFFFFF, 0)},
    };
    for (const auto& c : cases) {
        const std::optional<ColourValue> parsed = ParseColourText(QString::fromLatin1(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.value) << c.text;
    }
}

TEST(ParseColourText, RefusesEveryOtherText)
{
    // Covers wrong lengths, a missing or doubled #, spaces, non-hex and full-width digits, signs
    // and a resource reference.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "FF0000", "#GG0000", "# FF000",
                             "#FF0000 ", " #FF0000", "@color/brand", "#ＦＦ0000", "#-FFFFF", "#+FFFFF", "##FFFFF"})
        EXPECT_FALSE(ParseColourText(QString::fromUtf8(text))) << text;
}

TEST(ParseColourText, ReadsBackWhatColourToTextWrites)
{
    // The round trip covers opaque values and alphas at both ends of the range, 1 and 254, plus
    // the midpoint 0x80.
    for (const ColourValue value : {0, 0xFFFFFF, 0x123456, WithColourAlpha(0x563412, 1), WithColourAlpha(0xABCDEF, 254),
                                    WithColourAlpha(0x010203, 0x80)})
        EXPECT_EQ(ParseColourText(ColourToText(value)), std::optional<ColourValue>(value)) << value;
}
