/*
 * Checks the built-in palette text and the helpers that read it. The text is 157 CRLF-separated
 * lines, each with six hex cells joined by '&'. PaletteRows turns such text into six-cell rows,
 * and ParseColourHex turns one cell into a colour value.
 */
#include "colour/palette_text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(PaletteText, TheRowsTheChartFixes)
{
    const std::vector<QStringList> rows = PaletteRows(PaletteText());
    ASSERT_EQ(rows.size(), 157u);
    const struct {
        int row;
        const char* cells;
    } listed[] = {
        {1, "000000 000033 000066 000099 0000CC 0000FF"},   {2, "001100 001111 001166 001199 0011CC 0011FF"},
        {12, "00FF00 00FF33 00FF66 00FF99 00FFCC 00FFFF"},  {13, "118800 118833 118866 118899 1188CC 1188FF"},
        {20, "888800 888888 888888 888888 8888CC 8888FF"},  {22, "330000 330033 330066 330099 3300CC 3300FF"},
        {30, "338800 338833 338888 338899 3388CC 3388FF"},  {52, "FFFF00 FFFF33 FFFF66 FFFF99 FFFFCC FFFFFF"},
        {53, "FF1000 FF1033 FF1066 FF1010 FF10CC FF10FF"},  {62, "900090 901033 901066 901010 9010CC 9010FF"},
        {70, "908090 909033 909066 909090 9090CC 9090FF"},  {71, "f9f4dc f7e8aa f8df72 f8df70 fbda41 fed71a"},
        {72, "f7de98 f8d86a fcd337 fcd217 ffd111 f6dead"},  {156, "e2d849 bec936 5bae23 253d24 fffef8 f8f4ed"},
        {157, "fffef9 f7f4ed e4dfd7 dad4cb bbb5ac bbb5ac"},
    };
    for (const auto& l : listed)
        EXPECT_EQ(rows[static_cast<std::size_t>(l.row - 1)].join(' ').toStdString(), l.cells) << "row " << l.row;
    // The chart repeats itself here, so two equal rows are expected and must not be merged.
    EXPECT_EQ(rows[14], rows[29]); // rows 15 and 30 repeat
}

TEST(PaletteText, TextFormAndCase)
{
    const QStringList lines = PaletteText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 157);
    // A trailing CRLF would add a 158th, empty entry to the split.
    EXPECT_FALSE(PaletteText().endsWith(QStringLiteral("\r\n")));
    // Every line feed must be part of a CRLF pair; a bare '\n' would make this count differ.
    EXPECT_EQ(PaletteText().count(QLatin1Char('\n')), PaletteText().count(QStringLiteral("\r\n")));
    // Rows 1 to 70 are upper case with '&' only between cells; rows 71 on are lower case and end
    // with a trailing '&'.
    const QRegularExpression upper(QStringLiteral("^[0-9A-F]{6}(&[0-9A-F]{6}){5}$"));
    const QRegularExpression lower(QStringLiteral("^([0-9a-f]{6}&){6}$"));
    for (int n = 1; n <= 157; ++n) {
        const QString& line = lines[n - 1];
        EXPECT_TRUE((n <= 70 ? upper : lower).match(line).hasMatch()) << n << " " << line.toStdString();
    }
}

TEST(PaletteText, ParseColourHexInEitherCase)
{
    // The hex pairs are read as red, green, blue and packed with red in the low byte, so "0000FF"
    // gives 0xFF0000.
    EXPECT_EQ(ParseColourHex(QStringLiteral("0000FF")), 0xFF0000);
    EXPECT_EQ(ParseColourHex(QStringLiteral("0000ff")), 0xFF0000);
    EXPECT_EQ(ParseColourHex(QStringLiteral("FF0000")), 0x0000FF);
    EXPECT_EQ(ParseColourHex(QStringLiteral("0a0B0c")), 0x0C0B0A);
    EXPECT_EQ(ParseColourHex(QStringLiteral("fffef9")), 0xF9FEFF);
    // A pair that is not two hex digits counts as 0; the others still count.
    EXPECT_EQ(ParseColourHex(QStringLiteral("GG00FF")), 0xFF0000);
    // "1x" is not hex and counts as 0, "34" lands in the middle byte and "FF" in the top byte.
    EXPECT_EQ(ParseColourHex(QStringLiteral("1x34FF")), 0xFF3400);
    // The last pair is the single digit "5", so blue is 0 and only "12" and "34" count.
    EXPECT_EQ(ParseColourHex(QStringLiteral("12345")), 0x003412);
    EXPECT_EQ(ParseColourHex(QString()), 0);
}

TEST(PaletteText, RowsSplitAtAmpersandsAndSkipOddLines)
{
    const std::vector<QStringList> rows =
        PaletteRows(QStringLiteral("a&b&c&d&e&f\r\n1&2&3&4&5&6&\r\nshort&row\r\n1&2&3&4&5&6&7"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], QStringList({"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(rows[1], QStringList({"1", "2", "3", "4", "5", "6"})); // the last "&" adds no seventh cell
}
