/*
 * Tests the project-file format for the three design kinds (background, click, ripple).
 * WriteProject stores a design in a ProfileFile, ReadProjectKind and the per-kind Read*Project
 * functions read it back, and ProjectNumber parses the stored numbers. Round trips pass through
 * toBytes and fromBytes, so the serialized text is exercised and not only the in-memory entries.
 * Golden .ini files under TINTERRA_GOLDEN_DIR/projects pin how window-saved and malformed files
 * read, and that rewriting a window-saved file gives its exact bytes. Other tests fix each kind's
 * entry names and write order, and check that a rejected design leaves the file untouched.
 */
#include "core/profile_file.h"
#include "design/project_format.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Appends ".ini" to the name inside the golden projects directory; for example "ripple_r20" gives
// <golden dir>/projects/ripple_r20.ini.
QString GoldenProject(const char* name)
{
    return QDir(QStringLiteral(TINTERRA_GOLDEN_DIR "/projects")).filePath(QString::fromUtf8(name) + ".ini");
}

// Failures are non-fatal: a failed load is recorded with the file's name and an empty ProfileFile
// is returned, so the caller still runs and compares default reads.
ProfileFile LoadGolden(const char* name)
{
    const std::optional<ProfileFile> file = ProfileFile::load(GoldenProject(name));
    // The file's existence is checked apart from load's result, so an absent golden fails whatever
    // load returns for a missing path.
    EXPECT_TRUE(file && QFile::exists(GoldenProject(name))) << name;
    return file.value_or(ProfileFile());
}

// A colour from a seed, spread over all 24 bits; 0 and 0xFFFFFF included.
ColourValue SeedColour(int seed, int salt)
{
    // Every seventh seed (0, 7, 14, ...) gives an extreme: odd salts give white 0xFFFFFF and even
    // salts black 0. For seed 0, startColour (salt 1) is 0xFFFFFF and centreColour (salt 2) is 0.
    if (seed % 7 == 0)
        return salt % 2 ? 0xFFFFFF : 0;
    // Other seeds mix seed and salt and mask the result to 24 bits. For seed 1, salt 1: 0x9E3779*2
    // + 0x7F4A7 = 0x1446399, masked to 0x446399. For seeds below 44 the product stays within int.
    return ColourValue((0x9E3779 * (seed + 1) + 0x7F4A7 * salt) & 0xFFFFFF);
}

// Designs that between them take every list choice and option.
BackgroundDesign SeedBackground(int seed)
{
    // Each list is indexed by the seed modulo its length, so consecutive seeds cycle through every
    // radius, corner set and direction independently.
    BackgroundDesign d;
    d.radiusDp = RadiusChoicesDp[static_cast<std::size_t>(seed) % RadiusChoicesDp.size()];
    // A non-negative seed keeps the index in 0..CornerSetCount-1, the range the optional's
    // dereference relies on; the same holds for the direction index.
    d.corners = *CornerSetFromIndex(seed % CornerSetCount);
    d.direction = *DirectionFromIndex(seed % DirectionCount);
    // Bits 0, 1 and 2 of the seed drive border, shadow and centre, so any eight consecutive seeds
    // cover all eight on/off mixes.
    d.border = seed & 1;
    d.shadow = seed & 2;
    d.centre = seed & 4;
    d.startColour = SeedColour(seed, 1);
    d.centreColour = SeedColour(seed, 2);
    d.endColour = SeedColour(seed, 3);
    d.borderColour = SeedColour(seed, 4);
    d.shadowColour = SeedColour(seed, 5);
    return d;
}

// Seeds a click design. The stride of 3 on the radius and the offsets on corners and direction
// pick other list positions than SeedBackground does for the same seed.
ClickDesign SeedClick(int seed)
{
    ClickDesign d;
    d.radiusDp = RadiusChoicesDp[static_cast<std::size_t>(seed * 3) % RadiusChoicesDp.size()];
    d.corners = *CornerSetFromIndex((seed + 4) % CornerSetCount);
    d.direction = *DirectionFromIndex((seed + 1) % DirectionCount);
    d.border = seed & 1;
    // Salts 1 to 8 give each of the four normal and four pressed colours its own value; on seeds
    // divisible by 7 these alternate between white and black.
    d.normal = {SeedColour(seed, 1), SeedColour(seed, 2), SeedColour(seed, 3), SeedColour(seed, 4)};
    d.pressed = {SeedColour(seed, 5), SeedColour(seed, 6), SeedColour(seed, 7), SeedColour(seed, 8)};
    return d;
}

// Seeds a ripple design; the stride of 5 walks the radius list in yet another order.
RippleDesign SeedRipple(int seed)
{
    RippleDesign d;
    d.radiusDp = RadiusChoicesDp[static_cast<std::size_t>(seed * 5) % RadiusChoicesDp.size()];
    d.backgroundColour = SeedColour(seed, 1);
    d.rippleColour = SeedColour(seed, 2);
    return d;
}

// The design written into a project file's bytes and read back from them.
template <typename Design> Design ThroughFile(const Design& design, Design (*read)(const ProfileFile&))
{
    // Writing into a fresh file must succeed. The read then goes through toBytes and fromBytes, so
    // any loss in the text form shows up as a mismatch.
    ProfileFile file;
    EXPECT_TRUE(WriteProject(file, design));
    return read(ProfileFile::fromBytes(file.toBytes()));
}

} // namespace

TEST(ProjectFormat, DesignThroughAProjectFileComesBackTheSame)
{
    // Seeds enough for every radius, corner set, direction and option mix.
    for (int seed = 0; seed < 44; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The expected design is built again from the seed, so the comparison relies on the Seed
        // helpers being deterministic.
        EXPECT_EQ(ThroughFile(SeedBackground(seed), ReadBackgroundProject), SeedBackground(seed));
        EXPECT_EQ(ThroughFile(SeedClick(seed), ReadClickProject), SeedClick(seed));
        EXPECT_EQ(ThroughFile(SeedRipple(seed), ReadRippleProject), SeedRipple(seed));
    }
    // Default-constructed designs must survive as well, whatever defaults the design types hold.
    EXPECT_EQ(ThroughFile(BackgroundDesign(), ReadBackgroundProject), BackgroundDesign());
    EXPECT_EQ(ThroughFile(ClickDesign(), ReadClickProject), ClickDesign());
    EXPECT_EQ(ThroughFile(RippleDesign(), ReadRippleProject), RippleDesign());
}

TEST(ProjectFormat, EachKindIsStoredUnderItsNumber)
{
    // Each row pairs a writer of one design type with the number it must store as entry "1" of
    // section "类型".
    const struct {
        bool (*write)(ProfileFile&);
        long long kind;
    } cases[] = {
        {[](ProfileFile& f) { return WriteProject(f, BackgroundDesign()); }, 0},
        {[](ProfileFile& f) { return WriteProject(f, ClickDesign()); }, 1},
        {[](ProfileFile& f) { return WriteProject(f, RippleDesign()); }, 2},
    };
    for (const auto& c : cases) {
        ProfileFile file;
        ASSERT_TRUE(c.write(file));
        // The raw stored text is checked as well as the parsed kind, so the kind must be written
        // as a plain decimal such as "2".
        EXPECT_EQ(file.read(QStringLiteral("类型"), QStringLiteral("1"), QString()), QString::number(c.kind));
        EXPECT_EQ(ReadProjectKind(file), c.kind);
    }
}

TEST(ProjectFormat, ProjectsSavedByTheWindowOpenToTheirDesigns)
{
    // Field values as held by the golden saved by the window; the comparison uses the design
    // type's equality over every field.
    const BackgroundDesign background{.radiusDp = 45,
                                      .corners = CornerSet::TopRightBottomRight,
                                      .direction = Direction::TopToBottom,
                                      .border = true,
                                      .shadow = false,
                                      .centre = true,
                                      .startColour = 721559,
                                      .centreColour = 9704434,
                                      .endColour = 1909837,
                                      .borderColour = 10892712,
                                      .shadowColour = 3098115};
    EXPECT_EQ(ReadBackgroundProject(LoadGolden("bg_c3_border_centre")), background);

    const ClickDesign click{.radiusDp = 40,
                            .corners = CornerSet::TopRight,
                            .direction = Direction::LeftToRight,
                            .border = true,
                            .normal = {13554168, 9560659, 5567406, 6305562},
                            .pressed = {1508361, 14292324, 10299071, 2312309}};
    EXPECT_EQ(ReadClickProject(LoadGolden("click_c7_border")), click);

    const RippleDesign ripple{.radiusDp = 20, .backgroundColour = 6915815, .rippleColour = 1611586};
    EXPECT_EQ(ReadRippleProject(LoadGolden("ripple_r20")), ripple);
}

TEST(ProjectFormat, ValuesNoWindowSavesReadAsOpeningAlwaysTookThem)
{
    // Positions outside their list read as its first choice; numbers are cut
    // at the first character that is no digit and saturate; colours keep
    // their low 24 bits; an option is on only for exactly "1" (blanks around
    // a value never count); names match without regard to ASCII case.
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_indices")), 0);
    // Out-of-list positions here read as radius 0, CornerSet::All and Direction::LeftToRight, the
    // first choices named in the comment above.
    EXPECT_EQ(ReadBackgroundProject(LoadGolden("bad_indices")), (BackgroundDesign{.radiusDp = 0,
                                                                                  .corners = CornerSet::All,
                                                                                  .direction = Direction::LeftToRight,
                                                                                  .border = true,
                                                                                  .shadow = false,
                                                                                  .centre = true,
                                                                                  .startColour = 255,
                                                                                  .centreColour = 65280,
                                                                                  .endColour = 16711680,
                                                                                  .borderColour = 8421504,
                                                                                  .shadowColour = 12632256}));
    // A saturated number keeps only its low 24 bits: 9223372036854775807 is 0x7FFFFFFFFFFFFFFF,
    // and its low 24 bits give 0xFFFFFF.
    EXPECT_EQ(ReadBackgroundProject(LoadGolden("bad_numbers")),
              (BackgroundDesign{.radiusDp = 20,
                                .corners = CornerSet::TopRightBottomRight,
                                .direction = Direction::TopToBottom,
                                .border = false,
                                .shadow = true,
                                .centre = true,
                                .startColour = 0xFFFFFF,
                                .centreColour = 0xFFFFFF,
                                .endColour = 0x0000FF,
                                .borderColour = 0xFF0000,
                                .shadowColour = 12}));
    // The kind still reads as 1 (click) even though the file's other click entries are malformed.
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_click")), 1);
    EXPECT_EQ(ReadClickProject(LoadGolden("bad_click")), (ClickDesign{.radiusDp = 0,
                                                                      .corners = CornerSet::All,
                                                                      .direction = Direction::LeftToRight,
                                                                      .border = false,
                                                                      .normal = {0x0000FF, 0xFFFFFE, 0, 0},
                                                                      .pressed = {65280, 0, 1, 0}}));
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_ripple")), 2);
    // A malformed ripple file still yields kind 2 and a ripple design whose colours are clamped
    // into 0..0xFFFFFF.
    EXPECT_EQ(ReadRippleProject(LoadGolden("bad_ripple")),
              (RippleDesign{.radiusDp = 50, .backgroundColour = 0, .rippleColour = 0xFFFFFF}));
    // Without a kind entry a file is a background; missing entries are the
    // first choice, off and black.
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_missing_kind")), 0);
    // Only radius, border and start colour are present in this background; every other field takes
    // its first choice, off or black.
    EXPECT_EQ(ReadBackgroundProject(LoadGolden("bad_missing_kind")),
              (BackgroundDesign{.radiusDp = 35,
                                .corners = CornerSet::All,
                                .direction = Direction::LeftToRight,
                                .border = true,
                                .shadow = false,
                                .centre = false,
                                .startColour = 0xFF0000,
                                .centreColour = 0,
                                .endColour = 0,
                                .borderColour = 0,
                                .shadowColour = 0}));
    // A file holding nothing but the kind 1 entry reads as a click design made entirely of first
    // choices, off and black.
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_kind_only")), 1);
    EXPECT_EQ(ReadClickProject(LoadGolden("bad_kind_only")), (ClickDesign{.radiusDp = 0,
                                                                          .corners = CornerSet::All,
                                                                          .direction = Direction::LeftToRight,
                                                                          .border = false,
                                                                          .normal = {0, 0, 0, 0},
                                                                          .pressed = {0, 0, 0, 0}}));
    EXPECT_EQ(ReadProjectKind(LoadGolden("bad_case_and_blanks")), 0);
    // Names that differ only in ASCII case still match, while a value with blanks around it falls
    // back to its default.
    EXPECT_EQ(ReadBackgroundProject(LoadGolden("bad_case_and_blanks")),
              (BackgroundDesign{.radiusDp = 30,
                                .corners = CornerSet::TopLeftBottomLeft,
                                .direction = Direction::BottomToTop,
                                .border = false,
                                .shadow = false,
                                .centre = true,
                                .startColour = 255,
                                .centreColour = 0,
                                .endColour = 0xFFFF,
                                .borderColour = 0,
                                .shadowColour = 0}));
}

TEST(ProjectFormat, WritingTheOpenedDesignGivesTheWindowsBytes)
{
    // Only window-saved goldens (bg_, click_ and ripple_ prefixes) are listed. The bad_ files are
    // left out, because their malformed values read as other values and could not be written back
    // as the same bytes.
    const QStringList saved =
        QDir(QStringLiteral(TINTERRA_GOLDEN_DIR "/projects"))
            .entryList({QStringLiteral("bg_*.ini"), QStringLiteral("click_*.ini"), QStringLiteral("ripple_*.ini")},
                       QDir::Files, QDir::Name);
    // Without this check, an empty directory listing would let the loop pass vacuously.
    ASSERT_FALSE(saved.isEmpty());
    for (const QString& name : saved) {
        SCOPED_TRACE(name.toStdString());
        QFile original(QDir(QStringLiteral(TINTERRA_GOLDEN_DIR "/projects")).filePath(name));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        const ProfileFile opened = ProfileFile::fromBytes(bytes);
        ProfileFile written;
        // Dereferencing the optional assumes every listed golden stores a kind that
        // DesignKindFromNumber accepts.
        switch (*DesignKindFromNumber(ReadProjectKind(opened))) {
        case DesignKind::Background:
            ASSERT_TRUE(WriteProject(written, ReadBackgroundProject(opened)));
            break;
        case DesignKind::Click:
            ASSERT_TRUE(WriteProject(written, ReadClickProject(opened)));
            break;
        case DesignKind::Ripple:
            ASSERT_TRUE(WriteProject(written, ReadRippleProject(opened)));
            break;
        }
        // Byte equality means WriteProject reproduces the window's entry order, number text and
        // line endings exactly.
        EXPECT_EQ(written.toBytes(), bytes);
    }
}

TEST(ProjectFormat, WritingIntoAFileReplacesItsEntriesAndKeepsTheRest)
{
    // The file starts with hand-written content that is not a design entry, plus malformed click
    // entries that the write must replace.
    ProfileFile file = LoadGolden("bad_click");
    const ClickDesign design = SeedClick(5);
    ASSERT_TRUE(WriteProject(file, design));
    EXPECT_EQ(ReadProjectKind(file), 1);
    EXPECT_EQ(ReadClickProject(file), design);
    const QByteArray bytes = file.toBytes();
    // The leading comment line and its CRLF ending survive the rewrite.
    EXPECT_TRUE(bytes.startsWith("; saved by hand\r\n")) << bytes.toStdString();
    // Entry "3" of section "角度" is not among any kind's project entries, so the write must leave
    // its value untouched.
    EXPECT_EQ(file.read(QStringLiteral("角度"), QStringLiteral("3"), QString()), QStringLiteral("7"));
    EXPECT_EQ(file.read(QStringLiteral("其他"), QStringLiteral("键"), QString()), QStringLiteral("值"));
    // The entries the file lacked are added to their sections, not repeated.
    EXPECT_EQ(bytes.count("[xml_3]"), 1);
}

TEST(ProjectFormat, AChoiceNoListOffersIsNotWritten)
{
    // Each design differs from a default one in a single value that no list offers: radius 7,
    // corner set 10, radius -1 and direction -1.
    BackgroundDesign radius;
    radius.radiusDp = 7;
    ClickDesign corners;
    corners.corners = CornerSet(10);
    RippleDesign ripple;
    ripple.radiusDp = -1;
    BackgroundDesign direction;
    direction.direction = Direction(-1);
    // The target already holds entries, so comparing its bytes afterwards shows that a rejected
    // write adds and changes nothing.
    ProfileFile file = LoadGolden("bad_kind_only");
    const QByteArray before = file.toBytes();
    // Each of the four writes must return false; the bytes are compared once after all of them.
    EXPECT_FALSE(WriteProject(file, radius));
    EXPECT_FALSE(WriteProject(file, corners));
    EXPECT_FALSE(WriteProject(file, ripple));
    EXPECT_FALSE(WriteProject(file, direction));
    EXPECT_EQ(file.toBytes(), before);
}

TEST(ProjectFormat, EntriesOfEachKindInWriteOrder)
{
    // Converts UTF-8 section/key pairs into ProjectEntryName values, keeping their order.
    const auto names = [](std::initializer_list<std::pair<const char*, const char*>> list) {
        std::vector<ProjectEntryName> result;
        for (const auto& [section, key] : list)
            result.push_back({QString::fromUtf8(section), QString::fromUtf8(key)});
        return result;
    };
    // Each colour's alpha, name and night value, keyed by the colour's entry, one section each.
    const auto withColourOptions = [](std::vector<ProjectEntryName> entries,
                                      std::initializer_list<const char*> colours) {
        // Sections are the outer loop. Every colour's alpha comes first, then every colour's name,
        // night value and night alpha; for kind 2 this appends eight entries starting
        // 颜色透明度/xml_1.1, 颜色透明度/xml_1.2, 颜色名/xml_1.1.
        for (const char* section : {"颜色透明度", "颜色名", "夜间颜色", "夜间透明度"})
            for (const char* colour : colours)
                entries.push_back({QString::fromUtf8(section), QString::fromUtf8(colour)});
        return entries;
    };
    // For a background, 20 plain entries come first and then 4 × 5 colour options, 40 entries in
    // all.
    EXPECT_EQ(ProjectEntries(0),
              withColourOptions(
                  names({{"角度", "1"},  {"角度", "2"},     {"渐变角度", "1"}, {"边框", "1"},     {"阴影", "1"},
                         {"中色", "1"},  {"xml_1", "1"},    {"xml_2", "1"},    {"xml_3", "1"},    {"xml_4", "1"},
                         {"xml_5", "1"}, {"渐变类型", "1"}, {"渐变半径", "1"}, {"圆角", "1"},     {"圆角", "2"},
                         {"圆角", "3"},  {"圆角", "4"},     {"边框样式", "1"}, {"边框样式", "2"}, {"边框样式", "3"}}),
                  {"xml_1.1", "xml_2.1", "xml_3.1", "xml_4.1", "xml_5.1"}));
    // For a click, 19 plain entries are followed by 4 × 8 colour options, 51 in all.
    EXPECT_EQ(ProjectEntries(1), withColourOptions(names({{"角度", "1"},
                                                          {"角度", "2"},
                                                          {"渐变角度", "1"},
                                                          {"边框", "1"},
                                                          {"xml_1", "1"},
                                                          {"xml_1", "2"},
                                                          {"xml_1", "3"},
                                                          {"xml_2", "1"},
                                                          {"xml_2", "2"},
                                                          {"xml_2", "3"},
                                                          {"xml_3", "1"},
                                                          {"xml_3", "2"},
                                                          {"圆角", "1"},
                                                          {"圆角", "2"},
                                                          {"圆角", "3"},
                                                          {"圆角", "4"},
                                                          {"边框样式", "1"},
                                                          {"边框样式", "2"},
                                                          {"边框样式", "3"}}),
                                                   {"xml_1.1", "xml_1.2", "xml_1.3", "xml_2.1", "xml_2.2", "xml_2.3",
                                                    "xml_3.1", "xml_3.2"}));
    // For a ripple, 3 plain entries are followed by 4 × 2 colour options, 11 in all.
    EXPECT_EQ(ProjectEntries(2),
              withColourOptions(names({{"角度", "1"}, {"xml_1", "1"}, {"xml_1", "2"}}), {"xml_1.1", "xml_1.2"}));
    // Kinds outside 0..2 have no entries in either list.
    for (long long kind : {-1LL, 3LL, 7LL}) {
        EXPECT_TRUE(ProjectEntries(kind).empty()) << kind;
        EXPECT_TRUE(ClassicProjectEntries(kind).empty()) << kind;
    }
    // Every save writes the classic entries; they lead the list.
    const std::size_t classicCounts[] = {11, 12, 3};
    for (long long kind : {0LL, 1LL, 2LL}) {
        const std::vector<ProjectEntryName> all = ProjectEntries(kind);
        const std::vector<ProjectEntryName> classic = ClassicProjectEntries(kind);
        // The size is asserted first because std::equal reads classic.size() elements from
        // all.begin(), and a longer classic list would read past the end of all.
        ASSERT_EQ(classic.size(), classicCounts[kind]) << kind;
        EXPECT_TRUE(std::equal(classic.begin(), classic.end(), all.begin())) << kind;
    }
}

TEST(ProjectFormat, KindNumberAsStored)
{
    const struct {
        const char* text;
        long long kind;
    } cases[] = {{"0", 0}, {"2", 2}, {"1.9", 1}, {"7", 7}, {"-3", -3}, {"", 0}, {"x", 0}};
    for (const auto& c : cases) {
        ProfileFile file;
        // Only the kind entry is written, so nothing else in the file can affect the parse.
        ASSERT_TRUE(file.write(QStringLiteral("类型"), QStringLiteral("1"), QString::fromUtf8(c.text)));
        EXPECT_EQ(ReadProjectKind(file), c.kind) << c.text;
    }
    // A file with no entries at all reads as kind 0.
    EXPECT_EQ(ReadProjectKind(ProfileFile()), 0);
}

TEST(ProjectNumber, DecimalTextTruncatedTowardZero)
{
    const struct {
        const char* text;
        long long value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"42", 42},
        {" 7 ", 7},
        {"-3", -3},
        {"+5", 5},
        {"2.9", 2},
        {"-2.9", -2},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {".5", 0},
        {"99999999999999999999", 9223372036854775807LL},
        {"-99999999999999999999", -9223372036854775807LL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProjectNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}
