/*
 * Turns the text of an Android attribute value into a typed AttributeValue, and converts
 * dimensions to pixels. ParseAttributeValue first picks out @null, @empty and references, which
 * ParseReference splits into package, type and name. Any other text goes through the literal
 * parsers in a fixed order, limited to the formats the caller allows, so the first one that fits
 * wins. NumberLength is the shared scanner: WholeNumber requires it to cover the whole text, while
 * the dimension parser uses it to find where the unit starts.
 */
#include "attribute_value.h"

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The length of the decimal number at the start of text (sign, digits,
// fraction, exponent), 0 when there is none.
qsizetype NumberLength(QStringView text)
{
    qsizetype at = 0;
    const qsizetype size = text.size();
    if (at < size && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+')))
        ++at;
    // Digits are counted across both the integer and fraction parts, so "5", ".5" and "5." all
    // count as numbers, while a lone sign or "." gives 0.
    qsizetype digits = 0;
    while (at < size && IsDigit(text[at]))
        ++at, ++digits;
    if (at < size && text[at] == QLatin1Char('.')) {
        ++at;
        while (at < size && IsDigit(text[at]))
            ++at, ++digits;
    }
    if (digits == 0)
        return 0;
    // An exponent is taken only when at least one digit follows it; otherwise the 'e' is left out
    // of the length, so "12em" scans as 2 and "em" becomes the unit text.
    if (at < size && (text[at] == QLatin1Char('e') || text[at] == QLatin1Char('E'))) {
        qsizetype exponent = at + 1;
        if (exponent < size && (text[exponent] == QLatin1Char('-') || text[exponent] == QLatin1Char('+')))
            ++exponent;
        qsizetype exponentDigits = 0;
        while (exponent < size && IsDigit(text[exponent]))
            ++exponent, ++exponentDigits;
        if (exponentDigits > 0)
            at = exponent;
    }
    return at;
}

std::optional<double> WholeNumber(QStringView text)
{
    const qsizetype length = NumberLength(text);
    if (length == 0 || length != text.size())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !qIsFinite(value))
        return std::nullopt;
    return value;
}

struct UnitName {
    const char* name;
    DimensionUnit unit;
};
// Units are matched exactly and case-sensitively; "dip" is an alias that yields Dp.
constexpr UnitName UnitNames[] = {
    {"px", DimensionUnit::Px}, {"dp", DimensionUnit::Dp}, {"dip", DimensionUnit::Dp}, {"sp", DimensionUnit::Sp},
    {"pt", DimensionUnit::Pt}, {"in", DimensionUnit::In}, {"mm", DimensionUnit::Mm},
};

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('$');
}

// A name, type or package part must be non-empty and made only of letters, digits, '_', '.' and
// '$'.
bool IsResourceName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name)
        if (!IsNameChar(c))
            return false;
    return true;
}

} // namespace

// Package and type are written only when set, so type "color", name "red" with lead '@' gives
// "@color/red", and package "android", name "x" with lead '?' gives "?android:x".
QString ResourceName::text(QChar lead) const
{
    QString result(lead);
    if (!package.isEmpty())
        result += package + QLatin1Char(':');
    if (!type.isEmpty())
        result += type + QLatin1Char('/');
    return result + name;
}

std::optional<QRgb> ParseColourLiteral(QStringView text)
{
    text = text.trimmed();
    if (text.size() < 2 || text[0] != QLatin1Char('#'))
        return std::nullopt;
    const QStringView digits = text.sliced(1);
    quint32 value = 0;
    for (QChar c : digits) {
        const int digit = c.isDigit()                                        ? c.unicode() - '0'
                          : (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ? c.unicode() - 'a' + 10
                          : (c >= QLatin1Char('A') && c <= QLatin1Char('F')) ? c.unicode() - 'A' + 10
                                                                             : -1;
        if (digit < 0)
            return std::nullopt;
        // Each hex digit shifts in four bits, so "#1a2" gives 0x1A2; digit counts other than 3, 4,
        // 6 or 8 are refused by the switch below.
        value = (value << 4) | quint32(digit);
    }
    // One digit stands for a whole channel in the short forms: #RGB, #ARGB.
    const auto expand = [value](int channel) { return ((value >> (channel * 4)) & 0xF) * 0x11; };
    // For "#1a2" the value is 0x1A2, so expand(2) = 0x11, expand(1) = 0xAA and expand(0) = 0x22,
    // giving red 0x11, green 0xAA and blue 0x22 at full alpha; in the four-digit form the leading
    // digit is alpha.
    switch (digits.size()) {
    case 3:
        return qRgba(expand(2), expand(1), expand(0), 0xFF);
    case 4:
        return qRgba(expand(2), expand(1), expand(0), expand(3));
    case 6:
        // Six digits carry no alpha, so full alpha is ORed in; eight digits are already AARRGGBB.
        return 0xFF000000u | value;
    case 8:
        return value;
    default:
        return std::nullopt;
    }
}

// The number must be followed, after optional spaces, by a known unit, so "12dp" and "12 dp" parse
// but "12" and "12em" do not.
std::optional<Dimension> ParseDimensionLiteral(QStringView text)
{
    text = text.trimmed();
    const qsizetype length = NumberLength(text);
    if (length == 0)
        return std::nullopt;
    const std::optional<double> value = WholeNumber(text.first(length));
    if (!value)
        return std::nullopt;
    const QStringView unit = text.sliced(length).trimmed();
    for (const UnitName& known : UnitNames)
        if (unit == QLatin1String(known.name))
            return Dimension{*value, known.unit};
    return std::nullopt;
}

std::optional<double> ParseFloatLiteral(QStringView text)
{
    return WholeNumber(text.trimmed());
}

std::optional<qint64> ParseIntegerLiteral(QStringView text)
{
    text = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    // Hex text after "0x" goes to base-16 conversion; decimal text must be a full number with no
    // '.', 'e' or 'E', so "12" parses but "1.0" and "1e3" do not. Text that matches neither branch
    // leaves ok false and yields nothing.
    if (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))
        value = text.sliced(2).toLongLong(&ok, 16);
    else if (NumberLength(text) == text.size() && !text.contains(QLatin1Char('.')) &&
             !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')))
        value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<ResourceName> ParseReference(QStringView text)
{
    text = text.trimmed();
    if (text.size() < 2 || (text[0] != QLatin1Char('@') && text[0] != QLatin1Char('?')))
        return std::nullopt;
    const bool theme = text[0] == QLatin1Char('?');
    QStringView rest = text.sliced(1);
    // @+id/x creates an id; @*android:type/x reaches a private framework name.
    if (!theme && (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('*'))))
        rest = rest.sliced(1);
    ResourceName name;
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    // A colon counts as the package separator only before the first slash, so in
    // "@android:color/x" the package is "android", while a colon after the slash stays in the name
    // and fails the name check.
    if (colon >= 0 && (slash < 0 || colon < slash)) {
        name.package = rest.first(colon).toString();
        rest = rest.sliced(colon + 1);
    }
    // After '@' a type is required; after '?' a missing type defaults to attr, so
    // "?android:textColorPrimary" names attr textColorPrimary in package android.
    const qsizetype typeEnd = rest.indexOf(QLatin1Char('/'));
    if (typeEnd >= 0) {
        name.type = rest.first(typeEnd).toString();
        rest = rest.sliced(typeEnd + 1);
    } else if (theme) {
        name.type = QStringLiteral("attr");
    } else {
        return std::nullopt;
    }
    name.name = rest.toString();
    if (!IsResourceName(name.name) || name.type.isEmpty() || !IsResourceName(name.type) ||
        (!name.package.isEmpty() && !IsResourceName(name.package)))
        return std::nullopt;
    // Theme references may only name attributes, so "?color/x" is refused.
    if (theme && name.type != QLatin1String("attr"))
        return std::nullopt;
    return name;
}

AttributeValue ParseAttributeValue(QStringView text, AttributeFormats formats, const QStringList& enumNames)
{
    AttributeValue value;
    // raw keeps the untrimmed text; every other field is taken from the trimmed text.
    value.raw = text.toString();
    const QStringView trimmed = text.trimmed();
    if (trimmed == QLatin1String("@null")) {
        value.form = AttributeValue::Form::Null;
        return value;
    }
    if (trimmed == QLatin1String("@empty")) {
        value.form = AttributeValue::Form::Empty;
        return value;
    }
    // A reference keeps its form even when it is malformed, with valid set false, and the
    // attribute's formats are not consulted for it.
    if (trimmed.startsWith(QLatin1Char('@')) || trimmed.startsWith(QLatin1Char('?'))) {
        const std::optional<ResourceName> name = ParseReference(trimmed);
        value.form = trimmed.startsWith(QLatin1Char('?')) ? AttributeValue::Form::ThemeAttribute
                                                          : AttributeValue::Form::Reference;
        value.valid = name.has_value();
        if (name)
            value.reference = *name;
        return value;
    }
    value.form = AttributeValue::Form::Literal;
    // The order settles ambiguous text: when Integer and Float are both allowed, "12" becomes
    // Integer and only "1.5" reaches Float.
    if (formats & ColourFormat)
        if (const std::optional<QRgb> colour = ParseColourLiteral(trimmed)) {
            value.type = AttributeValue::Type::Colour;
            value.colour = *colour;
            return value;
        }
    if (formats & DimensionFormat)
        if (const std::optional<Dimension> dimension = ParseDimensionLiteral(trimmed)) {
            value.type = AttributeValue::Type::Dimension;
            value.number = dimension->value;
            value.unit = dimension->unit;
            return value;
        }
    // '%p' is tested before '%', so "50%p" is Parent with number 50 and "50%" is Self with 50; the
    // number is kept as written, not divided by 100.
    if (formats & FractionFormat) {
        const bool parent = trimmed.endsWith(QLatin1String("%p"));
        if (parent || trimmed.endsWith(QLatin1Char('%')))
            if (const std::optional<double> number = WholeNumber(trimmed.first(trimmed.size() - (parent ? 2 : 1)))) {
                value.type = AttributeValue::Type::Fraction;
                value.number = *number;
                value.base = parent ? FractionBase::Parent : FractionBase::Self;
                return value;
            }
    }
    // Enum and Flags attributes also take a bare integer, which is typed Integer rather than Enum.
    if (formats & (IntegerFormat | EnumFormat | FlagsFormat))
        if (const std::optional<qint64> integer = ParseIntegerLiteral(trimmed)) {
            value.type = AttributeValue::Type::Integer;
            value.number = double(*integer);
            return value;
        }
    if (formats & FloatFormat)
        if (const std::optional<double> number = WholeNumber(trimmed)) {
            value.type = AttributeValue::Type::Float;
            value.number = *number;
            return value;
        }
    // Matching ignores case, so "TRUE" stores number 1.
    if (formats & BoolFormat) {
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            value.type = AttributeValue::Type::Bool;
            value.number = trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            return value;
        }
    }
    if (formats & EnumFormat) {
        // Enum names must match a listed name whole and with the same case.
        if (enumNames.contains(trimmed.toString())) {
            value.type = AttributeValue::Type::Enum;
            value.names = QStringList{trimmed.toString()};
            return value;
        }
    }
    // Each '|' part is trimmed and must be a listed name, so "a | b" gives names [a, b]; an empty
    // text, or an empty part as in "a||b", fails.
    if (formats & FlagsFormat) {
        QStringList names;
        bool all = !trimmed.isEmpty();
        for (QStringView part : trimmed.split(QLatin1Char('|'))) {
            const QString name = part.trimmed().toString();
            all = all && enumNames.contains(name);
            names.append(name);
        }
        if (all) {
            value.type = AttributeValue::Type::Flags;
            value.names = names;
            return value;
        }
    }
    // String takes whatever is left, so it must be tried last; without it, the value stays a
    // Literal of the default String type with valid false.
    if (formats & StringFormat) {
        value.type = AttributeValue::Type::String;
        return value;
    }
    value.valid = false;
    return value;
}

// With the 160 dpi baseline, 12dp at 320 dpi is 12 * 320 / 160 = 24 px; pt divides by 72 per inch
// and mm by 25.4, and Sp equals Dp because no font scale is applied.
double DimensionToPixels(double value, DimensionUnit unit, double densityDpi)
{
    switch (unit) {
    case DimensionUnit::Px:
        return value;
    case DimensionUnit::Dp:
    case DimensionUnit::Sp:
        return value * densityDpi / 160.0;
    case DimensionUnit::Pt:
        return value * densityDpi / 72.0;
    case DimensionUnit::In:
        return value * densityDpi;
    case DimensionUnit::Mm:
        return value * densityDpi / 25.4;
    }
    // Reached only if unit holds a value outside the enumerators; the value is then returned
    // unscaled.
    return value;
}
