/*
 * Tests the layout-preserving attribute rewriter and the crowded-tag finder. RewriteElements is
 * driven by small callbacks that edit an ordered list of name/value pairs. For each case the whole
 * output document is compared, so whitespace and line breaks count. SetAttribute is checked for
 * keeping the position of an existing name and appending a new one. LineOfCrowdedElement is
 * checked for reporting the 1-based line of the first start tag with more attributes than a limit,
 * while skipping comments, CDATA and processing instructions.
 */
#include "xmlgen/element_attributes.h"

#include <gtest/gtest.h>

namespace {

// Most test tags already carry this name, so AddWidth mainly exercises in-place replacement, while
// AddDash's name is never present and exercises appending and line growth.
void AddWidth(ElementAttributes& attributes)
{
    SetAttribute(attributes, QStringLiteral("android:width"), QStringLiteral("3dp"));
}

void AddDash(ElementAttributes& attributes)
{
    SetAttribute(attributes, QStringLiteral("android:dashWidth"), QStringLiteral("4dp"));
}

// Keep changes nothing, so its case demands the output equal the input byte for byte.
void Keep(ElementAttributes&) {}

} // namespace

TEST(RewriteElements, ChangesOnlyTheNamedStartTagsAndKeepsTheirLayout)
{
    const struct {
        const char* what;
        const char* document;
        const char* element;
        // Called once for each start tag whose name matches exactly; names such as "strokes" or
        // "stroke-x" do not match.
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
    // Worked case: a one-line tag indented two spaces that gains a second attribute is split, and
    // each attribute goes on its own line at 2 + 4 = 6 spaces.
    for (const auto& c : cases)
        EXPECT_EQ(RewriteElements(QString::fromUtf8(c.document), QString::fromLatin1(c.element), c.rewrite),
                  QString::fromUtf8(c.expected))
            << c.what;
}

TEST(RewriteElements, HandsTheAttributesOverInTheirOrder)
{
    std::vector<ElementAttributes> seen;
    // The lambda copies the list as handed over, so the test sees the pairs in document order, b
    // before a.
    RewriteElements(QStringLiteral("<r><g b=\"2\" a=\"1\"/><g/></r>"), u"g",
                    [&seen](ElementAttributes& attributes) { seen.push_back(attributes); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (ElementAttributes{{QStringLiteral("b"), QStringLiteral("2")},
                                          {QStringLiteral("a"), QStringLiteral("1")}}));
    // An element with no attributes still reaches the callback, with an empty list.
    EXPECT_TRUE(seen[1].empty());
}

TEST(SetAttribute, ReplacesTheValueOrAppends)
{
    ElementAttributes attributes = {{QStringLiteral("a"), QStringLiteral("1")}};
    // Replacing "a" keeps it first; "b" is new and goes after it.
    SetAttribute(attributes, QStringLiteral("a"), QStringLiteral("2"));
    SetAttribute(attributes, QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(attributes, (ElementAttributes{{QStringLiteral("a"), QStringLiteral("2")},
                                             {QStringLiteral("b"), QStringLiteral("3")}}));
}

namespace {

// A start tag with count attributes named a0, a1...
QString TagWith(int count, const QString& element = QStringLiteral("color"))
{
    // Odd-numbered attributes get the value x>y, so a '>' inside quotes must not end the tag; for
    // example, TagWith(2) gives <color a0="" a1="x>y" with no closing bracket.
    QString tag = QLatin1Char('<') + element;
    for (int i = 0; i < count; ++i)
        tag += QStringLiteral(" a%1=\"%2\"").arg(i).arg(i % 2 ? QStringLiteral("x>y") : QString());
    return tag;
}

} // namespace

TEST(LineOfCrowdedElement, FindsTheFirstTagOverTheLimitAndNothingElse)
{
    // Four attributes, one over the limit of 3 used in the loop below.
    const QString crowded = TagWith(4) + QStringLiteral(">#FFF</color>");
    const struct {
        const char* what;
        QString document;
        // Lines count from 1; in "over it" two newlines precede the tag, so the expected line is
        // 3.
        std::optional<int> line;
    } rows[] = {
        {"at the limit", QStringLiteral("<resources>\n") + TagWith(3) + QStringLiteral("/>\n</resources>"),
         std::nullopt},
        {"over it", QStringLiteral("<resources>\n\n") + crowded + QStringLiteral("\n</resources>"), 3},
        {"the root itself", TagWith(4, QStringLiteral("resources")) + QStringLiteral("/>"), 1},
        {"single quotes and blanks around =", QStringLiteral("<a\n b = 'x' c\t=\"y\"\n d='1' e='2'/>"), 1},
        {"in a comment", QStringLiteral("<r><!-- ") + crowded + QStringLiteral(" --></r>"), std::nullopt},
        {"in CDATA", QStringLiteral("<r><![CDATA[") + crowded + QStringLiteral("]]></r>"), std::nullopt},
        {"in a processing instruction", QStringLiteral("<?pi ") + crowded + QStringLiteral("?><r/>"), std::nullopt},
        {"after a DOCTYPE", QStringLiteral("<!DOCTYPE r>\n") + crowded, std::nullopt},
        {"after an end tag", QStringLiteral("<r>\n</r>\n") + crowded, 3},
        {"a value never closed", QStringLiteral("<a b='1' c=\"2' d='3' e='4'"), std::nullopt},
        {"not a tag's text", QStringLiteral("<a b=1 c=2 d=3 e=4 f=5/>"), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(LineOfCrowdedElement(row.document, 3), row.line);
    }
    // With the default limit, exactly ElementAttributeLimit attributes pass and one more is
    // reported.
    EXPECT_EQ(LineOfCrowdedElement(TagWith(int(ElementAttributeLimit)) + QStringLiteral("/>")), std::nullopt);
    EXPECT_EQ(LineOfCrowdedElement(TagWith(int(ElementAttributeLimit) + 1) + QStringLiteral("/>")), 1);
}
