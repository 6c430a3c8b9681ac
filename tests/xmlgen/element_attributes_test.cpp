#include "xmlgen/element_attributes.h"

#include <gtest/gtest.h>

namespace {

void AddWidth(ElementAttributes& attributes)
{
    SetAttribute(attributes, QStringLiteral("android:width"), QStringLiteral("3dp"));
}

void AddDash(ElementAttributes& attributes)
{
    SetAttribute(attributes, QStringLiteral("android:dashWidth"), QStringLiteral("4dp"));
}

void Keep(ElementAttributes&) {}

} // namespace

TEST(RewriteElements, ChangesOnlyTheNamedStartTagsAndKeepsTheirLayout)
{
    const struct {
        const char* what;
        const char* document;
        const char* element;
        void (*rewrite)(ElementAttributes&);
        const char* expected;
    } cases[] = {
        {"value replaced in place, lines kept",
         "<a>\n    <stroke\n        android:color=\"#000000\"\n        android:width=\"1dp\" />\n</a>\n", "stroke",
         AddWidth, "<a>\n    <stroke\n        android:color=\"#000000\"\n        android:width=\"3dp\" />\n</a>\n"},
        {"added at the end on a line of its own",
         "<a>\n    <stroke\n        android:width=\"1dp\"\n        android:color=\"#000000\" />\n</a>\n", "stroke",
         AddDash,
         "<a>\n    <stroke\n        android:width=\"1dp\"\n        android:color=\"#000000\"\n"
         "        android:dashWidth=\"4dp\" />\n</a>\n"},
        {"one line stays one line with one attribute", "<a>\n  <stroke android:width=\"1dp\"/>\n</a>", "stroke",
         AddWidth, "<a>\n  <stroke android:width=\"3dp\"/>\n</a>"},
        {"one line grows lines four spaces deeper than its tag", "<a>\n  <stroke android:width=\"1dp\" />\n</a>",
         "stroke", AddDash, "<a>\n  <stroke\n      android:width=\"1dp\"\n      android:dashWidth=\"4dp\" />\n</a>"},
        {"a tag that is not empty keeps its end", "<stroke a=\"1\">x</stroke>", "stroke", AddWidth,
         "<stroke\n    a=\"1\"\n    android:width=\"3dp\">x</stroke>"},
        {"every element of the name", "<r><stroke/><b/><stroke/></r>", "stroke", AddWidth,
         "<r><stroke android:width=\"3dp\"/><b/><stroke android:width=\"3dp\"/></r>"},
        {"longer names and end tags are other elements", "<r><strokes a=\"1\"/><stroke-x/></r><!-- <stroke -->",
         "stroke", AddWidth, "<r><strokes a=\"1\"/><stroke-x/></r><!-- <stroke -->"},
        {"unchanged attributes keep the bytes, odd blanks too", "<r>\n<stroke   a = \"1\"\tb=\"2\"  />\n</r>", "stroke",
         Keep, "<r>\n<stroke   a = \"1\"\tb=\"2\"  />\n</r>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewriteElements(QString::fromUtf8(c.document), QString::fromLatin1(c.element), c.rewrite),
                  QString::fromUtf8(c.expected))
            << c.what;
}

TEST(RewriteElements, HandsTheAttributesOverInTheirOrder)
{
    std::vector<ElementAttributes> seen;
    RewriteElements(QStringLiteral("<r><g b=\"2\" a=\"1\"/><g/></r>"), u"g",
                    [&seen](ElementAttributes& attributes) { seen.push_back(attributes); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (ElementAttributes{{QStringLiteral("b"), QStringLiteral("2")},
                                          {QStringLiteral("a"), QStringLiteral("1")}}));
    EXPECT_TRUE(seen[1].empty());
}

TEST(SetAttribute, ReplacesTheValueOrAppends)
{
    ElementAttributes attributes = {{QStringLiteral("a"), QStringLiteral("1")}};
    SetAttribute(attributes, QStringLiteral("a"), QStringLiteral("2"));
    SetAttribute(attributes, QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(attributes, (ElementAttributes{{QStringLiteral("a"), QStringLiteral("2")},
                                             {QStringLiteral("b"), QStringLiteral("3")}}));
}
