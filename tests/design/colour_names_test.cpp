// Colours bound to colour resource names: one value per name, night values,
// and how a design with names and alpha exports and saves.
#include "core/profile_file.h"
#include "design/colour_names.h"
#include "design/design_document.h"
#include "design/drawable_document.h"
#include "design/edit_description.h"
#include "design/project_format.h"

#include <QStringDecoder>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Background slots: start, centre, end, border, shadow.
enum { Start, Centre, End, Border, Shadow };

AnyDesign Bound(AnyDesign design, int slot, const char* name)
{
    return WithColourBound(std::move(design), slot, S(name));
}

const ColourValue Red = ColourFromRgb(0xFF, 0, 0);
const ColourValue Blue = ColourFromRgb(0, 0, 0xFF);
const ColourValue HalfGreen = WithColourAlpha(ColourFromRgb(0, 0x80, 0), 0x80);

} // namespace

TEST(ColourNames, ColoursBoundToOneNameHoldOneValue)
{
    AnyDesign d = BackgroundDesign{};
    d = WithSlotColour(d, Start, Red);
    d = Bound(d, Start, "brand");
    // Binding a second colour to the name brings the name's value.
    d = Bound(d, Border, "brand");
    EXPECT_EQ(SlotColour(d, Border), Red);
    // Setting either sets both; an unbound colour is left alone.
    d = WithSlotColour(d, Border, HalfGreen);
    EXPECT_EQ(SlotColour(d, Start), HalfGreen);
    EXPECT_EQ(SlotColour(d, End), std::get<BackgroundDesign>(DefaultDesign(DesignKind::Background)).endColour);
    // A page hands over every control; the one colour it changed wins for the name.
    AnyDesign edited = d;
    std::get<BackgroundDesign>(edited).startColour = Blue;
    edited = WithNamedColoursAlike(d, edited);
    EXPECT_EQ(SlotColour(edited, Border), Blue);
    // Unbinding one keeps the other bound and both values.
    const AnyDesign unbound = WithSlotUnbound(edited, Start);
    EXPECT_EQ(SlotName(unbound, Start), QString());
    EXPECT_EQ(SlotName(unbound, Border), S("brand"));
    EXPECT_EQ(SlotColour(unbound, Start), Blue);
}

TEST(ColourNames, RenameNightAndResources)
{
    AnyDesign d = ClickDesign{};
    d = Bound(d, 0, "surface");
    d = Bound(d, 3, "surface_pressed");
    d = Bound(d, 1, "surface");
    d = WithNightColour(d, S("surface"), Red);
    // A night value equal to the day value is no night value.
    d = WithNightColour(d, S("surface_pressed"), SlotColour(d, 3));
    EXPECT_EQ(ColourResourcesOf(d),
              (std::vector<ColourResource>{{S("surface"), SlotColour(d, 0), Red},
                                           {S("surface_pressed"), SlotColour(d, 3), std::nullopt}}));
    const AnyDesign night = NightDesign(d);
    EXPECT_EQ(SlotColour(night, 0), Red);
    EXPECT_EQ(SlotColour(night, 1), Red);
    EXPECT_EQ(SlotColour(night, 3), SlotColour(d, 3));
    EXPECT_EQ(SlotColour(night, 2), SlotColour(d, 2));

    // Renaming to a free name keeps the values; to a taken one merges into it.
    const AnyDesign renamed = WithNameRenamed(d, S("surface"), S("card"));
    EXPECT_EQ(SlotName(renamed, 1), S("card"));
    EXPECT_EQ(NamesOf(renamed).at(0).night, Red);
    const AnyDesign merged = WithNameRenamed(d, S("surface"), S("surface_pressed"));
    EXPECT_EQ(ColourResourcesOf(merged).size(), 1u);
    EXPECT_EQ(SlotColour(merged, 0), SlotColour(d, 3));
    EXPECT_EQ(WithNameUnbound(d, S("surface")), WithSlotUnbound(WithSlotUnbound(d, 0), 1));
}

TEST(ColourNames, ValidNamesAreResourceNamesThatAreNotJavaWords)
{
    for (const char* good : {"primary", "brand_2", "a"})
        EXPECT_TRUE(IsColourName(S(good))) << good;
    for (const char* bad : {"", "Primary", "2nd", "_x", "bad-name", "class", "new", "颜色"})
        EXPECT_FALSE(IsColourName(S(bad))) << bad;
}

TEST(ColourNames, TheDocumentKeepsNamedColoursAlike)
{
    DesignDocument document;
    AnyDesign d = Bound(Bound(BackgroundDesign{}, Start, "brand"), End, "brand");
    document.edit(d);
    BackgroundDesign edited = document.get<BackgroundDesign>();
    edited.endColour = Blue;
    document.edit(edited);
    EXPECT_EQ(document.get<BackgroundDesign>().startColour, Blue);
    document.history(DesignKind::Background)->undo();
    EXPECT_EQ(document.get<BackgroundDesign>().startColour, SlotColour(d, Start));
}

TEST(ColourNamesExport, BoundColoursAreReferencesAndTranslucentOnesCarryAlpha)
{
    AnyDesign d = BackgroundDesign{};
    d = WithSlotColour(d, Start, HalfGreen);
    d = Bound(d, End, "brand_end");
    d = WithSlotColour(d, Border, Red);
    std::get<BackgroundDesign>(d).border = true;
    const QString document = BackgroundDocument(std::get<BackgroundDesign>(d));
    EXPECT_TRUE(document.contains(S("android:startColor=\"#80008000\""))) << document.toStdString();
    EXPECT_TRUE(document.contains(S("android:endColor=\"@color/brand_end\""))) << document.toStdString();
    EXPECT_TRUE(document.contains(S("android:color=\"#FF0000\""))) << document.toStdString();

    AnyDesign ripple = RippleDesign{};
    ripple = Bound(ripple, 0, "ripple");
    ripple = Bound(ripple, 1, "surface");
    const RippleDocuments pair = RippleDocumentsFor(std::get<RippleDesign>(ripple), S("btn"));
    EXPECT_TRUE(pair.ripple.contains(S("android:color=\"@color/ripple\""))) << pair.ripple.toStdString();
    EXPECT_TRUE(pair.shape.contains(S("@color/surface"))) << pair.shape.toStdString();
    EXPECT_FALSE(pair.shape.contains(S("#"))) << pair.shape.toStdString();

    AnyDesign click = ClickDesign{};
    click = Bound(click, 7, "pressed_edge");
    std::get<ClickDesign>(click).border = true;
    EXPECT_TRUE(ClickDocument(std::get<ClickDesign>(click)).contains(S("@color/pressed_edge")));
}

TEST(ColourNamesProject, NamesNightAndAlphaRoundTripInTheirOwnSections)
{
    AnyDesign d = ClickDesign{};
    d = WithSlotColour(d, 0, HalfGreen);
    d = Bound(d, 0, "surface");
    d = Bound(d, 4, "surface");
    d = WithNightColour(d, S("surface"), WithColourAlpha(Blue, 0x20));
    d = Bound(d, 7, "edge");
    ProfileFile file;
    ASSERT_TRUE(WriteProject(file, d));
    const QByteArray bytes = file.toBytes();
    EXPECT_EQ(ReadProject(DesignKind::Click, ProfileFile::fromBytes(bytes)), d);

    // The classic entries stay as they were: the colour without its alpha.
    ProfileFile classic;
    ASSERT_TRUE(WriteProject(classic, ClickDesign{}));
    EXPECT_EQ(file.read(S("xml_1"), S("1"), QString()), QString::number(OpaqueColour(HalfGreen)));
    QStringDecoder gbk("GBK");
    const QString text = gbk.decode(bytes);
    for (const char* line :
         {"[颜色透明度]\r\nxml_1.1=128\r\nxml_2.2=128\r\n",
          "[颜色名]\r\nxml_1.1=surface\r\nxml_2.2=surface\r\nxml_3.2=edge\r\n",
          "[夜间颜色]\r\nxml_1.1=16711680\r\nxml_2.2=16711680\r\n", "[夜间透明度]\r\nxml_1.1=32\r\nxml_2.2=32\r\n"})
        EXPECT_TRUE(text.contains(S(line))) << line << "\n" << text.toStdString();

    // Going back to a plain design leaves no stale name, night value or alpha behind.
    ASSERT_TRUE(WriteProject(file, AnyDesign(ClickDesign{})));
    EXPECT_EQ(ReadProject(DesignKind::Click, ProfileFile::fromBytes(file.toBytes())), AnyDesign(ClickDesign{}));
}

TEST(ColourNamesProject, HandEditedEntriesAreReadSafely)
{
    const char* text = "[类型]\r\n1=0\r\n[xml_1]\r\n1=255\r\n[xml_3]\r\n1=65280\r\n"
                       "[颜色透明度]\r\nxml_1.1=300\r\nxml_3.1=abc\r\n"
                       "[颜色名]\r\nxml_1.1=brand\r\nxml_3.1=brand\r\nxml_2.1=Not-A-Name\r\nxml_9.1=stray\r\n"
                       "[夜间颜色]\r\nxml_1.1=255\r\nxml_4.1=16711680\r\n";
    QStringEncoder gbk("GBK");
    const BackgroundDesign d = ReadBackgroundProject(ProfileFile::fromBytes(gbk.encode(S(text))));
    // Alpha is clamped; both colours of "brand" take the first one's values;
    // an invalid name, an unknown entry and a night value of an unbound colour are ignored;
    // a night value equal to the day value is none.
    EXPECT_EQ(d.startColour, ColourFromRgb(0xFF, 0, 0));
    EXPECT_EQ(d.endColour, d.startColour);
    EXPECT_EQ(d.names, (ColourNames{{0, {S("brand"), std::nullopt}}, {2, {S("brand"), std::nullopt}}}));
}

TEST(ColourNamesProject, ANameTheFormatCannotHoldIsNotWritten)
{
    AnyDesign d = BackgroundDesign{};
    NamesOf(d)[0] = ColourName{S("Bad Name"), std::nullopt};
    EXPECT_FALSE(ProjectCanHold(d));
    EXPECT_FALSE(ProjectCanHold(WithColourBound(BackgroundDesign{}, 0, S("class"))));
    ProfileFile file;
    EXPECT_FALSE(WriteProject(file, d));
    EXPECT_TRUE(file.toBytes().isEmpty());
}

TEST(ColourNames, UndoStepsSayWhatChangedOfTheNames)
{
    const AnyDesign plain = BackgroundDesign{};
    const AnyDesign bound = Bound(plain, Start, "brand");
    const AnyDesign night = WithNightColour(bound, S("brand"), Red);
    EXPECT_EQ(DescribeEdit(plain, bound), S("渐变颜色一 颜色名 无 → brand"));
    EXPECT_EQ(DescribeEdit(bound, night), S("brand 夜间 同日间 → #FF0000"));
    EXPECT_EQ(DescribeEdit(bound, WithNameRenamed(bound, S("brand"), S("primary"))),
              S("渐变颜色一 颜色名 brand → primary"));
    EXPECT_EQ(DescribeEdit(plain, WithSlotColour(plain, Start, HalfGreen)), S("渐变颜色一 #00FF00 → #80008000"));
}
