#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

// How an attribute's value was written, typed as Android's resource compiler
// types it, with where it stands in the file so that an editor can write it
// back unchanged.

enum class DimensionUnit { Px, Dp, Sp, Pt, In, Mm };

// `%` is a fraction of the drawable's own size, `%p` of its parent's.
enum class FractionBase { Self, Parent };

// The formats an attribute accepts (Android's attr formats), as flags.
enum AttributeFormat : std::uint32_t {
    ColourFormat = 1 << 0,
    DimensionFormat = 1 << 1,
    FloatFormat = 1 << 2,
    IntegerFormat = 1 << 3,
    BoolFormat = 1 << 4,
    FractionFormat = 1 << 5,
    EnumFormat = 1 << 6,  // one name of a list
    FlagsFormat = 1 << 7, // names of a list joined by '|'
    StringFormat = 1 << 8,
    ReferenceFormat = 1 << 9, // a reference and nothing else (android:drawable)
};
using AttributeFormats = std::uint32_t;

// @[package:]type/name, ?[package:][type/]name.
struct ResourceName {
    QString package; // empty for the app's own, "android" for the framework's
    QString type;    // color, dimen, drawable, attr, ...
    QString name;
    bool framework() const { return package == QLatin1String("android"); }
    // As Android writes it, with the given lead ('@' or '?').
    QString text(QChar lead = QLatin1Char('@')) const;
    bool operator==(const ResourceName&) const = default;
};

struct AttributeValue {
    enum class Form {
        Literal,        // typed by `type`
        Reference,      // @type/name: `reference`
        ThemeAttribute, // ?attr/name: `reference` with type "attr"
        Null,           // @null
        Empty,          // @empty
    };
    enum class Type { Colour, Dimension, Float, Integer, Bool, Fraction, Enum, Flags, String };

    QString raw; // the value as the XML parser gave it (entities decoded)
    int line = 0;
    // The value's text between its quotes in the file's text, in UTF-16 code
    // units; -1 for a value that has no place in a file.
    qsizetype offset = -1;
    qsizetype length = 0;

    Form form = Form::Literal;
    Type type = Type::String;
    bool valid = true; // false: a literal that is none of the formats the attribute takes
    QRgb colour = 0;   // Colour: 0xAARRGGBB
    double number = 0; // Dimension, Float, Fraction (as written: 50% is 50), Integer, Bool (0/1)
    DimensionUnit unit = DimensionUnit::Px;
    FractionBase base = FractionBase::Self;
    QStringList names; // Enum, Flags: the names as written
    ResourceName reference;

    bool isReference() const { return form == Form::Reference || form == Form::ThemeAttribute; }
    bool isLiteral(Type t) const { return form == Form::Literal && valid && type == t; }
};

// Types a value as an attribute taking `formats` would: a reference when it
// starts with '@' or '?', else the first format its text fits. enumNames
// lists the names an Enum or Flags attribute takes (an integer is also taken
// for those, as aapt does).
AttributeValue ParseAttributeValue(QStringView text, AttributeFormats formats, const QStringList& enumNames = {});

// Parsers of single literal forms, for resource values and tests.
std::optional<QRgb> ParseColourLiteral(QStringView text); // #RGB #ARGB #RRGGBB #AARRGGBB
struct Dimension {
    double value = 0;
    DimensionUnit unit = DimensionUnit::Px;
};
std::optional<Dimension> ParseDimensionLiteral(QStringView text); // 12dp 1.5sp -3px 2in ...
std::optional<double> ParseFloatLiteral(QStringView text);
std::optional<qint64> ParseIntegerLiteral(QStringView text);  // decimal or 0x hex
std::optional<ResourceName> ParseReference(QStringView text); // @x/y, @android:x/y, ?attr/y, ?android:y

// Pixels of a dimension at a density in dots per inch (160 is mdpi), at a
// font scale of 1: as TypedValue.applyDimension.
double DimensionToPixels(double value, DimensionUnit unit, double densityDpi);
