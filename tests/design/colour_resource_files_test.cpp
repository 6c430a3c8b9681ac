/*
 * These tests check three layers of colour resource handling. UpdateColoursFile rewrites or
 * creates the bytes of one colours file from name/value entries and must keep every byte it does
 * not own, while ReadColoursFile reads such a file back. EditColourFiles plans edits across a res
 * folder's day and night values files. Byte-level cases compare whole outputs and also read each
 * result back. The disk fixture fills a temporary res folder, then passes EditColourFiles as the
 * callback to EditFiles; the callback returns an empty FilesEdit, so the planned contents and
 * change list can be inspected without writing anything.
 */
#include "design/colour_resource_files.h"

#include "xmlgen/colour_text.h"
#include "xmlgen/element_attributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Several cases prepend this declaration, so each expected output can be built by concatenation
// with the input's own head.
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Turns bytes into std::string, so EXPECT_EQ compares and prints plain strings whose differences
// show as text.
std::string Shown(const QByteArray& bytes)
{
    return bytes.toStdString();
}

} // namespace

// A missing file gives a fresh document with four-space indent and LF line ends. Entries keep the
// order they were given: z_last stays before a, so nothing is sorted. A reference such as
// @color/other is written as given.
TEST(UpdateColoursFile, NewFileHoldsTheColoursInOrder)
{
    const ColoursFileUpdate one = UpdateColoursFile(std::nullopt, {{"a", "#FF0000"}});
    EXPECT_TRUE(one.error.isEmpty());
    EXPECT_EQ(Shown(one.bytes), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n    <color "
                                "name=\"a\">#FF0000</color>\n</resources>\n");

    const ColoursFileUpdate two = UpdateColoursFile(std::nullopt, {{"z_last", "#80FFFFFF"}, {"a", "@color/other"}});
    EXPECT_EQ(Shown(two.bytes), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                                "    <color name=\"z_last\">#80FFFFFF</color>\n"
                                "    <color name=\"a\">@color/other</color>\n</resources>\n");
}

// Each case gives the exact bytes before and after. Only the text of our colour elements changes,
// and new colours go before the root's end tag, matching the indentation and line ends of the last
// child.
TEST(UpdateColoursFile, ExistingFileChangesOnlyOurColours)
{
    // The name is passed to SCOPED_TRACE, so a failure shows which case broke.
    const struct {
        const char* name;
        QByteArray before;
        std::vector<ColourEntry> entries;
        // Expected output, byte for byte.
        QByteArray after;
    } cases[] = {
        {"comments, a declaration, another resource; a value replaced and a colour added at the last child's indent",
         Declaration + "\n<!-- app colours -->\n<resources>\n  <!-- primary -->\n  <color name=\"brand\">#123</color>\n"
                       "  <string name=\"app\">Tinterra &amp; co</string>\n</resources>\n",
         {{"brand", "#FF0000"}, {"accent", "#80FFFFFF"}},
         Declaration +
             "\n<!-- app colours -->\n<resources>\n  <!-- primary -->\n  <color name=\"brand\">#FF0000</color>\n"
             "  <string name=\"app\">Tinterra &amp; co</string>\n  <color name=\"accent\">#80FFFFFF</color>\n"
             "</resources>\n"},
        {"escaped and CDATA text of other resources, other types, attributes in single quotes",
         "<resources xmlns:tools=\"http://schemas.android.com/tools\">\n"
         "\t<string name='s'><![CDATA[<b>bold</b> & ]]>&lt;&#x4E2D;&gt;</string>\n"
         "\t<dimen name=\"d\">4dp</dimen>\n\t<item type=\"dimen\" name=\"f\" format=\"float\">1.5</item>\n"
         "\t<color name='ours' tools:ignore='UnusedResources'>#000</color>\n</resources>",
         {{"ours", "#0A0B0C"}, {"new_one", "#010203"}},
         "<resources xmlns:tools=\"http://schemas.android.com/tools\">\n"
         "\t<string name='s'><![CDATA[<b>bold</b> & ]]>&lt;&#x4E2D;&gt;</string>\n"
         "\t<dimen name=\"d\">4dp</dimen>\n\t<item type=\"dimen\" name=\"f\" format=\"float\">1.5</item>\n"
         "\t<color name='ours' tools:ignore='UnusedResources'>#0A0B0C</color>\n"
         "\t<color name=\"new_one\">#010203</color>\n</resources>"},
        {"CRLF line ends and a byte-order mark",
         "\xEF\xBB\xBF" + Declaration + "\r\n<resources>\r\n    <color name=\"a\">#111111</color>\r\n</resources>\r\n",
         {{"a", "#222222"}, {"b", "#333333"}},
         "\xEF\xBB\xBF" + Declaration +
             "\r\n<resources>\r\n    <color name=\"a\">#222222</color>\r\n    <color name=\"b\">#333333</color>\r\n"
             "</resources>\r\n"},
        {"an item of type color, blanks around a value, a reference replaced",
         "<resources>\n  <item name=\"i\" type=\"color\">\n    #FFF\n  </item>\n"
         "  <color name=\"r\">@android:color/white</color>\n</resources>\n",
         {{"i", "#80000000"}, {"r", "#FFFFFF"}},
         "<resources>\n  <item name=\"i\" type=\"color\">\n    #80000000\n  </item>\n"
         "  <color name=\"r\">#FFFFFF</color>\n</resources>\n"},
        {"characters beyond the basic plane and Chinese before our colour",
         "<resources>\n<!-- \xF0\x9F\x98\x80 -->\n<string name=\"t\">\xE6\x8C\x89\xE9\x92\xAE</string>\n"
         "<color name=\"a\">#111</color>\n</resources>\n",
         {{"a", "#ABCDEF"}},
         "<resources>\n<!-- \xF0\x9F\x98\x80 -->\n<string name=\"t\">\xE6\x8C\x89\xE9\x92\xAE</string>\n"
         "<color name=\"a\">#ABCDEF</color>\n</resources>\n"},
        {"a value made of markup is replaced whole, an empty colour gets a value",
         "<resources><color name=\"a\"><!-- old -->#111</color><color name=\"b\"/></resources>",
         {{"a", "#222222"}, {"b", "#333333"}},
         "<resources><color name=\"a\">#222222</color><color name=\"b\">#333333</color></resources>"},
        {"an empty resources element",
         Declaration + "\n<resources/>\n",
         {{"a", "#FF0000"}},
         Declaration + "\n<resources>\n    <color name=\"a\">#FF0000</color>\n</resources>\n"},
        {"the end tag after other content on its line, no line end at the end of the file",
         "<resources><color name=\"x\">#000</color></resources>",
         {{"a", "#FF0000"}},
         "<resources><color name=\"x\">#000</color>\n    <color name=\"a\">#FF0000</color>\n</resources>"},
        {"a colour that already has its value: every byte as it was",
         "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<resources>\n <color name=\"a\">#FF0000</color><!--x-->\r\n</resources>",
         {{"a", "#FF0000"}},
         "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<resources>\n <color "
         "name=\"a\">#FF0000</color><!--x-->\r\n</resources>"},
        {"no entries: every byte as it was",
         Declaration + "\n<resources>\n<string name=\"s\">&#169;</string>\n</resources>\n",
         {},
         Declaration + "\n<resources>\n<string name=\"s\">&#169;</string>\n</resources>\n"},
    };
    // Each case is checked twice: first the exact bytes, then a read-back of what was written.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColoursFileUpdate update = UpdateColoursFile(c.before, c.entries);
        EXPECT_TRUE(update.error.isEmpty()) << update.error.toStdString();
        EXPECT_EQ(Shown(update.bytes), Shown(c.after));
        // What we wrote reads back as the entries.
        const ColoursFileRead read = ReadColoursFile(update.bytes);
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        // Only membership is checked, not order or count, because the file may hold other colours
        // that are not in the entries.
        for (const ColourEntry& entry : c.entries)
            EXPECT_NE(std::find(read.colours.begin(), read.colours.end(), entry), read.colours.end())
                << entry.name.toStdString();
    }
}

// Refused inputs must give no bytes and an error naming the cause. Causes include our name held by
// another resource type, a name used twice, a wrong root, a parse failure, a DOCTYPE, and input
// that is not UTF-8.
TEST(UpdateColoursFile, RefusesWhatItCannotEditSafely)
{
    const struct {
        const char* name;
        QByteArray bytes;
        // Parse failures are matched on XML and the rest on the offending tag or name, so the
        // message cannot be vague.
        const char* named; // a text the message must hold
    } cases[] = {
        {"our name as a string", "<resources><string name=\"brand\">B</string></resources>", "<string>"},
        {"our name as a dimension", "<resources><dimen name=\"brand\">4dp</dimen></resources>", "<dimen>"},
        {"our name as an item of another type", "<resources><item type=\"dimen\" name=\"brand\">4dp</item></resources>",
         "<item type=\"dimen\">"},
        {"our name as a colour twice",
         "<resources><color name=\"brand\">#000</color><item type=\"color\" name=\"brand\">#111</item></resources>",
         "brand"},
        {"not a resources document", Declaration + "\n<shape/>\n", "<shape>"},
        {"malformed", "<resources><color name=\"brand\">#000</resources>", "XML"},
        {"empty", "", "XML"},
        {"two roots", "<resources/><resources/>", "XML"},
        {"a document type",
         "<!DOCTYPE resources [<!ENTITY c \"#000\">]><resources><color name=\"brand\">&c;</color></resources>",
         "DOCTYPE"},
        {"bytes that are not UTF-8", "<resources><string name=\"s\">\xC3\x28</string></resources>", "UTF-8"},
        {"UTF-16", QByteArray("\xFF\xFE<\0r\0/\0>\0", 10), "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ColoursFileUpdate update = UpdateColoursFile(c.bytes, {{"brand", "#FF0000"}});
        // Empty bytes on every error mean a caller has nothing partial it could write over the
        // file.
        EXPECT_TRUE(update.bytes.isEmpty()) << Shown(update.bytes);
        EXPECT_TRUE(update.error.contains(QString::fromUtf8(c.named))) << update.error.toStdString();
    }
    // Another resource's name is not ours to judge.
    EXPECT_TRUE(UpdateColoursFile(QByteArray("<resources><string name=\"other\">B</string></resources>"),
                                  {{"brand", "#FF0000"}})
                    .error.isEmpty());
}

// Both <color> and <item type="color"> count, with their text trimmed and character references
// decoded (&#35; gives '#', so c reads #80FF0000). Strings, dimens and the item nested in a style
// are skipped, and document order is kept.
TEST(ReadColoursFile, BothFormsTrimmedInOrder)
{
    const ColoursFileRead read = ReadColoursFile(
        "<resources>\n<color name=\"a\"> #FFF\n</color><string name=\"s\">#000</string>"
        "<item type=\"color\" name=\"b\">@android:color/white</item><item type=\"dimen\" name=\"d\">1dp</item>"
        "<color name=\"c\">&#35;80FF0000</color><style name=\"t\"><item name=\"colorAccent\">#111</item></style>"
        "</resources>");
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_EQ(read.colours,
              (std::vector<ColourEntry>{{"a", "#FFF"}, {"b", "@android:color/white"}, {"c", "#80FF0000"}}));
    // An unclosed root is an error, and no partial list of colours comes with it.
    EXPECT_FALSE(ReadColoursFile("<resources>").error.isEmpty());
    EXPECT_TRUE(ReadColoursFile("<resources>").colours.empty());
}

// A namespaced or prefixed root is still read as resources, and its children are matched by local
// name. A file like this must read and edit like one with no namespace.
TEST(ReadColoursFile, ARootInANamespaceIsResourcesAsAndroidReadsIt)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"a default namespace",
         "<resources xmlns=\"http://example.com/x\">\n  <color name=\"a\">#FFF</color>\n</resources>\n"},
        {"a prefix on the root and its children",
         "<r:resources xmlns:r=\"http://example.com/x\">\n  <r:color name=\"a\">#FFF</r:color>\n</r:resources>\n"},
        {"the tools namespace declared",
         "<resources xmlns:tools=\"http://schemas.android.com/tools\">\n"
         "  <color name=\"a\" tools:ignore=\"UnusedResources\">#FFF</color>\n</resources>\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ColoursFileRead read = ReadColoursFile(row.bytes);
        EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.colours, (std::vector<ColourEntry>{{"a", "#FFF"}}));
        // Edited in place like any other: the value changes, a new colour joins at the end.
        const ColoursFileUpdate update = UpdateColoursFile(row.bytes, {{"a", "#000000"}, {"b", "#111111"}});
        ASSERT_TRUE(update.error.isEmpty()) << update.error.toStdString();
        EXPECT_EQ(ReadColoursFile(update.bytes).colours,
                  (std::vector<ColourEntry>{{"a", "#000000"}, {"b", "#111111"}}));
        // The expected bytes are the input with the value swapped and the new colour inserted just
        // before the last "</". That is the root's end tag, and the new line copies the two-space
        // indent of the existing child.
        QByteArray expected = row.bytes;
        expected.replace(">#FFF<", ">#000000<");
        expected.insert(expected.lastIndexOf("</"), "  <color name=\"b\">#111111</color>\n");
        EXPECT_EQ(Shown(update.bytes), Shown(expected));
    }
    // Any other root stays refused, in a namespace or not.
    EXPECT_FALSE(ReadColoursFile("<r:shape xmlns:r=\"http://example.com/x\"/>").error.isEmpty());
}

namespace {

// A colors file of exactly size bytes holding one colour, padded with a comment.
QByteArray ColoursFileOfSize(qsizetype size)
{
    // The head and tail are fixed, and the comment padding fills the rest: the head is 46 bytes
    // and the tail 18, so a size of 100 gets 36 x's. The size must be at least 64.
    const QByteArray head = "<resources>\n<color name=\"a\">#FFF</color>\n<!-- ";
    const QByteArray tail = " -->\n</resources>\n";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// A colors file whose colour has attributes attributes, a name among them.
QByteArray CrowdedColour(int attributes)
{
    QByteArray tag = "<color";
    for (int i = 1; i < attributes; ++i)
        tag += " tools:a" + QByteArray::number(i) + "=\"\"";
    return "<resources xmlns:tools=\"http://schemas.android.com/tools\">\n" + tag +
           " name=\"a\">#FFF</color>\n<color name=\"b\">#000</color>\n</resources>\n";
}

} // namespace

// Each limit is tested at its edge: the largest size and attribute count must read, and one more
// must fail with a reason that names the limit.
TEST(ReadColoursFile, ReadsUpToItsLimitsAndRefusesBeyondThemWithWhy)
{
    const std::vector<ColourEntry> both{{"a", "#FFF"}, {"b", "#000"}};
    const struct {
        const char* what;
        QByteArray bytes;
        std::vector<ColourEntry> colours;
        // Compared with the error only when non-empty. An empty reason means the read must
        // succeed.
        const char* reason; // empty when read
    } rows[] = {
        {"the largest file", ColoursFileOfSize(ColoursFileLimit), {{"a", "#FFF"}}, ""},
        {"one byte more", ColoursFileOfSize(ColoursFileLimit + 1), {}, "8 MiB"},
        {"an element with the most attributes", CrowdedColour(int(ElementAttributeLimit)), both, ""},
        {"one attribute more", CrowdedColour(int(ElementAttributeLimit) + 1), {}, "第 2 行的元素有超过 100 个属性"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const ColoursFileRead read = ReadColoursFile(row.bytes);
        EXPECT_EQ(read.colours, row.colours);
        // An empty C string is tested by its first character.
        if (*row.reason) {
            EXPECT_TRUE(read.error.contains(QString::fromUtf8(row.reason))) << read.error.toStdString();
        } else {
            EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        }
        // The export edits nothing it would not read.
        EXPECT_EQ(UpdateColoursFile(row.bytes, {{"a", "#123456"}}).error, read.error);
    }
}

namespace {

// Each test gets its own temporary directory. QTemporaryDir removes it with the fixture, so files
// put by one test never reach another.
class ColourFilesOnDisk : public ::testing::Test {
protected:
    // The root passed as res to the code under test. It is not created until a test puts a file
    // inside it.
    QString res() const { return temp.filePath(QStringLiteral("res")); }
    QString day() const { return temp.filePath(QStringLiteral("res/values/colors.xml")); }
    QString night() const { return temp.filePath(QStringLiteral("res/values-night/colors.xml")); }
    QString file(const char* relative) const
    {
        return temp.filePath(QStringLiteral("res/") + QString::fromUtf8(relative));
    }
    // Parent folders are created first. An ASSERT in this void helper only leaves the helper, but
    // gtest still records the failure for the test.
    void put(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The edit of the res folder as it is, read as an export reads it; nothing is written.
    ColourFilesEdit edit(const std::vector<ColourResource>& resources) const
    {
        // The callback writes into result by reference. Because it returns an empty FilesEdit,
        // EditFiles has nothing to write, and the plan is taken from what EditColourFiles
        // returned.
        ColourFilesEdit result;
        const FileWriteResult written =
            EditFiles(ColourFilesToEdit(res(), resources), [&](const std::vector<FoundFile>& found) {
                result = EditColourFiles(res(), resources, found);
                return FilesEdit{};
            });
        // EditFiles itself must succeed. A refusal from the colour logic shows up in result.error,
        // not here.
        EXPECT_TRUE(written) << EnglishReason(written.failure).toStdString();
        return result;
    }
    // The file of the path the result would write; empty when it writes none.
    static QByteArray Written(const ColourFilesEdit& files, const QString& path)
    {
        for (const FileContent& file : files.files)
            if (file.path == path)
                return file.bytes;
        return {};
    }
    QTemporaryDir temp;
};

// Both colours are defined once for all the disk tests. HalfBlue's alpha of 0x80 comes first in
// its text, giving #800000FF.
const ColourValue Red = ColourFromRgb(0xFF, 0, 0);
const ColourValue HalfBlue = WithColourAlpha(ColourFromRgb(0, 0, 0xFF), 0x80);

} // namespace

// With no night values given, only values/colors.xml is planned. makeFolder is set because values
// does not exist yet. changes stays empty because no existing value was overwritten, and an empty
// resource list plans no file at all.
TEST_F(ColourFilesOnDisk, DayValuesAloneWhileNoNightValueDiffers)
{
    const ColourFilesEdit files = edit({{"brand", Red, std::nullopt}, {"veil", HalfBlue, std::nullopt}});
    EXPECT_TRUE(files.error.isEmpty());
    ASSERT_EQ(files.files.size(), 1u);
    EXPECT_EQ(files.files[0].path, day());
    EXPECT_TRUE(files.files[0].makeFolder);
    EXPECT_EQ(ReadColoursFile(files.files[0].bytes).colours,
              (std::vector<ColourEntry>{{"brand", "#FF0000"}, {"veil", "#800000FF"}}));
    EXPECT_TRUE(files.changes.empty());
    EXPECT_TRUE(edit({}).files.empty());
    // The folders made for the locks went with them.
    EXPECT_FALSE(QFileInfo::exists(res()));
}

// The third field is the night value. Only brand differs at night, so only brand goes to the night
// file, and text is left for the day file to supply.
TEST_F(ColourFilesOnDisk, NightFileHoldsOnlyTheColoursWhoseNightDiffers)
{
    // A later hand edit of text's day value must show at night too.
    const ColourFilesEdit files = edit({{"brand", Red, HalfBlue}, {"text", ColourFromRgb(1, 2, 3), std::nullopt}});
    EXPECT_TRUE(files.error.isEmpty());
    EXPECT_EQ(ReadColoursFile(Written(files, day())).colours,
              (std::vector<ColourEntry>{{"brand", "#FF0000"}, {"text", "#010203"}}));
    EXPECT_EQ(ReadColoursFile(Written(files, night())).colours, (std::vector<ColourEntry>{{"brand", "#800000FF"}}));
}

// The night files already hold brand and text under colors.xml, and veil under more.xml. None of
// them differs from its day value any more, so all three entries are removed, while their other
// resources stay byte for byte.
TEST_F(ColourFilesOnDisk, OldNightValueIsRemovedWhenTheNightNoLongerDiffers)
{
    put(night(), "<resources>\n    <color name=\"brand\">#000000</color>\n    <color name=\"theirs\">#111111</color>\n"
                 "    <color name=\"text\">#010203</color>\n</resources>\n");
    put(file("values-night/more.xml"), "<resources><color name=\"veil\">#FF0000</color><dimen name=\"d\">1dp</dimen>"
                                       "</resources>");
    const ColourFilesEdit files =
        edit({{"brand", Red, std::nullopt}, {"text", ColourFromRgb(1, 2, 3), std::nullopt}, {"veil", Red, Red}});
    EXPECT_TRUE(files.error.isEmpty());
    EXPECT_EQ(Shown(Written(files, night())),
              "<resources>\n    <color name=\"theirs\">#111111</color>\n</resources>\n");
    EXPECT_EQ(Shown(Written(files, file("values-night/more.xml"))),
              "<resources><dimen name=\"d\">1dp</dimen></resources>");
    // Only the one whose night look changes is told: text's copy of its day value was ours.
    EXPECT_EQ(files.changes, (std::vector<ColourChange>{{"brand", night(), "#000000", "#FF0000", true}}));

    // A night file without our colours is none of our business.
    put(night(), "<resources><color name=\"theirs\">#111111</color></resources>");
    // This night file names no colour we export, so it is not planned for writing.
    EXPECT_TRUE(Written(edit({{"brand", Red, std::nullopt}}), night()).isEmpty());
}

// The CRLF line ends and tab indent of the existing file carry over to the appended colour.
TEST_F(ColourFilesOnDisk, ExistingDayFileIsUpdatedInPlace)
{
    const QByteArray before = "<resources>\r\n\t<string name=\"app\">A &amp; B</string>\r\n</resources>\r\n";
    put(day(), before);
    const ColourFilesEdit files = edit({{"brand", Red, std::nullopt}});
    EXPECT_EQ(Shown(Written(files, day())), "<resources>\r\n\t<string name=\"app\">A &amp; B</string>\r\n"
                                            "\t<color name=\"brand\">#FF0000</color>\r\n</resources>\r\n");
}

// A colour already defined in another values file is edited where it lives, day and night, and
// colors.xml gets only names defined nowhere. The palette's <string> named brand does not block
// the colour brand, because the type differs.
TEST_F(ColourFilesOnDisk, AColourIsChangedInTheFileThatDefinesIt)
{
    // The app keeps its palette in a file of its own, by day and by night.
    const QByteArray palette = "<resources>\n  <color name=\"brand_start\">#111111</color>\n"
                               "  <string name=\"brand\">B</string>\n</resources>\n";
    put(file("values/palette.xml"), palette);
    put(file("values-night/palette.xml"), "<resources><color name=\"brand_start\">#222222</color></resources>");
    put(day(), "<resources>\n    <color name=\"other\">#333333</color>\n</resources>\n");
    const ColourFilesEdit files = edit({{"brand_start", Red, HalfBlue}, {"brand", HalfBlue, std::nullopt}});
    ASSERT_TRUE(files.error.isEmpty()) << files.error.toStdString();
    EXPECT_EQ(Shown(Written(files, file("values/palette.xml"))),
              "<resources>\n  <color name=\"brand_start\">#FF0000</color>\n  <string name=\"brand\">B</string>\n"
              "</resources>\n");
    EXPECT_EQ(Shown(Written(files, file("values-night/palette.xml"))),
              "<resources><color name=\"brand_start\">#800000FF</color></resources>");
    // Only the new name goes to colors.xml; the string of that name is another resource.
    EXPECT_EQ(Shown(Written(files, day())), "<resources>\n    <color name=\"other\">#333333</color>\n"
                                            "    <color name=\"brand\">#800000FF</color>\n</resources>\n");
    // No night colors.xml is needed: brand_start's night value already lives in palette.xml under
    // values-night.
    EXPECT_TRUE(Written(files, night()).isEmpty());
    // Both in-place edits are listed with the file that changed, in day then night order, each
    // flagged false.
    EXPECT_EQ(files.changes, (std::vector<ColourChange>{
                                 {"brand_start", file("values/palette.xml"), "#111111", "#FF0000", false},
                                 {"brand_start", file("values-night/palette.xml"), "#222222", "#800000FF", false}}));
}

// Values are compared as colours, not as text. #F00 is Red, #80ff0000 is Red at alpha 0x80, and
// @color/base resolves to #FFFF0000, which is Red fully opaque. So nothing is planned and no
// change is listed.
TEST_F(ColourFilesOnDisk, AColourThatAlreadyHasItsValueKeepsItsText)
{
    // Written another way, or through a reference: the app's file stays as it is.
    const QByteArray colours = "<resources>\n  <color name=\"base\">#FFFF0000</color>\n"
                               "  <color name=\"short\">#F00</color>\n  <color name=\"lower\">#80ff0000</color>\n"
                               "  <color name=\"referred\">@color/base</color>\n"
                               "  <color name=\"via_ours\">@color/short</color>\n</resources>\n";
    put(day(), colours);
    const ColourFilesEdit same = edit({{"short", Red, std::nullopt},
                                       {"lower", WithColourAlpha(Red, 0x80), std::nullopt},
                                       {"referred", Red, std::nullopt}});
    EXPECT_TRUE(same.error.isEmpty());
    EXPECT_TRUE(same.files.empty());
    EXPECT_TRUE(same.changes.empty());

    // A reference is followed to the values the export gives: via_ours keeps
    // its reference as short becomes blue with it.
    const ColourFilesEdit moved = edit({{"short", HalfBlue, std::nullopt}, {"via_ours", HalfBlue, std::nullopt}});
    EXPECT_EQ(moved.changes, (std::vector<ColourChange>{{"short", day(), "#F00", "#800000FF", false}}));
    EXPECT_TRUE(Written(moved, day()).contains("<color name=\"via_ours\">@color/short</color>"));
}

TEST_F(ColourFilesOnDisk, ChangesToTheAppsColoursAreListed)
{
    put(day(), "<resources>\n  <color name=\"brand_primary\">#FF3366CC</color>\n"
               "  <color name=\"accent\">@color/brand_primary</color>\n</resources>\n");
    // fresh is new, and only overwrites of existing values are listed, so one change remains.
    const ColourFilesEdit files = edit({{"brand_primary", Red, std::nullopt}, {"fresh", HalfBlue, std::nullopt}});
    EXPECT_EQ(files.changes, (std::vector<ColourChange>{{"brand_primary", day(), "#FF3366CC", "#FF0000", false}}));
    // One note per change. Each holds the name, the path in native separators, and the old and new
    // values, all on one line.
    const QStringList notes = ColourChangeNotes(files.changes);
    ASSERT_EQ(notes.size(), 1);
    for (const QString& part : {QStringLiteral("brand_primary"), QDir::toNativeSeparators(day()),
                                QStringLiteral("#FF3366CC"), QStringLiteral("#FF0000")})
        EXPECT_TRUE(notes[0].contains(part)) << notes[0].toStdString();
    EXPECT_FALSE(notes[0].contains(QLatin1Char('\n')));
}

// Each case arranges the res folder, then expects an empty plan, errorPath set to the file at
// fault, and a message holding that path and a reason.
TEST_F(ColourFilesOnDisk, RefusalNamesTheFile)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString path;
        const char* reason;
    } cases[] = {
        {"colors.xml is a folder", [this] { ASSERT_TRUE(QDir().mkpath(day())); }, day(), "不是普通文件"},
        {"our name is a string there",
         [this] { put(day(), "<resources><string name=\"brand\">x</string></resources>"); }, day(), "<string>"},
        {"the night file is malformed", [this] { put(night(), "<resources>"); }, night(), "XML"},
        // Read whole, it took minutes and most of a gigabyte.
        {"colors.xml is larger than any colors file",
         [this] { put(day(), "<resources>" + QByteArray(ColoursFileLimit, ' ') + "</resources>"); }, day(),
         "8 MiB"},
        {"our colour is defined in two files",
         [this] {
             put(file("values/a.xml"), "<resources><color name=\"brand\">#000</color></resources>");
             put(file("values/b.xml"), "<resources><color name=\"brand\">#000</color></resources>");
         },
         file("values/b.xml"), "a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The res folder is cleared before each case, so files from the previous case cannot
        // change the result.
        QDir(res()).removeRecursively();
        c.arrange();
        const ColourFilesEdit files = edit({{"brand", Red, std::nullopt}});
        EXPECT_TRUE(files.files.empty());
        EXPECT_EQ(files.errorPath, c.path);
        EXPECT_TRUE(files.error.contains(QDir::toNativeSeparators(c.path))) << files.error.toStdString();
        EXPECT_TRUE(files.error.contains(QString::fromUtf8(c.reason))) << files.error.toStdString();
    }
}

// Unlike colors.xml and the night file, other values files that fail to read, being malformed or
// UTF-16, are passed over, and the export goes ahead.
TEST_F(ColourFilesOnDisk, OtherValuesFilesThatCannotBeReadArePassedOver)
{
    put(file("values/strings.xml"), "<resources><string name=\"s\">");
    put(file("values/utf16.xml"), QByteArray("\xFF\xFE<\0r\0/\0>\0", 10));
    const ColourFilesEdit files = edit({{"brand", Red, std::nullopt}});
    EXPECT_TRUE(files.error.isEmpty()) << files.error.toStdString();
    EXPECT_EQ(ReadColoursFile(Written(files, day())).colours, (std::vector<ColourEntry>{{"brand", "#FF0000"}}));
}
