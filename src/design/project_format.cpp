#include "design/project_format.h"

#include "platform/profile_file.h"

#include <climits>
#include <concepts>
#include <type_traits>

namespace {

// A radius in dp, stored as its position in the radius list. Wrapped so that
// it is not taken for a colour, which is an integer too.
template <typename Int> struct RadiusEntry {
    Int& dp;
};
template <typename Int> RadiusEntry(Int&) -> RadiusEntry<Int>;

template <typename D, typename Plain>
concept DesignOf = std::same_as<std::remove_const_t<D>, Plain>;

// The project format's tables: a kind's entries after the kind entry, in the
// order they are written. Reading, writing and listing all walk them.
template <DesignOf<BackgroundDesign> D, typename Visit> void WalkEntries(D& d, Visit&& entry)
{
    entry("角度", "1", RadiusEntry{d.radiusDp});
    entry("角度", "2", d.corners);
    entry("渐变角度", "1", d.direction);
    entry("边框", "1", d.border);
    entry("阴影", "1", d.shadow);
    entry("中色", "1", d.centre);
    entry("xml_1", "1", d.startColour);
    entry("xml_2", "1", d.centreColour);
    entry("xml_3", "1", d.endColour);
    entry("xml_4", "1", d.borderColour);
    entry("xml_5", "1", d.shadowColour);
}

template <DesignOf<ClickDesign> D, typename Visit> void WalkEntries(D& d, Visit&& entry)
{
    entry("角度", "1", RadiusEntry{d.radiusDp});
    entry("角度", "2", d.corners);
    entry("渐变角度", "1", d.direction);
    entry("边框", "1", d.border);
    entry("xml_1", "1", d.normal.start);
    entry("xml_1", "2", d.normal.centre);
    entry("xml_1", "3", d.normal.end);
    entry("xml_2", "1", d.pressed.start);
    entry("xml_2", "2", d.pressed.centre);
    entry("xml_2", "3", d.pressed.end);
    entry("xml_3", "1", d.normal.border);
    entry("xml_3", "2", d.pressed.border);
}

template <DesignOf<RippleDesign> D, typename Visit> void WalkEntries(D& d, Visit&& entry)
{
    entry("角度", "1", RadiusEntry{d.radiusDp});
    entry("xml_1", "1", d.rippleColour);
    entry("xml_1", "2", d.backgroundColour);
}

template <typename Design> constexpr DesignKind KindOf()
{
    if constexpr (std::same_as<Design, BackgroundDesign>)
        return DesignKind::Background;
    else if constexpr (std::same_as<Design, ClickDesign>)
        return DesignKind::Click;
    else
        return DesignKind::Ripple;
}

const QString KindSection = QStringLiteral("类型");
const QString KindKey = QStringLiteral("1");

template <typename T> using Plain = std::remove_cvref_t<T>;

template <typename Design> Design ReadEntries(const ProfileFile& file)
{
    Design design;
    WalkEntries(design, [&file](const char* section, const char* key, auto&& value) {
        using T = Plain<decltype(value)>;
        const QString s = QString::fromUtf8(section);
        const QString k = QString::fromUtf8(key);
        const auto number = [&] { return ProjectNumber(file.read(s, k, QString())); };
        if constexpr (std::same_as<T, bool>)
            value = file.read(s, k, QStringLiteral("0")) == QLatin1String("1");
        else if constexpr (std::same_as<T, RadiusEntry<int>>)
            value.dp = RadiusFromIndex(number()).value_or(RadiusChoicesDp[0]);
        else if constexpr (std::same_as<T, CornerSet>)
            value = CornerSetFromIndex(number()).value_or(CornerSet::All);
        else if constexpr (std::same_as<T, Direction>)
            value = DirectionFromIndex(number()).value_or(Direction::LeftToRight);
        else if constexpr (std::same_as<T, ColourValue>)
            value = ColourValue(static_cast<unsigned long long>(number()) & 0xFFFFFF);
        else
            static_assert(std::same_as<T, void>, "an entry of a type the format does not store");
    });
    return design;
}

// Whether the value has a place in its list.
template <typename T> bool Storable(const T& value)
{
    if constexpr (std::same_as<T, RadiusEntry<const int>>)
        return RadiusIndex(value.dp).has_value();
    else if constexpr (std::same_as<T, CornerSet>)
        return CornerSetFromIndex(CornerSetIndex(value)).has_value();
    else if constexpr (std::same_as<T, Direction>)
        return DirectionFromIndex(DirectionIndex(value)).has_value();
    else
        return true;
}

template <typename T> QString EntryText(const T& value)
{
    if constexpr (std::same_as<T, RadiusEntry<const int>>)
        return QString::number(*RadiusIndex(value.dp));
    else if constexpr (std::same_as<T, CornerSet>)
        return QString::number(CornerSetIndex(value));
    else if constexpr (std::same_as<T, Direction>)
        return QString::number(DirectionIndex(value));
    else if constexpr (std::same_as<T, bool>)
        return value ? QStringLiteral("1") : QStringLiteral("0");
    else if constexpr (std::same_as<T, ColourValue>)
        return QString::number(value & 0xFFFFFF);
    else
        static_assert(std::same_as<T, void>, "an entry of a type the format does not store");
}

template <typename Design> bool WriteEntries(ProfileFile& file, const Design& design)
{
    bool storable = true;
    WalkEntries(design,
                [&storable](const char*, const char*, const auto& value) { storable = storable && Storable(value); });
    if (!storable || !file.write(KindSection, KindKey, QString::number(DesignKindNumber(KindOf<Design>()))))
        return false;
    bool written = true;
    WalkEntries(design, [&](const char* section, const char* key, const auto& value) {
        written = written && file.write(QString::fromUtf8(section), QString::fromUtf8(key), EntryText(value));
    });
    return written;
}

template <typename Design> std::vector<ProjectEntryName> EntryNames()
{
    std::vector<ProjectEntryName> names;
    const Design design;
    WalkEntries(design, [&names](const char* section, const char* key, const auto&) {
        names.push_back({QString::fromUtf8(section), QString::fromUtf8(key)});
    });
    return names;
}

} // namespace

long long ProjectNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == QLatin1Char('-') || trimmed[i] == QLatin1Char('+')))
        negative = trimmed[i++] == QLatin1Char('-');
    unsigned long long magnitude = 0;
    constexpr unsigned long long Limit = static_cast<unsigned long long>(LLONG_MAX);
    // Digits after a decimal point only add a fraction, which truncation drops.
    for (; i < trimmed.size() && trimmed[i] >= QLatin1Char('0') && trimmed[i] <= QLatin1Char('9'); ++i) {
        const unsigned digit = trimmed[i].unicode() - u'0';
        magnitude = magnitude > (Limit - digit) / 10 ? Limit : magnitude * 10 + digit;
    }
    const long long value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

long long ReadProjectKind(const ProfileFile& file)
{
    return ProjectNumber(file.read(KindSection, KindKey, QString()));
}

BackgroundDesign ReadBackgroundProject(const ProfileFile& file)
{
    return ReadEntries<BackgroundDesign>(file);
}

ClickDesign ReadClickProject(const ProfileFile& file)
{
    return ReadEntries<ClickDesign>(file);
}

RippleDesign ReadRippleProject(const ProfileFile& file)
{
    return ReadEntries<RippleDesign>(file);
}

bool WriteProject(ProfileFile& file, const BackgroundDesign& design)
{
    return WriteEntries(file, design);
}

bool WriteProject(ProfileFile& file, const ClickDesign& design)
{
    return WriteEntries(file, design);
}

bool WriteProject(ProfileFile& file, const RippleDesign& design)
{
    return WriteEntries(file, design);
}

std::vector<ProjectEntryName> ProjectEntries(long long kind)
{
    const std::optional<DesignKind> design = DesignKindFromNumber(kind);
    if (!design)
        return {};
    switch (*design) {
    case DesignKind::Background:
        return EntryNames<BackgroundDesign>();
    case DesignKind::Click:
        return EntryNames<ClickDesign>();
    case DesignKind::Ripple:
        return EntryNames<RippleDesign>();
    }
    return {};
}
