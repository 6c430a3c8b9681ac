// The richer shape options in project files: their own sections, written only
// when a design uses them, read back clamped, with bad text as the classic value.
#include "core/profile_file.h"
#include "design/project_format.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

// Tests how project files store gradient type, gradient radius, custom corner radii and border
// style in their own ProfileFile sections. It checks which keys WriteProject emits for each design
// and that ReadBackgroundProject and ReadClickProject give the design back after a byte round
// trip. It also checks that the new sections follow the classic entries, how out-of-range or
// unreadable text is read, and that a design with numbers out of range is refused without writing
// anything. The helpers build "section/key" strings, so the keys found in a file can be compared
// as vectors with the keys a row expects.
const char* const OptionSections[] = {"渐变类型", "渐变半径", "圆角", "边框样式"};

QString S(const char* text)
{
    // Turns a UTF-8 literal, such as the section names, into a QString for the ProfileFile calls.
    return QString::fromUtf8(text);
}

template <typename Design> ProfileFile Written(const Design& design)
{
    ProfileFile file;
    // A refused write fails the test, but the file is still returned, so later checks report what
    // it holds.
    EXPECT_TRUE(WriteProject(file, design));
    return file;
}

// The sections of the list that the file holds, in the list's order.
std::vector<std::string> OptionSectionsIn(const ProfileFile& file)
{
    std::vector<std::string> found;
    for (const char* section : OptionSections)
        for (const char* key : {"1", "2", "3", "4"})
            if (file.read(S(section), S(key), S("\n")) != S("\n"))
                found.push_back(std::string(section) + "/" + key);
    return found;
}

std::vector<std::string> Keys(const char* section, int count)
{
    std::vector<std::string> keys;
    for (int k = 1; k <= count; ++k)
        keys.push_back(std::string(section) + "/" + std::to_string(k));
    return keys;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

TEST(ShapeOptionsProject, EachOptionRoundTripsInItsOwnSections)
{
    // The expected sections show that a section is written whenever its value differs from the
    // classic one, even if the design is not using it: a remembered radius under a linear
    // gradient, radii under another corner set, or a border style with the border off.
    const struct {
        const char* what;
        void (*change)(BackgroundDesign&);
        std::vector<std::string> sections;
    } background[] = {
        {"classic", [](BackgroundDesign&) {}, {}},
        {"radial", [](BackgroundDesign& d) { d.gradientType = GradientType::Radial; }, Keys("渐变类型", 1)},
        {"radial 120dp",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             // A radial gradient at the default radius writes only the type section, while 120dp
             // adds the radius section.
             d.gradientRadiusDp = 120;
         },
         Join({Keys("渐变类型", 1), Keys("渐变半径", 1)})},
        {"sweep", [](BackgroundDesign& d) { d.gradientType = GradientType::Sweep; }, Keys("渐变类型", 1)},
        {"remembered radius of a linear gradient", [](BackgroundDesign& d) { d.gradientRadiusDp = 10; },
         Keys("渐变半径", 1)},
        {"custom corners",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
         },
         Keys("圆角", 4)},
        {"custom set with square corners", [](BackgroundDesign& d) { d.corners = CornerSet::Custom; }, Keys("圆角", 4)},
        {"remembered radii under another set",
         [](BackgroundDesign& d) {
             d.corners = CornerSet::TopLeft;
             // Under TopLeft, the remembered radii still take all four corner keys, even though
             // only one radius is non-zero.
             d.customRadii = {0, 0, 500, 0};
         },
         Keys("圆角", 4)},
        {"dashed border",
         [](BackgroundDesign& d) {
             d.border = true;
             d.borderStyle = {3, 4, 2};
         },
         Keys("边框样式", 3)},
        {"wide border",
         [](BackgroundDesign& d) {
             // With border left off, width 20 still differs from the classic style, so all three
             // style keys are written.
             d.borderStyle = {20, 0, 0};
         },
         Keys("边框样式", 3)},
        {"diagonal", [](BackgroundDesign& d) { d.direction = Direction::BottomRightToTopLeft; }, {}},
        {"everything",
         [](BackgroundDesign& d) {
             d.gradientType = GradientType::Radial;
             d.gradientRadiusDp = 200;
             d.corners = CornerSet::Custom;
             d.customRadii = {500, 0, 1, 499};
             d.borderStyle = {1, 50, 50};
             d.direction = Direction::TopRightToBottomLeft;
             // The direction writes no new section, since diagonals are stored in the classic
             // angle entry, as the corner-set test reads it back.
             d.shadow = true;
         },
         Join({Keys("渐变类型", 1), Keys("渐变半径", 1), Keys("圆角", 4), Keys("边框样式", 3)})},
    };
    for (const auto& row : background) {
        SCOPED_TRACE(row.what);
        BackgroundDesign design;
        row.change(design);
        const ProfileFile file = Written(design);
        EXPECT_EQ(OptionSectionsIn(file), row.sections);
        // Reading from the bytes rather than the in-memory file checks the saved text itself,
        // including its encoding.
        EXPECT_EQ(ReadBackgroundProject(ProfileFile::fromBytes(file.toBytes())), design);
    }

    const struct {
        const char* what;
        void (*change)(ClickDesign&);
        std::vector<std::string> sections;
    } click[] = {
        {"classic", [](ClickDesign&) {}, {}},
        {"custom corners",
         [](ClickDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {8, 12, 16, 28};
         },
         Keys("圆角", 4)},
        {"dashed border",
         [](ClickDesign& d) {
             d.border = true;
             d.borderStyle = {2, 6, 3};
         },
         Keys("边框样式", 3)},
        {"both",
         [](ClickDesign& d) {
             d.corners = CornerSet::Custom;
             d.customRadii = {1, 1, 1, 1};
             // A width of 20 and a gap of 50 are both at their maximum and must still be written
             // and read back unchanged.
             d.borderStyle = {20, 0, 50};
             d.direction = Direction::TopLeftToBottomRight;
         },
         Join({Keys("圆角", 4), Keys("边框样式", 3)})},
    };
    for (const auto& row : click) {
        SCOPED_TRACE(row.what);
        ClickDesign design;
        row.change(design);
        const ProfileFile file = Written(design);
        EXPECT_EQ(OptionSectionsIn(file), row.sections);
        EXPECT_EQ(ReadClickProject(ProfileFile::fromBytes(file.toBytes())), design);
    }
}

TEST(ShapeOptionsProject, NewSectionsFollowTheClassicEntries)
{
    BackgroundDesign design;
    design.gradientType = GradientType::Sweep;
    // Sweep differs from the classic gradient type and width 2 differs from the classic width, so
    // two new sections are added.
    design.borderStyle = {2, 0, 0};
    const QByteArray bytes = Written(design).toBytes();
    const QByteArray classic = Written(BackgroundDesign()).toBytes();
    // The classic file is the start of this one; the new sections follow in their order.
    ASSERT_TRUE(bytes.startsWith(classic));
    // The file bytes are GBK, so the tail is decoded that way. The tail shows sweep stored as
    // index 2, and each key written as "n=value" with CRLF line ends.
    QStringDecoder gbk("GBK");
    const QString rest = gbk.decode(bytes.mid(classic.size()));
    EXPECT_EQ(rest, S("[渐变类型]\r\n1=2\r\n[边框样式]\r\n1=2\r\n2=0\r\n3=0\r\n"));
}

TEST(ShapeOptionsProject, ValuesAreReadClampedAndBadTextAsTheClassicValue)
{
    // Rows show the reading rules: type falls back to 0 outside 0–2, and radius is clamped to
    // 10–200 with 50 for no leading digits. Corners are clamped to 0–500 with 0 for bad text.
    // Width is clamped to 1–20 with 1 for bad text, and dash and gap are clamped to 0–50 with 0
    // for bad text. Leading digits are kept, so "12abc" is 12, "1e3" is 1 and "+9" is 9, while the
    // 20-digit overflow clamps to 200 rather than falling back to 50.
    const struct {
        const char* section;
        const char* key;
        const char* text;
        int expected; // the value read, as the entry stores it
    } cases[] = {
        {"渐变类型", "1", "1", 1},
        {"渐变类型", "1", "2", 2},
        {"渐变类型", "1", "3", 0},   // no such type: the list's first
        {"渐变类型", "1", "-1", 0},  // the same
        {"渐变类型", "1", "abc", 0}, // no number
        {"渐变类型", "1", "2.7", 2}, // cut at the point, as every index is
        {"渐变半径", "1", "75", 75},
        {"渐变半径", "1", "5", 10},
        {"渐变半径", "1", "-40", 10},
        {"渐变半径", "1", "201", 200},
        {"渐变半径", "1", "99999999999999999999", 200},
        {"渐变半径", "1", "33.9", 33},
        {"渐变半径", "1", "12abc", 12},
        {"渐变半径", "1", "abc", 50},
        {"渐变半径", "1", "", 50},
        {"渐变半径", "1", ".5", 50},
        {"渐变半径", "1", "-", 50},
        {"圆角", "1", "28", 28},
        {"圆角", "2", "501", 500},
        {"圆角", "3", "-1", 0},
        {"圆角", "4", "x", 0},
        {"边框样式", "1", "7", 7},
        {"边框样式", "1", "0", 1},
        {"边框样式", "1", "21", 20},
        {"边框样式", "1", "wide", 1},
        {"边框样式", "1", "", 1},
        {"边框样式", "2", "51", 50},
        {"边框样式", "2", "-3", 0},
        {"边框样式", "2", "dash", 0},
        {"边框样式", "3", "+9", 9},
        {"边框样式", "3", "1e3", 1},
    };
    // A generic lambda, so it serves both design types. Key "1" to "4" maps to index 0 to 3. Every
    // section other than corners is taken to be border style, since only these two sections reach
    // it.
    const auto valueOf = [](const char* section, const char* key, const auto& d) {
        const std::string s = section;
        const int k = std::atoi(key);
        if (s == "圆角") {
            const int radii[] = {d.customRadii.topLeft, d.customRadii.topRight, d.customRadii.bottomRight,
                                 d.customRadii.bottomLeft};
            return radii[k - 1];
        }
        const int style[] = {d.borderStyle.widthDp, d.borderStyle.dashWidthDp, d.borderStyle.dashGapDp};
        return style[k - 1];
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key << " = \"" << c.text << "\"");
        ProfileFile file;
        // One entry in an otherwise empty file, so every other field reads as its classic value.
        ASSERT_TRUE(file.write(S(c.section), S(c.key), S(c.text)));
        const BackgroundDesign background = ReadBackgroundProject(file);
        const std::string section = c.section;
        if (section == "渐变类型") {
            // The type is compared through GradientTypeIndex, so the expected column is the stored
            // index, not an enum value.
            EXPECT_EQ(GradientTypeIndex(background.gradientType), c.expected);
        } else if (section == "渐变半径") {
            EXPECT_EQ(background.gradientRadiusDp, c.expected);
        } else {
            EXPECT_EQ(valueOf(c.section, c.key, background), c.expected);
            // A click design reads the same sections the same way.
            EXPECT_EQ(valueOf(c.section, c.key, ReadClickProject(file)), c.expected);
        }
    }
}

TEST(ShapeOptionsProject, MissingSectionsReadAsTheClassicDesign)
{
    ProfileFile file;
    // A single classic entry makes the file non-empty while leaving every new section absent.
    ASSERT_TRUE(file.write(S("类型"), S("1"), S("0")));
    const BackgroundDesign classic;
    const BackgroundDesign read = ReadBackgroundProject(file);
    EXPECT_EQ(read.gradientType, classic.gradientType);
    EXPECT_EQ(read.gradientRadiusDp, classic.gradientRadiusDp);
    EXPECT_EQ(read.customRadii, classic.customRadii);
    EXPECT_EQ(read.borderStyle, classic.borderStyle);
    // A click design falls back to the default-constructed radii and style.
    EXPECT_EQ(ReadClickProject(file).customRadii, CornerRadii());
    EXPECT_EQ(ReadClickProject(file).borderStyle, BorderStyle());
}

TEST(ShapeOptionsProject, CornerSetNineAndTheDiagonalsLoad)
{
    ProfileFile file;
    // Corner set 9 in the classic entry loads as Custom. Keys 1 and 3 give topLeft 8 and
    // bottomRight 16, and the missing keys read as 0.
    ASSERT_TRUE(file.write(S("角度"), S("2"), S("9")));
    ASSERT_TRUE(file.write(S("圆角"), S("1"), S("8")));
    ASSERT_TRUE(file.write(S("圆角"), S("3"), S("16")));
    const struct {
        const char* index;
        Direction direction;
    } directions[] = {{"4", Direction::TopLeftToBottomRight},
                      {"5", Direction::BottomLeftToTopRight},
                      {"6", Direction::TopRightToBottomLeft},
                      {"7", Direction::BottomRightToTopLeft},
                      {"8", Direction::LeftToRight}};
    for (const auto& d : directions) {
        // The loop overwrites the same angle entry each time, so each pass reads only the index
        // just written, while the corner entries stay the same.
        ASSERT_TRUE(file.write(S("渐变角度"), S("1"), S(d.index)));
        const BackgroundDesign background = ReadBackgroundProject(file);
        EXPECT_EQ(background.corners, CornerSet::Custom);
        EXPECT_EQ(background.customRadii, (CornerRadii{8, 0, 16, 0}));
        EXPECT_EQ(background.direction, d.direction) << d.index;
        const ClickDesign click = ReadClickProject(file);
        EXPECT_EQ(click.corners, CornerSet::Custom);
        EXPECT_EQ(click.direction, d.direction) << d.index;
    }
}

TEST(ShapeOptionsProject, SavingTheClassicValueOverAnOptionReplacesIt)
{
    // A save replaces entries in place and keeps the rest: a section written
    // by an earlier save must not outlive going back to the classic.
    BackgroundDesign rich;
    rich.gradientType = GradientType::Radial;
    rich.gradientRadiusDp = 150;
    rich.corners = CornerSet::Custom;
    rich.customRadii = {8, 12, 16, 28};
    rich.border = true;
    rich.borderStyle = {3, 4, 2};
    ProfileFile file = Written(rich);
    const BackgroundDesign classic;
    ASSERT_TRUE(WriteProject(file, classic));
    EXPECT_EQ(ReadBackgroundProject(ProfileFile::fromBytes(file.toBytes())), classic);
    // The classic save leaves the sections in place, holding classic values: type 0 and width 1,
    // not removed keys.
    EXPECT_EQ(file.read(S("渐变类型"), S("1"), QString()), S("0"));
    EXPECT_EQ(file.read(S("边框样式"), S("1"), QString()), S("1"));

    ClickDesign richClick;
    richClick.corners = CornerSet::Custom;
    richClick.customRadii = {8, 12, 16, 28};
    richClick.borderStyle = {3, 4, 2};
    ProfileFile clickFile = Written(richClick);
    ASSERT_TRUE(WriteProject(clickFile, ClickDesign()));
    // A click file takes the same replacement, with no gradient sections to reset.
    EXPECT_EQ(ReadClickProject(ProfileFile::fromBytes(clickFile.toBytes())), ClickDesign());
}

TEST(ShapeOptionsProject, ANumberOutsideItsRangeIsNotWritten)
{
    const struct {
        const char* what;
        void (*change)(BackgroundDesign&);
    } cases[] = {
        {"radius below", [](BackgroundDesign& d) { d.gradientRadiusDp = 9; }},
        {"radius above", [](BackgroundDesign& d) { d.gradientRadiusDp = 201; }},
        {"corner above", [](BackgroundDesign& d) { d.customRadii.bottomLeft = 501; }},
        {"corner below", [](BackgroundDesign& d) { d.customRadii.topRight = -1; }},
        {"no width", [](BackgroundDesign& d) { d.borderStyle.widthDp = 0; }},
        {"dash above", [](BackgroundDesign& d) { d.borderStyle.dashWidthDp = 51; }},
        {"gap below", [](BackgroundDesign& d) { d.borderStyle.dashGapDp = -1; }},
        {"type outside the list", [](BackgroundDesign& d) { d.gradientType = GradientType(3); }},
    };
    for (const auto& c : cases) {
        BackgroundDesign design;
        c.change(design);
        ProfileFile file;
        // Range checks reject the whole design before anything is written, so a refused save
        // leaves the file with no bytes at all.
        EXPECT_FALSE(WriteProject(file, design)) << c.what;
        EXPECT_TRUE(file.toBytes().isEmpty()) << c.what;
    }
}
