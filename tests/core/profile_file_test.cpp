#include "core/code_page.h"
#include "core/profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

QByteArray Gbk(const QString& text)
{
    return ToGbk(text).value_or(QByteArray("<not gbk>"));
}

// A file as another program might leave it: LF and CRLF mixed, comments,
// blanks, a line before any section, spaces around "=", mixed case, a foreign
// section, and a byte pair that is no GBK character.
QByteArray MessyFile()
{
    return "; made by hand\n"
           "orphan=before any section\r\n"
           "\n" +
           Gbk(QStringLiteral("  [ 类型 ]  \r\n")) + "# kind of design\n" + Gbk(QStringLiteral(" 1  =  2 \r\n")) +
           "\r\n"
           "[Tool]\n"
           "Name = Other Program\n"
           "raw=\x81\x20\n"
           "lonely line without equals\n"
           "\n" +
           Gbk(QStringLiteral("[角度]\r\n")) + "1=4\r\n" + "Key=\r\n";
}

} // namespace

TEST(CodePage, GbkBytesOfTheSectionNames)
{
    EXPECT_EQ(ToGbk(QStringLiteral("类型")), QByteArray::fromHex("c0e0d0cd"));
    EXPECT_EQ(ToGbk(QStringLiteral("渐变角度")), QByteArray::fromHex("bda5b1e4bdc7b6c8"));
    EXPECT_EQ(FromGbk(QByteArray::fromHex("c0e0d0cd")), QStringLiteral("类型"));
    // No "?" stands in for a character GBK lacks.
    EXPECT_EQ(ToGbk(QString::fromUtf8("a\xF0\x9F\x98\x80")), std::nullopt);
    // A lead byte cut off at the end still shows as something.
    EXPECT_EQ(FromGbk(QByteArray::fromHex("41c0")).size(), 2);
}

TEST(ProfileFile, ReadsAMessyFileLikeWindows)
{
    const ProfileFile file = ProfileFile::fromBytes(MessyFile());
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"类型", "1", "2"},                // blanks around the names and "=" trimmed
        {" 类型 ", " 1 ", "2"},            // the caller's names are trimmed too
        {"tool", "NAME", "Other Program"}, // ASCII case ignored
        {"TOOL", "name", "Other Program"},
        {"角度", "1", "4"},
        {"角度", "key", ""},                       // an empty value is a value, not a miss
        {"角度", "2", "<default>"},                // missing key
        {"阴影", "1", "<default>"},                // missing section
        {"类型", "# kind of design", "<default>"}, // a comment is no key
        {"Tool", "lonely line without equals", "<default>"},
        {"", "orphan", "<default>"},   // lines before any section belong to none
        {"角度", "Name", "<default>"}, // keys do not leak between sections
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.read(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected))
            << c.section << " / " << c.key;
    }
}

TEST(ProfileFile, NamesCompareByCharacterNotByByte)
{
    // 癩 is b0 5d: its trail byte is "]". 癆 (b0 41) and 癮 (b0 61) differ
    // only in a trail byte that is "A" or "a" as ASCII.
    const QByteArray bytes = "[\xb0\x5d]\n1=closing bracket inside\n"
                             "[\xb0\x41]\n1=upper\n"
                             "[\xb0\x61]\n1=lower\n";
    const ProfileFile file = ProfileFile::fromBytes(bytes);
    EXPECT_EQ(file.read(QStringLiteral("癩"), QStringLiteral("1"), {}), QStringLiteral("closing bracket inside"));
    EXPECT_EQ(file.read(QStringLiteral("癆"), QStringLiteral("1"), {}), QStringLiteral("upper"));
    EXPECT_EQ(file.read(QStringLiteral("癮"), QStringLiteral("1"), {}), QStringLiteral("lower"));
}

TEST(ProfileFile, WritesReplaceInPlaceAppendToTheSectionAndAddSectionsAtTheEnd)
{
    ProfileFile file = ProfileFile::fromBytes("[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nz=3\r\n");
    ASSERT_TRUE(file.write(QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("10")));   // in place
    ASSERT_TRUE(file.write(QStringLiteral("a"), QStringLiteral("w"), QStringLiteral(" 20 "))); // end of [a]
    ASSERT_TRUE(file.write(QStringLiteral("c"), QStringLiteral("v"), QStringLiteral("30")));   // new section
    ASSERT_TRUE(file.write(QStringLiteral(" b "), QStringLiteral(" z "), QStringLiteral("")));
    EXPECT_EQ(file.toBytes(), QByteArray("[a]\r\nX=10\r\ny=2\r\nw=20\r\n\r\n[b]\r\nz=\r\n[c]\r\nv=30\r\n"));
    EXPECT_EQ(file.read(QStringLiteral("a"), QStringLiteral("w"), {}), QStringLiteral("20"));
}

TEST(ProfileFile, ForeignLinesKeepTheirBytesThroughWrites)
{
    ProfileFile file = ProfileFile::fromBytes(MessyFile());
    ASSERT_TRUE(file.write(QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("0")));
    ASSERT_TRUE(file.write(QStringLiteral("角度"), QStringLiteral("2"), QStringLiteral("3")));
    ASSERT_TRUE(file.write(QStringLiteral("Tool"), QStringLiteral("Extra"), QStringLiteral("yes")));
    const QByteArray expected = "; made by hand\r\n"
                                "orphan=before any section\r\n"
                                "\r\n" +
                                Gbk(QStringLiteral("  [ 类型 ]  \r\n")) + "# kind of design\r\n" + "1=0\r\n" +
                                "\r\n"
                                "[Tool]\r\n"
                                "Name = Other Program\r\n"
                                "raw=\x81\x20\r\n"
                                "lonely line without equals\r\n"
                                "Extra=yes\r\n"
                                "\r\n" +
                                Gbk(QStringLiteral("[角度]\r\n")) + "1=4\r\n" + "Key=\r\n" + "2=3\r\n";
    EXPECT_EQ(file.toBytes(), expected);
    // What was written reads back the same from the saved bytes.
    const ProfileFile again = ProfileFile::fromBytes(file.toBytes());
    EXPECT_EQ(again.read(QStringLiteral("类型"), QStringLiteral("1"), {}), QStringLiteral("0"));
    EXPECT_EQ(again.read(QStringLiteral("tool"), QStringLiteral("name"), {}), QStringLiteral("Other Program"));
}

TEST(ProfileFile, RefusesEntriesThatWouldNotReadBack)
{
    const QByteArray before = "[a]\r\nx=1\r\n";
    struct Case {
        QString section, key, value;
    };
    const Case cases[] = {
        {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("1\r\n[b]")},
        {QStringLiteral("a\nb"), QStringLiteral("x"), QStringLiteral("1")},
        {QStringLiteral("a"), QStringLiteral("k=v"), QStringLiteral("1")},
        {QStringLiteral("a"), QStringLiteral(";k"), QStringLiteral("1")},
        {QStringLiteral("a"), QStringLiteral("[k]"), QStringLiteral("1")},
        {QStringLiteral("a"), QStringLiteral("x"), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QStringLiteral("x"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        ProfileFile file = ProfileFile::fromBytes(before);
        EXPECT_FALSE(file.write(c.section, c.key, c.value)) << c.section.toStdString() << c.key.toStdString();
        EXPECT_EQ(file.toBytes(), before);
    }
}

TEST(ProfileFile, FilesOnDisk)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString path = QDir(temp.path()).filePath(QStringLiteral("p.ini"));

    // A missing file reads as defaults and is created by the first write.
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("d")),
              QStringLiteral("d"));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("2")));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("1")));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray::fromHex("5bc0e0d0cd5d0d0a") + "1=1\r\n");
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("类型"), QStringLiteral("1"), {}), QStringLiteral("1"));

    // A missing folder, or a folder where the file should be, fails.
    const QString inMissing = QDir(temp.path()).filePath(QStringLiteral("missing/p.ini"));
    EXPECT_FALSE(WriteProfileString(inMissing, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_FALSE(QFile::exists(inMissing));
    const QString folder = QDir(temp.path()).filePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(ProfileFile::load(folder).has_value());
    EXPECT_FALSE(WriteProfileString(folder, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")));
    EXPECT_EQ(ReadProfileString(folder, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(ProfileFile, RunsOfOtherLinesSplitWhereTheirBlankLinesBegin)
{
    struct Case {
        QByteArray before;
        QByteArray after;
    };
    const Case cases[] = {
        // Comments and blank lines with LF ends: the entry goes after the
        // comment, the blank lines stay before the next section.
        {"[a]\nx=1\n; note\n\n  \n[b]\n", "[a]\r\nx=1\r\n; note\r\ny=2\r\n\r\n  \r\n[b]\r\n"},
        // Only blank lines after the last entry.
        {"[a]\r\nx=1\r\n\r\n\t\r\n[b]\r\n", "[a]\r\nx=1\r\ny=2\r\n\r\n\t\r\n[b]\r\n"},
        // A line that ends in CR before its CRLF keeps it.
        {"[a]\r\n; c\r\r\n\r\n", "[a]\r\n; c\r\r\ny=2\r\n\r\n"},
        // No blank line at the end: the entry goes last.
        {"[a]\n\n; c", "[a]\r\n\r\n; c\r\ny=2\r\n"},
        // A byte that is no GBK character is not blank.
        {"[a]\n\x81\n\n", "[a]\r\n\x81\r\ny=2\r\n\r\n"},
        // A file read with no room to spare: the split grows the list of lines.
        {"x\n[a]\n; c\n\n", "x\r\n[a]\r\n; c\r\ny=2\r\n\r\n"},
    };
    for (const Case& c : cases) {
        ProfileFile file = ProfileFile::fromBytes(c.before);
        ASSERT_TRUE(file.write(QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("2")));
        EXPECT_EQ(file.toBytes(), c.after) << c.before.toStdString();
        EXPECT_EQ(ProfileFile::fromBytes(file.toBytes()).toBytes(), c.after) << c.before.toStdString();
    }
}

TEST(ProfileFile, AFileLargerThanAProjectCanBeIsUnreadable)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray kind = Gbk(QStringLiteral("[类型]\r\n1=2\r\n"));
    const QString largest = QDir(temp.path()).filePath(QStringLiteral("largest.ini"));
    const QString larger = QDir(temp.path()).filePath(QStringLiteral("larger.ini"));
    for (const auto& [path, size] :
         {std::pair{largest, ProfileFile::MaxFileSize}, std::pair{larger, ProfileFile::MaxFileSize + 1}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kind + QByteArray(size - kind.size(), ';')), size);
    }

    const std::optional<ProfileFile> read = ProfileFile::load(largest);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->read(QStringLiteral("类型"), QStringLiteral("1"), {}), QStringLiteral("2"));

    EXPECT_FALSE(ProfileFile::load(larger).has_value());
    EXPECT_EQ(ReadProfileString(larger, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("d")),
              QStringLiteral("d"));
    // Nor is it replaced by a save that never saw it.
    EXPECT_FALSE(WriteProfileString(larger, QStringLiteral("类型"), QStringLiteral("1"), QStringLiteral("0")));
    EXPECT_EQ(QFileInfo(larger).size(), ProfileFile::MaxFileSize + 1);
}
