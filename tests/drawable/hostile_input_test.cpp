/*
 * Tests that the drawable reader refuses hostile XML with exactly one note of a specific kind and
 * no root, keeps huge sizes as plain numbers, and does not block on special files. Most cases go
 * through Read, and OnlyNote checks that the refusal is the only outcome. The last test puts
 * special files where drawables and values files belong. It checks that ReadDrawableFile and
 * ResourceTable::addResFolder record only Unreadable notes for them.
 */
#include "drawable/drawable_reader.h"
#include "drawable/resources.h"
#include "support/non_regular_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns NotXml on an empty note list only so front() is never called; the size expectation has
// already failed in that case.
DrawableNote::Kind OnlyNote(const DrawableFile& file)
{
    EXPECT_FALSE(file.root);
    EXPECT_EQ(file.notes.size(), 1u);
    return file.notes.empty() ? DrawableNote::Kind::NotXml : file.notes.front().kind;
}

// Every in-memory read uses the same file name, so notes differ only by kind.
DrawableFile Read(const QByteArray& bytes)
{
    return ReadDrawableXml(bytes, QStringLiteral("hostile.xml"));
}

TEST(HostileInput, FilesThatCannotBeReadSafelyAreRefusedWithTheReason)
{
    // The entity is tiny, so the refusal comes from the DOCTYPE itself, not from expansion size.
    EXPECT_EQ(OnlyNote(Read(R"(<?xml version="1.0"?>
<!DOCTYPE shape [<!ENTITY big "aaaaaaaaaa">]>
<shape xmlns:android="http://schemas.android.com/apk/res/android" android:tint="&big;"/>)")),
              DrawableNote::Kind::Doctype);
    EXPECT_EQ(OnlyNote(Read("<shape><solid></shape>")), DrawableNote::Kind::NotXml);
    EXPECT_EQ(OnlyNote(Read("<shape android:shape=\"oval\"/>")), DrawableNote::Kind::NotXml); // unbound prefix
    EXPECT_EQ(OnlyNote(Read("")), DrawableNote::Kind::NoRoot);
    EXPECT_EQ(OnlyNote(Read("<shape>\xff\xfe</shape>")), DrawableNote::Kind::NotUtf8);
    EXPECT_EQ(OnlyNote(Read("<gizmo/>")), DrawableNote::Kind::UnknownRoot);

    // Nesting beyond the reader's depth.
    QByteArray deep = R"(<vector xmlns:android="http://schemas.android.com/apk/res/android">)";
    // 500 nested groups inside the vector exceed the depth limit.
    for (int i = 0; i < 500; ++i)
        deep += "<group>";
    for (int i = 0; i < 500; ++i)
        deep += "</group>";
    deep += "</vector>";
    EXPECT_EQ(OnlyNote(Read(deep)), DrawableNote::Kind::TooDeep);

    // An element with a crowd of attributes is refused before Qt's reader compares them.
    QByteArray crowded = R"(<shape xmlns:android="http://schemas.android.com/apk/res/android")";
    for (int i = 0; i < 50000; ++i)
        crowded += " a" + QByteArray::number(i) + "=\"1\"";
    crowded += "/>";
    EXPECT_EQ(OnlyNote(Read(crowded)), DrawableNote::Kind::CrowdedElement);

    // Too many elements, each shallow.
    QByteArray many = R"(<layer-list xmlns:android="http://schemas.android.com/apk/res/android">)";
    // 120000 empty items at depth one are refused for their count alone, not their depth.
    for (int i = 0; i < 120000; ++i)
        many += "<item/>";
    many += "</layer-list>";
    EXPECT_EQ(OnlyNote(Read(many)), DrawableNote::Kind::TooManyElements);

    // Blank input one byte over the limit gives TooLarge, not the NoRoot that empty input gives,
    // so size is checked before parsing.
    EXPECT_EQ(OnlyNote(Read(QByteArray(DrawableFileLimit + 1, ' '))), DrawableNote::Kind::TooLarge);
}

TEST(HostileInput, HugeSizesAreOnlyNumbers)
{
    const DrawableFile file = Read(R"(<vector xmlns:android="http://schemas.android.com/apk/res/android"
    android:width="100000dp" android:height="100000dp" android:viewportWidth="1e30" android:viewportHeight="100000">
    <path android:pathData="M0 0L100000 100000" android:fillColor="#000"/></vector>)");
    ASSERT_TRUE(file.root);
    EXPECT_TRUE(file.notes.empty());
    EXPECT_DOUBLE_EQ(file.root->attributes.find(u"width")->number, 100000);
    // 1e30 comes back as the exact double; a huge viewport is stored, not acted on.
    EXPECT_DOUBLE_EQ(file.root->attributes.find(u"viewportWidth")->number, 1e30);
}

TEST(HostileInput, APipeInPlaceOfADrawableOrAValuesFileIsNotWaitedOn)
{
    if (MakeableSpecialFiles().empty())
        GTEST_SKIP() << "no special files on this system";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("res/values"));
    QDir(dir.path()).mkpath(QStringLiteral("res/drawable"));
    for (SpecialFile kind : MakeableSpecialFiles()) {
        // Only non-folder kinds are placed under .xml names.
        if (kind == SpecialFile::Folder)
            continue;
        const QString drawable = dir.filePath(QStringLiteral("res/drawable/%1.xml").arg(SpecialFileName(kind)));
        ASSERT_TRUE(MakeSpecialFile(kind, drawable));
        const DrawableFile file = ReadDrawableFile(drawable);
        EXPECT_FALSE(file.root);
        ASSERT_EQ(file.notes.size(), 1u);
        EXPECT_EQ(file.notes[0].kind, DrawableNote::Kind::Unreadable);
        // Each kind is also placed in res/values, so the table meets it in both folders.
        ASSERT_TRUE(
            MakeSpecialFile(kind, dir.filePath(QStringLiteral("res/values/%1.xml").arg(SpecialFileName(kind)))));
    }
    ResourceTable table;
    table.addResFolder(dir.filePath(QStringLiteral("res")));
    ASSERT_FALSE(table.notes().empty());
    for (const DrawableNote& note : table.notes())
        EXPECT_EQ(note.kind, DrawableNote::Kind::Unreadable);
}

} // namespace
