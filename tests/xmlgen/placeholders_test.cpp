#include "xmlgen/placeholders.h"

#include <gtest/gtest.h>

TEST(FillPlaceholder, ReplacesLiterallyLeftToRight)
{
    const struct {
        const char* document;
        const char* placeholder;
        const char* value;
        const char* filled;
    } cases[] = {
        {"a=\"颜色值1\" b=\"颜色值1\"", "颜色值1", "#0A0B0C", "a=\"#0A0B0C\" b=\"#0A0B0C\""}, // every occurrence
        {"x4dpx", "4dp", "44dp", "x44dpx"},          // the inserted text is not scanned again
        {"X", "X", "XX", "XX"},                      // nor does it loop
        {"aaa", "aa", "b", "ba"},                    // occurrences never overlap
        {"4DP 4dp", "4dp", "10dp", "4DP 10dp"},      // case-sensitive
        {"[颜色值1]", "颜色值1", "", "[]"},          // an empty value removes the placeholder
        {"<corners/>", "4dp", "10dp", "<corners/>"}, // absent: unchanged
        {"a.*b", ".*", "-", "a-b"},                  // no pattern matching
        {"abc", "", "-", "abc"},                     // an empty placeholder matches nothing
        {"", "4dp", "0dp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillPlaceholder(QString::fromUtf8(c.document), QString::fromUtf8(c.placeholder),
                                  QString::fromUtf8(c.value)),
                  QString::fromUtf8(c.filled))
            << c.document << " / " << c.placeholder;
}

TEST(FillPlaceholder, AnglePlaceholderDoesNotTouchABareRadiusPlaceholder)
{
    // "角度" is part of "渐变角度"; filling the longer one must leave "角度" alone.
    const QString filled =
        FillPlaceholder(QStringLiteral("a=\"渐变角度\" r=\"角度\""), QStringLiteral("渐变角度"), QStringLiteral("90"));
    EXPECT_EQ(filled, QStringLiteral("a=\"90\" r=\"角度\""));
}

TEST(RadiusText, AppendsDp)
{
    EXPECT_EQ(RadiusText(QStringLiteral("0")), QStringLiteral("0dp"));
    EXPECT_EQ(RadiusText(QStringLiteral("50")), QStringLiteral("50dp"));
}

TEST(ApplyCornerSet, FillsCornersByTheCornerSetTable)
{
    const QString document = QStringLiteral("左上角|右上角|左下角|右下角");
    const struct {
        int cornerSet;
        const char* filled; // top left | top right | bottom left | bottom right
    } cases[] = {
        {0, "左上角|右上角|左下角|右下角"}, // all four corners use the one-radius templates
        {1, "20dp|20dp|0dp|0dp"},           // 左上右上
        {2, "20dp|0dp|20dp|0dp"},           // 左上左下
        {3, "0dp|20dp|0dp|20dp"},           // 右上右下
        {4, "0dp|0dp|20dp|20dp"},           // 左下右下
        {5, "20dp|0dp|0dp|0dp"},            // 左上
        {6, "0dp|0dp|20dp|0dp"},            // 左下
        {7, "0dp|20dp|0dp|0dp"},            // 右上
        {8, "0dp|0dp|0dp|20dp"},            // 右下
        {9, "左上角|右上角|左下角|右下角"},
        {-1, "左上角|右上角|左下角|右下角"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyCornerSet(document, c.cornerSet, QStringLiteral("20dp")), QString::fromUtf8(c.filled))
            << "corner set " << c.cornerSet;
}

TEST(ApplyCornerSet, FillsEveryOccurrenceOfEachCorner)
{
    // The click templates hold each corner placeholder once per state.
    const QString twice = QStringLiteral("左上角 右下角 左上角 右下角");
    EXPECT_EQ(ApplyCornerSet(twice, 5, QStringLiteral("1dp")), QStringLiteral("1dp 0dp 1dp 0dp"));
}
