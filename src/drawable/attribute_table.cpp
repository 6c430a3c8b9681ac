/*
 * Builds a fixed table from context names, such as "shape", "gradient" or "layer-item", to the
 * attributes each accepts and the value formats, enum names or flag names each takes. The table is
 * built once, on the first lookup, and is only read after that through FindAttributeSpec and
 * AttributeContexts. Many contexts start from the shared visible, dither and autoMirrored set
 * through the with helper. layer-list, transition and ripple begin from one shared map, and ripple
 * then adds two attributes. A lookup is two case-sensitive hash finds: first the context, then the
 * attribute name.
 */
#include "attribute_table.h"

#include <QHash>

namespace {

using Table = QHash<QString, QHash<QString, AttributeSpec>>;

// The flag names allowed in gravity attributes, shared by layer-item, clip, scale and bitmap.
const QStringList Gravity = {
    QStringLiteral("top"),
    QStringLiteral("bottom"),
    QStringLiteral("left"),
    QStringLiteral("right"),
    QStringLiteral("center_vertical"),
    QStringLiteral("fill_vertical"),
    QStringLiteral("center_horizontal"),
    QStringLiteral("fill_horizontal"),
    QStringLiteral("center"),
    QStringLiteral("fill"),
    QStringLiteral("clip_vertical"),
    QStringLiteral("clip_horizontal"),
    QStringLiteral("start"),
    QStringLiteral("end"),
};
// Shared by the tintMode attribute of shape, bitmap, nine-patch and vector.
const QStringList TintMode = {QStringLiteral("src_over"), QStringLiteral("src_in"), QStringLiteral("src_atop"),
                              QStringLiteral("multiply"), QStringLiteral("screen"), QStringLiteral("add")};
// Shared by bitmap's three tile attributes and by vector-gradient.
const QStringList TileMode = {QStringLiteral("disabled"), QStringLiteral("clamp"), QStringLiteral("repeat"),
                              QStringLiteral("mirror")};

// Short names for the format bits, so entries read compactly. A combined value means the attribute
// may take any of the formats in it; DrawableRef, for example, takes a reference or a colour.
constexpr AttributeFormats Colour = ColourFormat;
constexpr AttributeFormats Dim = DimensionFormat;
constexpr AttributeFormats Float = FloatFormat;
constexpr AttributeFormats Int = IntegerFormat;
constexpr AttributeFormats Bool = BoolFormat;
constexpr AttributeFormats FloatOrFraction = FloatFormat | FractionFormat;
constexpr AttributeFormats DrawableRef = ReferenceFormat | ColourFormat;
constexpr AttributeFormats Text = StringFormat;

// An enum attribute carries its allowed names in the spec. Flags and Of differ only in the format
// bit, and Of carries no names at all.
AttributeSpec Enum(QStringList names)
{
    return {EnumFormat, std::move(names)};
}
AttributeSpec Flags(QStringList names)
{
    return {FlagsFormat, std::move(names)};
}
AttributeSpec Of(AttributeFormats formats)
{
    return {formats, {}};
}

Table BuildTable()
{
    Table t;
    // The attributes that every context built with with gets in addition to its own.
    const QHash<QString, AttributeSpec> drawableCommon = {
        {QStringLiteral("visible"), Of(Bool)},
        {QStringLiteral("dither"), Of(Bool)},
        {QStringLiteral("autoMirrored"), Of(Bool)},
    };
    // Starts from a copy of the common set and inserts the context's own entries. An own entry
    // with the same name replaces the common one, because QHash::insert overwrites.
    const auto with = [&drawableCommon](std::initializer_list<std::pair<const QString, AttributeSpec>> own) {
        QHash<QString, AttributeSpec> all = drawableCommon;
        for (const auto& [name, spec] : own)
            all.insert(name, spec);
        return all;
    };
    // Kept apart because it is added after the maps of shape and vector are built; vector does not
    // use with, so it cannot take them as own entries.
    const std::pair<const QString, AttributeSpec> opticalInsets[] = {
        {QStringLiteral("opticalInsetLeft"), Of(Dim)},
        {QStringLiteral("opticalInsetTop"), Of(Dim)},
        {QStringLiteral("opticalInsetRight"), Of(Dim)},
        {QStringLiteral("opticalInsetBottom"), Of(Dim)},
    };

    t[QStringLiteral("shape")] = with({
        {QStringLiteral("shape"),
         Enum({QStringLiteral("rectangle"), QStringLiteral("oval"), QStringLiteral("line"), QStringLiteral("ring")})},
        {QStringLiteral("innerRadius"), Of(Dim)},
        {QStringLiteral("innerRadiusRatio"), Of(Float)},
        {QStringLiteral("thickness"), Of(Dim)},
        {QStringLiteral("thicknessRatio"), Of(Float)},
        {QStringLiteral("useLevel"), Of(Bool)},
        {QStringLiteral("tint"), Of(Colour)},
        {QStringLiteral("tintMode"), Enum(TintMode)},
    });
    // Adds the four optical insets to shape, giving it 3 common, 8 own and 4 inset attributes, 15
    // in all.
    for (const auto& inset : opticalInsets)
        t[QStringLiteral("shape")].insert(inset.first, inset.second);
    // Not built with with, so a lookup of "dither" here finds nothing. angle takes a float or an
    // integer, and gradientRadius also accepts a fraction or a dimension.
    t[QStringLiteral("gradient")] = {
        {QStringLiteral("type"), Enum({QStringLiteral("linear"), QStringLiteral("radial"), QStringLiteral("sweep")})},
        {QStringLiteral("angle"), Of(Float | Int)},
        {QStringLiteral("centerX"), Of(FloatOrFraction)},
        {QStringLiteral("centerY"), Of(FloatOrFraction)},
        {QStringLiteral("gradientRadius"), Of(Float | FractionFormat | Dim)},
        {QStringLiteral("startColor"), Of(Colour)},
        {QStringLiteral("centerColor"), Of(Colour)},
        {QStringLiteral("endColor"), Of(Colour)},
        {QStringLiteral("useLevel"), Of(Bool)},
    };
    // Plain map, without the common set.
    t[QStringLiteral("solid")] = {{QStringLiteral("color"), Of(Colour)}};
    t[QStringLiteral("stroke")] = {
        {QStringLiteral("width"), Of(Dim)},
        {QStringLiteral("color"), Of(Colour)},
        {QStringLiteral("dashWidth"), Of(Dim)},
        {QStringLiteral("dashGap"), Of(Dim)},
    };
    t[QStringLiteral("corners")] = {
        {QStringLiteral("radius"), Of(Dim)},
        {QStringLiteral("topLeftRadius"), Of(Dim)},
        {QStringLiteral("topRightRadius"), Of(Dim)},
        {QStringLiteral("bottomLeftRadius"), Of(Dim)},
        {QStringLiteral("bottomRightRadius"), Of(Dim)},
    };
    // width and height are looked up only under "size". The same names under "stroke" or "vector"
    // are separate entries.
    t[QStringLiteral("size")] = {{QStringLiteral("width"), Of(Dim)}, {QStringLiteral("height"), Of(Dim)}};
    t[QStringLiteral("padding")] = {
        {QStringLiteral("left"), Of(Dim)},
        {QStringLiteral("top"), Of(Dim)},
        {QStringLiteral("right"), Of(Dim)},
        {QStringLiteral("bottom"), Of(Dim)},
    };
    // Selector gets the common set plus its fade and sizing flags.
    t[QStringLiteral("selector")] = with({
        {QStringLiteral("variablePadding"), Of(Bool)},
        {QStringLiteral("constantSize"), Of(Bool)},
        {QStringLiteral("enterFadeDuration"), Of(Int)},
        {QStringLiteral("exitFadeDuration"), Of(Int)},
    });
    t[QStringLiteral("animation-list")] = with({
        {QStringLiteral("oneshot"), Of(Bool)},
        {QStringLiteral("variablePadding"), Of(Bool)},
    });
    // The drawable may be given as a reference or as a colour literal, because DrawableRef
    // combines the two.
    t[QStringLiteral("selector-item")] = {
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("id"), Of(ReferenceFormat)},
        {QStringLiteral("duration"), Of(Int)},
    };
    // Built once and copied under three keys. QHash copies share their data until one is changed,
    // so the inserts into ripple below change only ripple's copy.
    const QHash<QString, AttributeSpec> layerList = with({
        {QStringLiteral("opacity"),
         Enum({QStringLiteral("opaque"), QStringLiteral("transparent"), QStringLiteral("translucent")})},
        {QStringLiteral("paddingMode"), Enum({QStringLiteral("nest"), QStringLiteral("stack")})},
        {QStringLiteral("paddingTop"), Of(Dim)},
        {QStringLiteral("paddingBottom"), Of(Dim)},
        {QStringLiteral("paddingLeft"), Of(Dim)},
        {QStringLiteral("paddingRight"), Of(Dim)},
        {QStringLiteral("paddingStart"), Of(Dim)},
        {QStringLiteral("paddingEnd"), Of(Dim)},
    });
    t[QStringLiteral("layer-list")] = layerList;
    t[QStringLiteral("transition")] = layerList;
    t[QStringLiteral("ripple")] = layerList;
    // Only ripple gets color and radius; layer-list and transition keep the shared set unchanged.
    t[QStringLiteral("ripple")].insert(QStringLiteral("color"), Of(Colour));
    t[QStringLiteral("ripple")].insert(QStringLiteral("radius"), Of(Dim));
    // Plain map: layer items get no visible, dither or autoMirrored.
    t[QStringLiteral("layer-item")] = {
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("id"), Of(ReferenceFormat)},
        {QStringLiteral("top"), Of(Dim)},
        {QStringLiteral("bottom"), Of(Dim)},
        {QStringLiteral("left"), Of(Dim)},
        {QStringLiteral("right"), Of(Dim)},
        {QStringLiteral("start"), Of(Dim)},
        {QStringLiteral("end"), Of(Dim)},
        {QStringLiteral("width"), Of(Dim)},
        {QStringLiteral("height"), Of(Dim)},
        {QStringLiteral("gravity"), Flags(Gravity)},
    };
    // Each inset value may be a dimension or a fraction.
    t[QStringLiteral("inset")] = with({
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("inset"), Of(Dim | FractionFormat)},
        {QStringLiteral("insetLeft"), Of(Dim | FractionFormat)},
        {QStringLiteral("insetRight"), Of(Dim | FractionFormat)},
        {QStringLiteral("insetTop"), Of(Dim | FractionFormat)},
        {QStringLiteral("insetBottom"), Of(Dim | FractionFormat)},
    });
    t[QStringLiteral("clip")] = with({
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("clipOrientation"), Flags({QStringLiteral("horizontal"), QStringLiteral("vertical")})},
        {QStringLiteral("gravity"), Flags(Gravity)},
    });
    t[QStringLiteral("scale")] = with({
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("scaleWidth"), Of(FractionFormat)},
        {QStringLiteral("scaleHeight"), Of(FractionFormat)},
        {QStringLiteral("scaleGravity"), Flags(Gravity)},
        {QStringLiteral("level"), Of(Int)},
        {QStringLiteral("useIntrinsicSizeAsMinimum"), Of(Bool)},
    });
    t[QStringLiteral("rotate")] = with({
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("fromDegrees"), Of(Float)},
        {QStringLiteral("toDegrees"), Of(Float)},
        {QStringLiteral("pivotX"), Of(FloatOrFraction)},
        {QStringLiteral("pivotY"), Of(FloatOrFraction)},
    });
    // A level list has only the three common attributes.
    t[QStringLiteral("level-list")] = drawableCommon;
    t[QStringLiteral("level-item")] = {
        {QStringLiteral("drawable"), Of(DrawableRef)},
        {QStringLiteral("minLevel"), Of(Int)},
        {QStringLiteral("maxLevel"), Of(Int)},
    };
    // Same shape as solid's entry but kept under its own context.
    t[QStringLiteral("color")] = {{QStringLiteral("color"), Of(Colour)}};
    t[QStringLiteral("bitmap")] = with({
        {QStringLiteral("src"), Of(ReferenceFormat)},
        {QStringLiteral("antialias"), Of(Bool)},
        {QStringLiteral("filter"), Of(Bool)},
        {QStringLiteral("gravity"), Flags(Gravity)},
        {QStringLiteral("mipMap"), Of(Bool)},
        {QStringLiteral("tileMode"), Enum(TileMode)},
        {QStringLiteral("tileModeX"), Enum(TileMode)},
        {QStringLiteral("tileModeY"), Enum(TileMode)},
        {QStringLiteral("tint"), Of(Colour)},
        {QStringLiteral("tintMode"), Enum(TintMode)},
        {QStringLiteral("alpha"), Of(Float)},
    });
    t[QStringLiteral("nine-patch")] = with({
        {QStringLiteral("src"), Of(ReferenceFormat)},
        {QStringLiteral("tint"), Of(Colour)},
        {QStringLiteral("tintMode"), Enum(TintMode)},
        {QStringLiteral("alpha"), Of(Float)},
    });
    // Not built with with: autoMirrored is listed directly, while visible and dither are absent.
    t[QStringLiteral("vector")] = {
        {QStringLiteral("name"), Of(Text)},
        {QStringLiteral("width"), Of(Dim)},
        {QStringLiteral("height"), Of(Dim)},
        {QStringLiteral("viewportWidth"), Of(Float)},
        {QStringLiteral("viewportHeight"), Of(Float)},
        {QStringLiteral("tint"), Of(Colour)},
        {QStringLiteral("tintMode"), Enum(TintMode)},
        {QStringLiteral("autoMirrored"), Of(Bool)},
        {QStringLiteral("alpha"), Of(Float)},
    };
    // Vector ends with 9 own attributes plus the 4 optical insets.
    for (const auto& inset : opticalInsets)
        t[QStringLiteral("vector")].insert(inset.first, inset.second);
    // Every group transform value is a plain float, unlike rotate's pivots, which also accept
    // fractions.
    t[QStringLiteral("group")] = {
        {QStringLiteral("name"), Of(Text)},        {QStringLiteral("rotation"), Of(Float)},
        {QStringLiteral("pivotX"), Of(Float)},     {QStringLiteral("pivotY"), Of(Float)},
        {QStringLiteral("scaleX"), Of(Float)},     {QStringLiteral("scaleY"), Of(Float)},
        {QStringLiteral("translateX"), Of(Float)}, {QStringLiteral("translateY"), Of(Float)},
    };
    t[QStringLiteral("path")] = {
        {QStringLiteral("name"), Of(Text)},
        {QStringLiteral("pathData"), Of(Text)},
        {QStringLiteral("fillColor"), Of(Colour)},
        {QStringLiteral("strokeColor"), Of(Colour)},
        {QStringLiteral("strokeWidth"), Of(Float)},
        {QStringLiteral("strokeAlpha"), Of(Float)},
        {QStringLiteral("fillAlpha"), Of(Float)},
        {QStringLiteral("trimPathStart"), Of(Float)},
        {QStringLiteral("trimPathEnd"), Of(Float)},
        {QStringLiteral("trimPathOffset"), Of(Float)},
        {QStringLiteral("strokeLineCap"),
         Enum({QStringLiteral("butt"), QStringLiteral("round"), QStringLiteral("square")})},
        {QStringLiteral("strokeLineJoin"),
         Enum({QStringLiteral("miter"), QStringLiteral("round"), QStringLiteral("bevel")})},
        {QStringLiteral("strokeMiterLimit"), Of(Float)},
        {QStringLiteral("fillType"), Enum({QStringLiteral("nonZero"), QStringLiteral("evenOdd")})},
    };
    t[QStringLiteral("clip-path")] = {
        {QStringLiteral("name"), Of(Text)},
        {QStringLiteral("pathData"), Of(Text)},
    };
    // All coordinates here are plain floats, whereas gradient's centerX and centerY also accept
    // fractions.
    t[QStringLiteral("vector-gradient")] = {
        {QStringLiteral("type"), Enum({QStringLiteral("linear"), QStringLiteral("radial"), QStringLiteral("sweep")})},
        {QStringLiteral("startX"), Of(Float)},
        {QStringLiteral("startY"), Of(Float)},
        {QStringLiteral("endX"), Of(Float)},
        {QStringLiteral("endY"), Of(Float)},
        {QStringLiteral("centerX"), Of(Float)},
        {QStringLiteral("centerY"), Of(Float)},
        {QStringLiteral("gradientRadius"), Of(Float)},
        {QStringLiteral("startColor"), Of(Colour)},
        {QStringLiteral("centerColor"), Of(Colour)},
        {QStringLiteral("endColor"), Of(Colour)},
        {QStringLiteral("tileMode"), Enum(TileMode)},
    };
    t[QStringLiteral("gradient-item")] = {
        {QStringLiteral("offset"), Of(Float)},
        {QStringLiteral("color"), Of(Colour)},
    };
    return t;
}

const Table& TheTable()
{
    // A function-local static is initialised once, on the first call, even when several threads
    // call at once.
    static const Table table = BuildTable();
    return table;
}

} // namespace

// Returns a pointer into the static table. Nothing changes the table after it is built, so the
// pointer stays valid for the life of the program. For example, ("shape", "dither") is found
// through the common set, while ("gradient", "dither") and any unknown context give nullptr.
const AttributeSpec* FindAttributeSpec(QStringView context, QStringView name)
{
    const Table& table = TheTable();
    // The hash keys are QString, so each view is copied into a string for the lookup.
    const auto element = table.constFind(context.toString());
    if (element == table.constEnd())
        return nullptr;
    const auto spec = element->constFind(name.toString());
    return spec == element->constEnd() ? nullptr : &*spec;
}

QStringList AttributeContexts()
{
    // QHash gives its keys in no fixed order, so they are sorted to give callers a stable list.
    // Each context appears once.
    QStringList contexts = TheTable().keys();
    contexts.sort();
    return contexts;
}
