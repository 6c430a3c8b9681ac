/*
 * Turns a design's values into drawable XML text. A chooser picks a template from the corner-set
 * index and the options, then the template text has each placeholder replaced in turn by
 * FillPlaceholder, with the corner placeholders filled last by FillCorners. Background choice
 * reads a first-match table, while click choice branches only on index 0 and the border. The
 * ripple export yields two documents: the ripple names the shape file as the typed name plus 2,
 * escaped for use in an attribute value.
 */
#include "xmlgen/export_documents.h"

#include "xmlgen/colour_text.h"
#include "xmlgen/placeholders.h"

namespace {

// A row's requirement on one option: Any accepts both values, Set only true, Clear only false.
enum class Need { Any, Set, Clear };

// For Clear the test becomes false == value, so only an unset option passes; Any returns before
// the value is looked at.
bool Matches(Need need, bool value)
{
    return need == Need::Any || (need == Need::Set) == value;
}

// One row of the first-match table: a corner condition, three option requirements, and the
// template picked when all four hold.
struct BackgroundChoice {
    bool allCorners; // corner set 0
    Need shadow;
    Need border;
    Need centre;
    DrawableTemplate result;
};

// Read top to bottom; the first matching row wins. A border outranks the
// shadow-only rows, and per-corner sets never carry shadow layers.
const BackgroundChoice BackgroundChoices[] = {
    {true, Need::Set, Need::Set, Need::Set, DrawableTemplate::BackgroundShadowBorderCentre},
    {true, Need::Set, Need::Set, Need::Clear, DrawableTemplate::BackgroundShadowBorder},
    {true, Need::Any, Need::Set, Need::Set, DrawableTemplate::BackgroundBorderCentre},
    {true, Need::Any, Need::Set, Need::Clear, DrawableTemplate::BackgroundBorder},
    {true, Need::Set, Need::Clear, Need::Set, DrawableTemplate::BackgroundShadowCentre},
    {true, Need::Set, Need::Clear, Need::Clear, DrawableTemplate::BackgroundShadow},
    {true, Need::Clear, Need::Clear, Need::Set, DrawableTemplate::BackgroundPlainCentre},
    {true, Need::Clear, Need::Clear, Need::Clear, DrawableTemplate::BackgroundPlain},
    {false, Need::Any, Need::Set, Need::Set, DrawableTemplate::BackgroundCornersBorderCentre},
    {false, Need::Any, Need::Set, Need::Clear, DrawableTemplate::BackgroundCornersBorder},
    {false, Need::Any, Need::Clear, Need::Set, DrawableTemplate::BackgroundCornersCentre},
    {false, Need::Any, Need::Clear, Need::Clear, DrawableTemplate::BackgroundCorners},
};

// Corner sets 1 to 8 fill the corner placeholders by their table. Any other
// index other than 0 can only come from a hand-edited project; the preview
// rounds no corner then, so the file gets square corners to match instead of
// keeping placeholders no drawable parser accepts.
QString FillCorners(const QString& document, int cornerSet, const QString& radius)
{
    // Index 0 selects a one-radius template, so there are no corner placeholders to fill.
    if (cornerSet == 0)
        return document;
    if (CornerSetCorners(cornerSet))
        return ApplyCornerSet(document, cornerSet, radius);
    // Example: index 9 or -1 has no table row, so all four corner placeholders become 0dp.
    QString filled = document;
    for (const QString& corner : CornerPlaceholders())
        filled = FillPlaceholder(filled, corner, QStringLiteral("0dp"));
    return filled;
}

} // namespace

DrawableTemplate ChooseBackgroundTemplate(int cornerSet, bool shadow, bool border, bool centre)
{
    // Every index other than 0, negative ones included, reaches only the per-corner rows. Example:
    // cornerSet 3 with shadow on, border off and centre on first matches {false, Any, Clear, Set},
    // giving BackgroundCornersCentre. With cornerSet 0, no shadow, border on and centre on, rows
    // one and two fail on the shadow, and row three gives BackgroundBorderCentre.
    for (const BackgroundChoice& row : BackgroundChoices) {
        if (row.allCorners == (cornerSet == 0) && Matches(row.shadow, shadow) && Matches(row.border, border) &&
            Matches(row.centre, centre))
            return row.result;
    }
    Q_UNREACHABLE(); // the rows cover every combination
    return DrawableTemplate::BackgroundPlain;
}

// Any non-zero index, valid or not, takes a corners template and leaves FillCorners to settle its
// placeholders.
DrawableTemplate ChooseClickTemplate(int cornerSet, bool border)
{
    if (cornerSet == 0)
        return border ? DrawableTemplate::ClickBorder : DrawableTemplate::ClickPlain;
    return border ? DrawableTemplate::ClickCornersBorder : DrawableTemplate::ClickCorners;
}

QString BuildBackgroundDocument(const BackgroundDesign& design)
{
    // One radius text serves both the single radius and the rounded corners of a per-corner set,
    // so the two always agree.
    const QString radius = RadiusText(design.radiusItem);
    QString document =
        TemplateText(ChooseBackgroundTemplate(design.cornerSet, design.shadow, design.border, design.centre));
    // Every fill is made whatever the template; one it does not hold is simply not found.
    document = FillPlaceholder(document, QStringLiteral("颜色值1"), ColourToText(design.startColour));
    document = FillPlaceholder(document, QStringLiteral("颜色值2"), ColourToText(design.centreColour));
    document = FillPlaceholder(document, QStringLiteral("颜色值3"), ColourToText(design.endColour));
    document = FillPlaceholder(document, QStringLiteral("颜色值4"), ColourToText(design.borderColour));
    // Every occurrence of the exact text 4dp takes the radius; radius item 10 makes each one 10dp.
    document = FillPlaceholder(document, QStringLiteral("4dp"), radius);
    document = FillPlaceholder(document, QStringLiteral("阴影色"), ColourToText(design.shadowColour));
    document = FillPlaceholder(document, QStringLiteral("渐变角度"), QString::number(design.angle));
    return FillCorners(document, design.cornerSet, radius);
}

QString BuildClickDocument(const ClickDesign& design)
{
    const QString radius = RadiusText(design.radiusItem);
    QString document = TemplateText(ChooseClickTemplate(design.cornerSet, design.border));
    document = FillPlaceholder(document, QStringLiteral("颜色值1"), ColourToText(design.pressedStart));
    document = FillPlaceholder(document, QStringLiteral("颜色值2"), ColourToText(design.pressedCentre));
    document = FillPlaceholder(document, QStringLiteral("颜色值3"), ColourToText(design.pressedEnd));
    // ChooseClickTemplate used this same border flag, so the numbering filled here matches the
    // template that was chosen.
    if (design.border) {
        // The bordered templates number the normal colours from 5.
        document = FillPlaceholder(document, QStringLiteral("边框颜色2"), ColourToText(design.normalBorder));
        document = FillPlaceholder(document, QStringLiteral("颜色值5"), ColourToText(design.normalStart));
        document = FillPlaceholder(document, QStringLiteral("颜色值6"), ColourToText(design.normalCentre));
        document = FillPlaceholder(document, QStringLiteral("颜色值7"), ColourToText(design.normalEnd));
        document = FillPlaceholder(document, QStringLiteral("边框颜色1"), ColourToText(design.pressedBorder));
    } else {
        document = FillPlaceholder(document, QStringLiteral("颜色值4"), ColourToText(design.normalStart));
        document = FillPlaceholder(document, QStringLiteral("颜色值5"), ColourToText(design.normalCentre));
        document = FillPlaceholder(document, QStringLiteral("颜色值6"), ColourToText(design.normalEnd));
    }
    document = FillPlaceholder(document, QStringLiteral("4dp"), radius);
    document = FillPlaceholder(document, QStringLiteral("渐变角度"), QString::number(design.angle));
    return FillCorners(document, design.cornerSet, radius);
}

// Both documents share the radius and the background colour; only the ripple document carries the
// ripple colour and the shape's file name.
RippleDocuments BuildRippleDocuments(const RippleDesign& design)
{
    const QString radius = RadiusText(design.radiusItem);
    const QString background = ColourToText(design.backgroundColour);
    // The placeholder names run crosswise to their meaning: "背景色" sits on
    // the ripple element and takes the ripple colour, "水波色" sits in the
    // solid and takes the background colour.
    QString ripple = TemplateText(DrawableTemplate::RippleDrawable);
    ripple = FillPlaceholder(ripple, QStringLiteral("水波色"), background);
    ripple = FillPlaceholder(ripple, QStringLiteral("背景色"), ColourToText(design.rippleColour));
    ripple = FillPlaceholder(ripple, QStringLiteral("角度"), radius);
    // Escaping keeps a name holding & or a quote from breaking the attribute: R&D becomes
    // R&amp;D2.
    ripple = FillPlaceholder(ripple, QStringLiteral("文件名"), XmlEscaped(design.name + QLatin1Char('2')));

    QString shape = TemplateText(DrawableTemplate::RippleShape);
    shape = FillPlaceholder(shape, QStringLiteral("水波色"), background);
    shape = FillPlaceholder(shape, QStringLiteral("角度"), radius);
    return {ripple, shape};
}

QString XmlEscaped(const QString& text)
{
    QString escaped;
    // The input size is a lower bound, because escaping only ever lengthens the text.
    escaped.reserve(text.size());
    // Works one UTF-16 unit at a time; all five characters are single units, so surrogate pairs
    // pass through unchanged.
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            escaped += QStringLiteral("&amp;");
            break;
        case '<':
            escaped += QStringLiteral("&lt;");
            break;
        case '>':
            escaped += QStringLiteral("&gt;");
            break;
        case '"':
            escaped += QStringLiteral("&quot;");
            break;
        case '\'':
            escaped += QStringLiteral("&apos;");
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

// Only an exact . or .. counts as naming a folder, so ..x passes while a/b and a\b fail. A
// drive-relative name passes this test and is caught by the path comparison in ExportRipple.
bool RippleNameLeavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QStringLiteral(".") ||
           name == QStringLiteral("..");
}
