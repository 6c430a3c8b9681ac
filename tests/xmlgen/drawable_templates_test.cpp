/*
 * Checks each stored drawable template against an outline built here from recurring pieces, and
 * checks the text layout every template must share. ParseXml turns a template into an indented
 * outline of elements, attributes and comments. That outline must equal the entry from
 * ExpectedOutlines, and the map must have one entry per member of AllDrawableTemplates. Derived
 * outlines come from textual replacements on earlier ones. If a replacement's search text is
 * absent, the copy stays unchanged, and that shows up as a mismatch in the comparison.
 */
#include "xml_outline.h"
#include "xmlgen/drawable_templates.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// The element trees as the design describes them, built from its recurring
// pieces and its "as X, but" rules, independently of the stored texts.
// {NS} is the android namespace declaration, {R} one-radius corners,
// {C} per-corner corners, written at the indent they are used at.
QString Expand(QString outline)
{
    // Placeholders are replaced in the raw text, so each must already sit at the indent it stands
    // for; {C} puts its four attributes on one line, as the outline prints them.
    outline.replace(QStringLiteral("{NS}"), QStringLiteral("xmlns:android=") + AndroidNamespace);
    outline.replace(QStringLiteral("{R}"), QStringLiteral("corners android:radius=4dp"));
    outline.replace(QStringLiteral("{C}"), QStringLiteral("corners android:topLeftRadius=左上角 "
                                                          "android:topRightRadius=右上角 "
                                                          "android:bottomLeftRadius=左下角 "
                                                          "android:bottomRightRadius=右下角"));
    // Trimming drops the newline that opens each raw string and any trailing whitespace.
    return outline.trimmed();
}

// The exact centred gradient line; derived outlines search for it to swap in a gradient without a
// centre colour.
const QString CentreGradient =
    QStringLiteral("gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 "
                   "android:endColor=颜色值3");

std::map<DrawableTemplate, QString> ExpectedOutlines()
{
    using T = DrawableTemplate;
    std::map<T, QString> o;

    o[T::BackgroundPlainCentre] = Expand(QStringLiteral(R"(
shape {NS} android:shape=rectangle
  # left to right
  gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
  {R})"));
    // Copied first, because replace changes its QString in place; attribute order differs between
    // templates and is part of what is compared.
    o[T::BackgroundPlain] = QString(o[T::BackgroundPlainCentre])
                                .replace(CentreGradient, QStringLiteral("gradient android:angle=渐变角度 "
                                                                        "android:endColor=颜色值3 "
                                                                        "android:startColor=颜色值1"));

    // A gradient layer under a stroke layer, both with the same one-radius corners.
    o[T::BackgroundBorderCentre] = Expand(QStringLiteral(R"(
layer-list {NS}
  item android:right=0dp
    shape android:shape=rectangle
      # left to right
      gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
      {R}
  item android:right=0dp android:top=0dp android:left=0dp android:bottom=0dp
    shape android:shape=rectangle
      stroke android:color=颜色值4 android:width=1dp
      {R})"));
    o[T::BackgroundBorder] = QString(o[T::BackgroundBorderCentre])
                                 .replace(CentreGradient, QStringLiteral("gradient android:angle=渐变角度 "
                                                                         "android:startColor=颜色值1 "
                                                                         "android:endColor=颜色值3"));

    // Shared by all four shadow templates; it opens with a newline so it joins the layer-list
    // line.
    const QString shadowLayers = QStringLiteral(R"(
  item android:left=3dp android:top=3dp
    shape
      solid android:color=#55000000
      {R}
  item android:bottom=1dp android:left=2dp android:right=1dp android:top=2dp
    shape
      solid android:color=阴影色
      {R})");
    const QString shadowCentreGradient =
        QStringLiteral("gradient android:angle=渐变角度 android:endColor=颜色值3 android:centerColor=颜色值2 "
                       "android:startColor=颜色值1");
    const QString shadowPlainGradient =
        QStringLiteral("gradient android:angle=渐变角度 android:endColor=颜色值3 android:startColor=颜色值1");
    // The leading newline and six spaces put the stroke at the depth of the shape's children.
    const QString stroke = QStringLiteral("\n      stroke android:width=1dp android:color=颜色值4");
    // Builds one shadow outline: the two shadow layers, then a top item whose shape holds a solid
    // fill, the given gradient, an optional stroke and one-radius corners.
    const auto shadowTemplate = [&](const QString& gradient, const QString& extra) {
        return Expand(QStringLiteral("layer-list {NS}") + shadowLayers + QStringLiteral(R"(
  item android:bottom=3dp android:right=3dp
    shape
      solid android:color=颜色值2
      )") + gradient + extra +
                      QStringLiteral("\n      {R}"));
    };
    // The four shadow templates are the four mixes of centre gradient and stroke.
    o[T::BackgroundShadowCentre] = shadowTemplate(shadowCentreGradient, QString());
    o[T::BackgroundShadow] = shadowTemplate(shadowPlainGradient, QString());
    o[T::BackgroundShadowBorderCentre] = shadowTemplate(shadowCentreGradient, stroke);
    o[T::BackgroundShadowBorder] = shadowTemplate(shadowPlainGradient, stroke);

    // The per-corner form of the plain background: the same gradient, with {C} in place of {R}.
    o[T::BackgroundCornersCentre] = Expand(QStringLiteral(R"(
shape {NS} android:shape=rectangle
  # left to right
  gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
  {C})"));
    o[T::BackgroundCorners] = QString(o[T::BackgroundCornersCentre])
                                  .replace(CentreGradient, QStringLiteral("gradient android:angle=渐变角度 "
                                                                          "android:endColor=颜色值3 "
                                                                          "android:startColor=颜色值1"));
    // Per-corner with a border is a selector holding one item, unlike the layer-list used for the
    // one-radius border.
    o[T::BackgroundCornersBorderCentre] = Expand(QStringLiteral(R"(
selector {NS}
  item
    shape
      gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
      {C}
      stroke android:width=1dp android:color=颜色值4)"));
    o[T::BackgroundCornersBorder] = QString(o[T::BackgroundCornersBorderCentre])
                                        .replace(CentreGradient, QStringLiteral("gradient android:angle=渐变角度 "
                                                                                "android:startColor=颜色值1 "
                                                                                "android:endColor=颜色值3"));

    // Two items, the pressed state first and then the default, each with its own three gradient
    // placeholders: 1 to 3, then 4 to 6.
    o[T::ClickPlain] = Expand(QStringLiteral(R"(
selector {NS}
  item android:state_pressed=true
    shape
      # left to right
      gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
      {R}
  item
    shape
      # left to right
      gradient android:angle=渐变角度 android:startColor=颜色值4 android:centerColor=颜色值5 android:endColor=颜色值6
      {R})"));
    // Each state's shape has a stroke and two corners elements, one after the stroke and one after
    // the gradient; the default state uses border colour 2 and gradients 5 to 7.
    o[T::ClickBorder] = Expand(QStringLiteral(R"(
selector {NS}
  item android:state_pressed=true
    shape
      stroke android:width=1dp android:color=边框颜色1
      {R}
      # left to right
      gradient android:angle=渐变角度 android:startColor=颜色值1 android:centerColor=颜色值2 android:endColor=颜色值3
      {R}
  item
    shape
      stroke android:width=1dp android:color=边框颜色2
      {R}
      # left to right
      gradient android:angle=渐变角度 android:startColor=颜色值5 android:centerColor=颜色值6 android:endColor=颜色值7
      {R})"));
    const QString oneRadius = QStringLiteral("corners android:radius=4dp");
    // This replaces every one-radius corners line in both states with the per-corner block.
    o[T::ClickCorners] = QString(o[T::ClickPlain]).replace(oneRadius, Expand(QStringLiteral("{C}")));
    // Only the last corners of each shape become per-corner; those after the strokes stay.
    o[T::ClickCornersBorder] = QString(o[T::ClickBorder])
                                   .replace(QStringLiteral("颜色值3\n      ") + oneRadius,
                                            QStringLiteral("颜色值3\n      ") + Expand(QStringLiteral("{C}")))
                                   .replace(QStringLiteral("颜色值7\n      ") + oneRadius,
                                            QStringLiteral("颜色值7\n      ") + Expand(QStringLiteral("{C}")));

    // A ripple whose first item is the shape with the ripple colour; the second item refers to the
    // file placeholder.
    o[T::RippleDrawable] = Expand(QStringLiteral(R"(
ripple {NS} android:color=背景色
  item
    shape android:shape=rectangle
      solid android:color=水波色
      corners android:radius=角度
  item android:drawable=@drawable/文件名)"));
    o[T::RippleShape] = Expand(QStringLiteral(R"(
shape {NS} android:shape=rectangle
  solid android:color=水波色
  corners android:radius=角度)"));
    return o;
}

} // namespace

TEST(DrawableTemplates, TreesAttributesAndCommentsAreAsDesigned)
{
    const std::map<DrawableTemplate, QString> expected = ExpectedOutlines();
    // A missing or extra entry fails here, before the loop, where at() would throw for a missing
    // one.
    ASSERT_EQ(expected.size(), AllDrawableTemplates.size());
    for (DrawableTemplate which : AllDrawableTemplates) {
        const ParsedXml parsed = ParseXml(TemplateText(which));
        // An empty error string means the template parsed as XML.
        EXPECT_EQ(parsed.error.toStdString(), "") << TemplateName(which).toStdString();
        EXPECT_EQ(parsed.outline.toStdString(), expected.at(which).toStdString()) << TemplateName(which).toStdString();
    }
}

TEST(DrawableTemplates, LayoutIsDeclarationThenLfAndFourSpaceIndents)
{
    for (DrawableTemplate which : AllDrawableTemplates) {
        const QString text = TemplateText(which);
        const std::string name = TemplateName(which).toStdString();
        // The declaration must be followed directly by one LF and the root element's opening
        // bracket, with no blank line between them.
        EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<"))) << name;
        EXPECT_FALSE(text.contains(QLatin1Char('\r'))) << name;
        EXPECT_FALSE(text.contains(QLatin1Char('\t'))) << name;
        // Ending with ">\n" means exactly one trailing LF after the last closing tag.
        EXPECT_TRUE(text.endsWith(QStringLiteral(">\n"))) << name;
        // Matches a line that starts with whole groups of four spaces followed by one to three
        // more before text; six spaces, for example, match as four plus two.
        static const QRegularExpression badIndent(QStringLiteral("^(    )* {1,3}\\S"),
                                                  QRegularExpression::MultilineOption);
        EXPECT_FALSE(badIndent.match(text).hasMatch()) << name;
    }
}
