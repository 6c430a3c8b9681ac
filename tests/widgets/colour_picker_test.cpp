/*
 * Tests ColourPicker against a ScriptedPlatform, which counts the colour choosers shown and
 * answers them from a queue, so no real dialog opens. setColour must stay silent, and a click must
 * open the chooser and emit colourChosen only for a new colour. The colour's alpha must survive.
 * The painted swatch must show translucency over a checkerboard and mark a bound name. Each test
 * gets a fresh platform, parent and picker from the fixture.
 */
#include "desktop/scripted_platform.h"
#include "widgets/colour_picker.h"

#include <QImage>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

class ColourPickerTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    QWidget parent;
    // Declared after platform and parent, so both exist when the picker is built and are destroyed
    // only after it.
    ColourPicker picker{platform, &parent};
};

TEST_F(ColourPickerTest, ProgramChangesAreSilent)
{
    QSignalSpy changes(&picker, &ColourPicker::colourChosen);
    picker.setColour(0x123456);
    EXPECT_EQ(picker.colour(), 0x123456);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(platform.colourChoosersShown, 0);
}

TEST_F(ColourPickerTest, KeepsTheColoursAlpha)
{
    picker.setColour(WithColourAlpha(0xFFFFFF, 0x40));
    EXPECT_EQ(ColourAlpha(picker.colour()), 0x40);
    EXPECT_EQ(OpaqueColour(picker.colour()), 0xFFFFFF);
}

TEST_F(ColourPickerTest, AClickOpensTheChooserAndSignalsTheUsersColour)
{
    QSignalSpy changes(&picker, &ColourPicker::colourChosen);
    // The queued answer is what the chooser returns on the next click.
    platform.colourAnswers.push_back(0x0000FF);
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(platform.colourChoosersShown, 1);
    EXPECT_EQ(picker.colour(), 0x0000FF);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<ColourValue>(), 0x0000FF);
}

TEST_F(ColourPickerTest, CancelOrTheSameColourChangesNothing)
{
    picker.setColour(0x00FF00);
    QSignalSpy changes(&picker, &ColourPicker::colourChosen);
    // std::nullopt acts as a cancelled chooser; the second answer equals the current colour, so
    // neither click counts as a choice.
    platform.colourAnswers.push_back(std::nullopt);
    platform.colourAnswers.push_back(0x00FF00);
    QTest::mouseClick(&picker, Qt::LeftButton);
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(platform.colourChoosersShown, 2);
    EXPECT_EQ(picker.colour(), 0x00FF00);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ColourPickerTest, ADisabledPickerOpensNothing)
{
    picker.setEnabled(false);
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_EQ(platform.colourChoosersShown, 0);
}

// The swatch as painted: its colours, sampled inside its edge.
static QSet<QRgb> SwatchColours(ColourPicker& picker)
{
    // A fixed size keeps the sampled window, x 14 to 35 and y 9 to 15, inside the swatch rather
    // than on its edge.
    picker.resize(58, 24);
    const QImage shown = picker.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 9; y < 16; ++y)
        for (int x = 14; x < 36; ++x)
            colours.insert(shown.pixel(x, y) & 0xFFFFFF);
    return colours;
}

TEST_F(ColourPickerTest, ATranslucentColourShowsOverACheckerboard)
{
    picker.setColour(ColourFromRgb(0xFF, 0, 0));
    EXPECT_EQ(SwatchColours(picker), QSet<QRgb>{0xFF0000});
    // Fully transparent: only the checkerboard's two greys show.
    picker.setColour(WithColourAlpha(ColourFromRgb(0xFF, 0, 0), 0));
    EXPECT_EQ(SwatchColours(picker), (QSet<QRgb>{0xFFFFFF, 0xCCCCCC}));
    // Half: two reds, each over one of the cells.
    picker.setColour(WithColourAlpha(ColourFromRgb(0xFF, 0, 0), 0x80));
    // Half-transparent red blends differently over each of the two grey cells, giving exactly two
    // colours.
    EXPECT_EQ(SwatchColours(picker).size(), 2);
}

TEST_F(ColourPickerTest, ABoundNameIsMarkedAndNamedInTheTooltip)
{
    picker.setToolTip(QStringLiteral("首色"));
    picker.resize(58, 24);
    const QImage plain = picker.grab().toImage();
    picker.setBoundName(QStringLiteral("brand"));
    // The tooltip keeps its own text and adds the binding on a new line as @color/ followed by the
    // name.
    EXPECT_EQ(picker.toolTip(), QStringLiteral("首色\n@color/brand"));
    EXPECT_NE(picker.grab().toImage(), plain);
    picker.setBoundName(QString());
    EXPECT_EQ(picker.toolTip(), QStringLiteral("首色"));
    // Clearing the name must bring back the plain painting exactly, not just a similar one.
    EXPECT_EQ(picker.grab().toImage(), plain);
}
