#include "design/drawable_document.h"

#include "design/colour_names.h"
#include "xmlgen/colour_text.h"
#include "xmlgen/element_attributes.h"
#include "xmlgen/placeholders.h"

namespace {

enum class Need { Any, Set, Clear };

bool Matches(Need need, bool value)
{
    return need == Need::Any || (need == Need::Set) == value;
}

struct BackgroundChoice {
    bool allCorners;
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

QString Dp(int value)
{
    return RadiusText(QString::number(value));
}

// Every <corners> element gets the four radii in place of what the template
// wrote, in the order the per-corner templates write them.
QString WithCustomCorners(const QString& document, const CornerRadii& radii)
{
    return RewriteElements(document, u"corners", [&radii](ElementAttributes& attributes) {
        attributes = {{QStringLiteral("android:topLeftRadius"), Dp(radii.topLeft)},
                      {QStringLiteral("android:topRightRadius"), Dp(radii.topRight)},
                      {QStringLiteral("android:bottomLeftRadius"), Dp(radii.bottomLeft)},
                      {QStringLiteral("android:bottomRightRadius"), Dp(radii.bottomRight)}};
    });
}

// The per-corner sets fill the corner placeholders by their table; the custom
// set rewrites the one-radius elements of the all-corners templates. A value
// outside the enum can only be made by a cast; the preview rounds no corner
// then, so the file gets square corners to match instead of keeping
// placeholders no drawable parser accepts.
QString FillCorners(const QString& document, CornerSet corners, const CornerRadii& customRadii, const QString& radius)
{
    if (corners == CornerSet::All)
        return document;
    if (corners == CornerSet::Custom)
        return WithCustomCorners(document, customRadii);
    const int cornerSet = CornerSetIndex(corners);
    if (CornerSetCorners(cornerSet))
        return ApplyCornerSet(document, cornerSet, radius);
    QString filled = document;
    for (const QString& corner : CornerPlaceholders())
        filled = FillPlaceholder(filled, corner, QStringLiteral("0dp"));
    return filled;
}

// The templates' strokes are 1dp and solid; anything else rewrites every
// stroke, so a classic border keeps its text.
QString WithBorderStyle(const QString& document, const BorderStyle& style)
{
    if (style.widthDp == BorderStyle().widthDp && style.dashWidthDp == 0)
        return document;
    return RewriteElements(document, u"stroke", [&style](ElementAttributes& attributes) {
        SetAttribute(attributes, QStringLiteral("android:width"), Dp(style.widthDp));
        if (style.dashWidthDp > 0) {
            SetAttribute(attributes, QStringLiteral("android:dashWidth"), Dp(style.dashWidthDp));
            SetAttribute(attributes, QStringLiteral("android:dashGap"), Dp(style.dashGapDp));
        }
    });
}

// Linear is what the templates write. The angle stays on the other types:
// Android ignores it there, and the element keeps the template's text.
QString WithGradientType(const QString& document, GradientType type, int radiusDp)
{
    if (type != GradientType::Radial && type != GradientType::Sweep)
        return document;
    return RewriteElements(document, u"gradient", [type, radiusDp](ElementAttributes& attributes) {
        if (type == GradientType::Radial) {
            SetAttribute(attributes, QStringLiteral("android:type"), QStringLiteral("radial"));
            SetAttribute(attributes, QStringLiteral("android:gradientRadius"), Dp(radiusDp));
        } else {
            SetAttribute(attributes, QStringLiteral("android:type"), QStringLiteral("sweep"));
        }
    });
}

// The shadow templates' top shape writes the centre colour as a <solid>
// before its <gradient>. GradientDrawable keeps that solid colour's alpha on
// the paint that draws the gradient, so a translucent one would fade the whole
// gradient: such a solid is written opaque (its colour is never seen, only its
// alpha counts). An opaque colour keeps its text, and its binding.
QString WithOpaqueSolidUnderGradient(const QString& document, const AnyDesign& design)
{
    constexpr int CentreSlot = 1;
    const ColourValue day = SlotColour(design, CentreSlot);
    const ColourValue night = SlotColour(NightDesign(design), CentreSlot);
    if (ColourAlpha(day) == 255 && ColourAlpha(night) == 255)
        return document;
    return RewriteElements(document, u"solid", [day](ElementAttributes& attributes) {
        for (auto& [name, value] : attributes)
            if (name == QLatin1String("android:color") && value == QStringLiteral("颜色值2"))
                value = ColourToText(OpaqueColour(day));
    });
}

} // namespace

bool HasShadowLayers(const BackgroundDesign& design)
{
    return design.shadow && RoundedAlike(design.corners, design.customRadii);
}

DrawableTemplate ChooseBackgroundTemplate(CornerSet corners, bool shadow, bool border, bool centre)
{
    // The custom set rewrites the corners of the all-corners templates.
    const bool allCorners = corners == CornerSet::All || corners == CornerSet::Custom;
    for (const BackgroundChoice& row : BackgroundChoices) {
        if (row.allCorners == allCorners && Matches(row.shadow, shadow) && Matches(row.border, border) &&
            Matches(row.centre, centre))
            return row.result;
    }
    Q_UNREACHABLE(); // the rows cover every combination
    return DrawableTemplate::BackgroundPlain;
}

DrawableTemplate ChooseBackgroundTemplate(const BackgroundDesign& design)
{
    return ChooseBackgroundTemplate(design.corners, HasShadowLayers(design), design.border, design.centre);
}

DrawableTemplate ChooseClickTemplate(CornerSet corners, bool border)
{
    if (corners == CornerSet::All || corners == CornerSet::Custom)
        return border ? DrawableTemplate::ClickBorder : DrawableTemplate::ClickPlain;
    return border ? DrawableTemplate::ClickCornersBorder : DrawableTemplate::ClickCorners;
}

QString BackgroundDocument(const BackgroundDesign& design)
{
    const QString radius = RadiusText(QString::number(design.radiusDp));
    QString document = TemplateText(ChooseBackgroundTemplate(design));
    // Every fill is made whatever the template; one it does not hold is simply not found.
    const AnyDesign any = design;
    // Colours in slot order: start, centre, end, border, shadow.
    document = WithOpaqueSolidUnderGradient(document, any);
    document = FillPlaceholder(document, QStringLiteral("颜色值1"), ColourAttribute(any, 0));
    document = FillPlaceholder(document, QStringLiteral("颜色值2"), ColourAttribute(any, 1));
    document = FillPlaceholder(document, QStringLiteral("颜色值3"), ColourAttribute(any, 2));
    document = FillPlaceholder(document, QStringLiteral("颜色值4"), ColourAttribute(any, 3));
    document = FillPlaceholder(document, QStringLiteral("4dp"), radius);
    document = FillPlaceholder(document, QStringLiteral("阴影色"), ColourAttribute(any, 4));
    document = FillPlaceholder(document, QStringLiteral("渐变角度"), QString::number(GradientAngle(design.direction)));
    // The richer options rewrite elements after every placeholder is filled,
    // so that no value they write can be taken for a placeholder ("4dp").
    document = FillCorners(document, design.corners, design.customRadii, radius);
    if (design.border)
        document = WithBorderStyle(document, design.borderStyle);
    return WithGradientType(document, design.gradientType, design.gradientRadiusDp);
}

QString ClickDocument(const ClickDesign& design)
{
    const QString radius = RadiusText(QString::number(design.radiusDp));
    QString document = TemplateText(ChooseClickTemplate(design.corners, design.border));
    const AnyDesign any = design;
    // Slots: normal start, centre, end 0-2, pressed 3-5, normal border 6, pressed border 7.
    document = FillPlaceholder(document, QStringLiteral("颜色值1"), ColourAttribute(any, 3));
    document = FillPlaceholder(document, QStringLiteral("颜色值2"), ColourAttribute(any, 4));
    document = FillPlaceholder(document, QStringLiteral("颜色值3"), ColourAttribute(any, 5));
    if (design.border) {
        // The bordered templates number the normal colours from 5.
        document = FillPlaceholder(document, QStringLiteral("边框颜色2"), ColourAttribute(any, 6));
        document = FillPlaceholder(document, QStringLiteral("颜色值5"), ColourAttribute(any, 0));
        document = FillPlaceholder(document, QStringLiteral("颜色值6"), ColourAttribute(any, 1));
        document = FillPlaceholder(document, QStringLiteral("颜色值7"), ColourAttribute(any, 2));
        document = FillPlaceholder(document, QStringLiteral("边框颜色1"), ColourAttribute(any, 7));
    } else {
        document = FillPlaceholder(document, QStringLiteral("颜色值4"), ColourAttribute(any, 0));
        document = FillPlaceholder(document, QStringLiteral("颜色值5"), ColourAttribute(any, 1));
        document = FillPlaceholder(document, QStringLiteral("颜色值6"), ColourAttribute(any, 2));
    }
    document = FillPlaceholder(document, QStringLiteral("4dp"), radius);
    document = FillPlaceholder(document, QStringLiteral("渐变角度"), QString::number(GradientAngle(design.direction)));
    document = FillCorners(document, design.corners, design.customRadii, radius);
    return design.border ? WithBorderStyle(document, design.borderStyle) : document;
}

RippleDocuments RippleDocumentsFor(const RippleDesign& design, const QString& name)
{
    const QString radius = RadiusText(QString::number(design.radiusDp));
    const AnyDesign any = design;
    const QString background = ColourAttribute(any, 1);
    // The placeholder names run crosswise to their meaning: "背景色" sits on
    // the ripple element and takes the ripple colour, "水波色" sits in the
    // solid and takes the background colour.
    QString ripple = TemplateText(DrawableTemplate::RippleDrawable);
    ripple = FillPlaceholder(ripple, QStringLiteral("水波色"), background);
    ripple = FillPlaceholder(ripple, QStringLiteral("背景色"), ColourAttribute(any, 0));
    ripple = FillPlaceholder(ripple, QStringLiteral("角度"), radius);
    ripple = FillPlaceholder(ripple, QStringLiteral("文件名"), XmlEscaped(name + QLatin1Char('2')));

    QString shape = TemplateText(DrawableTemplate::RippleShape);
    shape = FillPlaceholder(shape, QStringLiteral("水波色"), background);
    shape = FillPlaceholder(shape, QStringLiteral("角度"), radius);
    return {ripple, shape};
}

QString XmlEscaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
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

bool RippleNameLeavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QStringLiteral(".") ||
           name == QStringLiteral("..");
}
