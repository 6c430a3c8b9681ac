/*
 * Tests ParseAttributeValue, which takes an attribute's text, the formats it may take and, for
 * enums and flags, the allowed names, and returns one AttributeValue. The value has a form
 * (literal, reference, theme attribute, null, empty), a type and parsed parts such as number,
 * colour, unit, base or names. It keeps the raw text and a validity flag, so text that matches
 * none of the formats is still kept. DimensionToPixels is checked alongside it.
 */
#include "drawable/attribute_value.h"

#include <gtest/gtest.h>

namespace {

using Form = AttributeValue::Form;
using Type = AttributeValue::Type;

// The colour is checked only for Colour rows, and the number only matters for the others.
struct LiteralCase {
    const char* text;
    AttributeFormats formats;
    Type type;
    double number;
    QRgb colour;
};

TEST(AttributeValue, LiteralsAreTypedAsTheResourceCompilerTypesThem)
{
    // Fraction, float and dimension all offered at once, so the text alone decides the type: "50%"
    // is a Fraction and "0.3" a Float.
    const AttributeFormats anyNumber = FloatFormat | FractionFormat | DimensionFormat;
    // Short colours double each digit. "#fff" gives 0xFFFFFFFF, and "#8f00", read as ARGB, gives
    // 0x88FF0000. Six digits gain an opaque alpha. Spaces around a colour are allowed. "90" is an
    // Integer when both Float and Integer are allowed, "0x10" reads as hex 16, and true and false
    // give 1 and 0.
    const LiteralCase cases[] = {
        {"#fff", ColourFormat, Type::Colour, 0, 0xFFFFFFFF},
        {"#8f00", ColourFormat, Type::Colour, 0, 0x88FF0000},
        {"#123456", ColourFormat, Type::Colour, 0, 0xFF123456},
        {"#80FF0000", ColourFormat, Type::Colour, 0, 0x80FF0000},
        {" #00000000 ", ColourFormat, Type::Colour, 0, 0x00000000},
        {"12dp", DimensionFormat, Type::Dimension, 12, 0},
        {"1.5dip", DimensionFormat, Type::Dimension, 1.5, 0},
        {"-3px", DimensionFormat, Type::Dimension, -3, 0},
        {"50%", anyNumber, Type::Fraction, 50, 0},
        {"12.5%p", anyNumber, Type::Fraction, 12.5, 0},
        {"0.3", anyNumber, Type::Float, 0.3, 0},
        {"1e2", FloatFormat, Type::Float, 100, 0},
        {".5", FloatFormat, Type::Float, 0.5, 0},
        {"90", FloatFormat | IntegerFormat, Type::Integer, 90, 0},
        {"0x10", IntegerFormat, Type::Integer, 16, 0},
        {"true", BoolFormat, Type::Bool, 1, 0},
        {"false", BoolFormat, Type::Bool, 0, 0},
    };
    for (const LiteralCase& c : cases) {
        const AttributeValue value = ParseAttributeValue(QString::fromUtf8(c.text), c.formats);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(value.form, Form::Literal);
        EXPECT_TRUE(value.valid);
        EXPECT_EQ(value.type, c.type);
        EXPECT_DOUBLE_EQ(value.number, c.number);
        if (c.type == Type::Colour) {
            EXPECT_EQ(value.colour, c.colour);
        }
        // Raw keeps the text exactly, spaces included, as in " #00000000 ".
        EXPECT_EQ(value.raw, QString::fromUtf8(c.text)); // kept as written
    }
}

// "dip" reads as Dp, "%" as a fraction of self and "%p" as a fraction of the parent. For pixels,
// dp scales by dpi / 160 (24 × 480 / 160 = 72). A point is 1/72 inch (72 pt at 480 dpi = 480 px),
// an inch is dpi pixels, and px stays as it is.
TEST(AttributeValue, DimensionUnitsAndFractionBases)
{
    EXPECT_EQ(ParseAttributeValue(u"2in", DimensionFormat).unit, DimensionUnit::In);
    EXPECT_EQ(ParseAttributeValue(u"2mm", DimensionFormat).unit, DimensionUnit::Mm);
    EXPECT_EQ(ParseAttributeValue(u"2pt", DimensionFormat).unit, DimensionUnit::Pt);
    EXPECT_EQ(ParseAttributeValue(u"2sp", DimensionFormat).unit, DimensionUnit::Sp);
    EXPECT_EQ(ParseAttributeValue(u"2dip", DimensionFormat).unit, DimensionUnit::Dp);
    EXPECT_EQ(ParseAttributeValue(u"50%", FractionFormat).base, FractionBase::Self);
    EXPECT_EQ(ParseAttributeValue(u"50%p", FractionFormat).base, FractionBase::Parent);
    // TypedValue.applyDimension at xxhdpi (480 dpi).
    EXPECT_DOUBLE_EQ(DimensionToPixels(24, DimensionUnit::Dp, 480), 72);
    EXPECT_DOUBLE_EQ(DimensionToPixels(72, DimensionUnit::Pt, 480), 480);
    EXPECT_DOUBLE_EQ(DimensionToPixels(1, DimensionUnit::In, 480), 480);
    EXPECT_DOUBLE_EQ(DimensionToPixels(7, DimensionUnit::Px, 480), 7);
}

// Colours take 3, 4, 6 or 8 hex digits, so 2 or 5 fail, and "red" is no literal. A dimension needs
// both a number and a known unit. "1.2.3" is no float, "yes" no bool and "1.5" no integer.
TEST(AttributeValue, ValuesThatAreNoneOfTheFormatsAreKeptAndMarkedInvalid)
{
    const struct {
        const char* text;
        AttributeFormats formats;
    } cases[] = {
        {"#12", ColourFormat},   {"#12345", ColourFormat},    {"red", ColourFormat},
        {"12", DimensionFormat}, {"12 dpx", DimensionFormat}, {"dp", DimensionFormat},
        {"1.2.3", FloatFormat},  {"yes", BoolFormat},         {"1.5", IntegerFormat},
    };
    for (const auto& c : cases) {
        const AttributeValue value = ParseAttributeValue(QString::fromUtf8(c.text), c.formats);
        EXPECT_FALSE(value.valid) << c.text;
        EXPECT_EQ(value.raw, QString::fromUtf8(c.text));
    }
}

// An enum takes one of its listed names, or a plain integer, which is typed Integer. Flags split
// on '|' and keep the written order, and every part must be a listed name.
TEST(AttributeValue, EnumsAndFlagsTakeTheirNamesOrAnInteger)
{
    const QStringList shapes = {QStringLiteral("rectangle"), QStringLiteral("oval")};
    const AttributeValue oval = ParseAttributeValue(u"oval", EnumFormat, shapes);
    EXPECT_EQ(oval.type, Type::Enum);
    EXPECT_EQ(oval.names, QStringList{QStringLiteral("oval")});
    EXPECT_FALSE(ParseAttributeValue(u"circle", EnumFormat, shapes).valid);
    EXPECT_EQ(ParseAttributeValue(u"1", EnumFormat, shapes).type, Type::Integer);

    const QStringList gravity = {QStringLiteral("top"), QStringLiteral("center"), QStringLiteral("start")};
    const AttributeValue flags = ParseAttributeValue(u"center|top", FlagsFormat, gravity);
    EXPECT_EQ(flags.type, Type::Flags);
    EXPECT_EQ(flags.names, (QStringList{QStringLiteral("center"), QStringLiteral("top")}));
    EXPECT_FALSE(ParseAttributeValue(u"center|middle", FlagsFormat, gravity).valid);
}

// Expected form and reference parts; an empty package means the app's own resources.
struct ReferenceCase {
    const char* text;
    Form form;
    const char* package;
    const char* type;
    const char* name;
};

// References take the form @[package:]type/name, and "@+id" reads as type id. Theme attributes may
// omit the type, which then reads as attr. All are parsed with ColourFormat, yet count as valid.
TEST(AttributeValue, ReferencesKeepTheirPackageTypeAndName)
{
    const ReferenceCase cases[] = {
        {"@color/accent", Form::Reference, "", "color", "accent"},
        {"@android:color/white", Form::Reference, "android", "color", "white"},
        {"@dimen/corner_radius", Form::Reference, "", "dimen", "corner_radius"},
        {"@drawable/bg_button", Form::Reference, "", "drawable", "bg_button"},
        {"@integer/level", Form::Reference, "", "integer", "level"},
        {"@fraction/half", Form::Reference, "", "fraction", "half"},
        {"@android:id/mask", Form::Reference, "android", "id", "mask"},
        {"@+id/layer", Form::Reference, "", "id", "layer"},
        {"?attr/colorPrimary", Form::ThemeAttribute, "", "attr", "colorPrimary"},
        {"?android:attr/colorBackground", Form::ThemeAttribute, "android", "attr", "colorBackground"},
        {"?colorAccent", Form::ThemeAttribute, "", "attr", "colorAccent"},
        {"?android:colorControlHighlight", Form::ThemeAttribute, "android", "attr", "colorControlHighlight"},
    };
    for (const ReferenceCase& c : cases) {
        const AttributeValue value = ParseAttributeValue(QString::fromUtf8(c.text), ColourFormat);
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(value.valid);
        EXPECT_EQ(value.form, c.form);
        EXPECT_EQ(value.reference.package, QString::fromUtf8(c.package));
        EXPECT_EQ(value.reference.type, QString::fromUtf8(c.type));
        EXPECT_EQ(value.reference.name, QString::fromUtf8(c.name));
    }
    // @null and @empty are forms of their own. A reference without a name, or a theme attribute of
    // a type other than attr, is invalid.
    EXPECT_EQ(ParseAttributeValue(u"@null", ColourFormat).form, Form::Null);
    EXPECT_EQ(ParseAttributeValue(u"@empty", ColourFormat).form, Form::Empty);
    EXPECT_FALSE(ParseAttributeValue(u"@color", ColourFormat).valid);
    EXPECT_FALSE(ParseAttributeValue(u"@color/", ColourFormat).valid);
    EXPECT_FALSE(ParseAttributeValue(u"?style/x", ColourFormat).valid);
}

} // namespace
