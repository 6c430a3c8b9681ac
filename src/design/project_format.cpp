/*
 * Reads and writes designs as section and key entries of a ProfileFile, driven by one table of
 * entries per kind. WalkDesignEntries lists a kind's fixed entries, and WalkShapeOptions and
 * WalkColourOptions add optional ones. Reading, the storability check, writing and name listing
 * all walk the same table with a generic visitor that branches on each entry's type, so keys and
 * order stay in step everywhere. Option wrappers carry a wanted flag that writing uses. A save
 * first checks every value, then writes the kind entry, then each entry; a read clamps or falls
 * back on bad text and finally makes bound names consistent.
 */
#include "design/project_format.h"

#include "core/profile_file.h"
#include "design/colour_names.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <type_traits>

namespace {

// A radius in dp, stored as its position in the radius list. Wrapped so that
// it is not taken for a colour, which is an integer too.
template <typename Int> struct RadiusEntry {
    // Holds a reference, so a walk over a const design deduces RadiusEntry<const int>; the
    // visitors test for exactly that type.
    Int& dp;
};
template <typename Int> RadiusEntry(Int&) -> RadiusEntry<Int>;

// The richer shape options are stored only when their group differs from the
// classic design, so that a classic project keeps its bytes. wanted says
// whether it differs; an entry the file already holds is written anyway, so
// that a stale value never outlives going back to the classic.
// A number in dp, read clamped to its range, or as the classic value when its
// text holds no number.
template <typename Int> struct OptionNumber {
    Int& value;
    int classic;
    int min;
    int max;
    bool wanted;
};
// Each deduction guide lets the table write OptionNumber{...} and get OptionNumber<int> or
// OptionNumber<const int> from the constness of the member, so one table serves both reading and
// writing.
template <typename Int> OptionNumber(Int&, int, int, int, bool) -> OptionNumber<Int>;

// The gradient type, as its position in the type list.
template <typename Type> struct OptionType {
    Type& value;
    bool wanted;
};
template <typename Type> OptionType(Type&, bool) -> OptionType<Type>;

// A colour's alpha, 0 to 255, read after the colour itself; a missing or
// non-numeric entry is opaque.
template <typename Colour> struct OptionAlpha {
    Colour& colour;
    bool wanted;
};
template <typename Colour> OptionAlpha(Colour&, bool) -> OptionAlpha<Colour>;

// The colour resource name a slot is bound to; an empty text binds none.
template <typename Names> struct OptionName {
    Names& names;
    int slot;
    bool wanted;
};
template <typename Names> OptionName(Names&, int, bool) -> OptionName<Names>;

// A bound slot's night value, as decimal 0x00BBGGRR and then its alpha; an
// empty text is no night value.
template <typename Names> struct OptionNight {
    Names& names;
    int slot;
    bool alpha; // the alpha entry, read after the colour entry
    bool wanted;
};
template <typename Names> OptionNight(Names&, int, bool, bool) -> OptionNight<Names>;

// Marks the optional wrappers. Wanted uses it to decide whether to write an entry, and EntryNames
// uses it to leave the entry out of the classic list. Plain values, enums, colours and RadiusEntry
// are not options and are always written.
template <typename T> inline constexpr bool IsOption = false;
template <typename Int> inline constexpr bool IsOption<OptionNumber<Int>> = true;
template <typename Type> inline constexpr bool IsOption<OptionType<Type>> = true;
template <typename Colour> inline constexpr bool IsOption<OptionAlpha<Colour>> = true;
template <typename Names> inline constexpr bool IsOption<OptionName<Names>> = true;
template <typename Names> inline constexpr bool IsOption<OptionNight<Names>> = true;

// Shared by both kinds that have corners and a border; after the classic
// entries, in this order.
template <typename D, typename Visit> void WalkShapeOptions(D& d, Visit&& entry)
{
    // The four custom radii are wanted when the corner set is Custom or any radius is nonzero;
    // with corners All and radii of 0 they stay out of a file that never held them.
    const bool cornersWanted = d.corners == CornerSet::Custom || d.customRadii != CornerRadii();
    entry("圆角", "1", OptionNumber{d.customRadii.topLeft, 0, 0, CornerRadiusMaxDp, cornersWanted});
    entry("圆角", "2", OptionNumber{d.customRadii.topRight, 0, 0, CornerRadiusMaxDp, cornersWanted});
    entry("圆角", "3", OptionNumber{d.customRadii.bottomRight, 0, 0, CornerRadiusMaxDp, cornersWanted});
    entry("圆角", "4", OptionNumber{d.customRadii.bottomLeft, 0, 0, CornerRadiusMaxDp, cornersWanted});
    // A default-constructed BorderStyle is the classic style. Its fields are also the fallbacks
    // for style text that holds no number.
    const BorderStyle classic;
    const bool borderWanted = d.borderStyle != classic;
    entry("边框样式", "1",
          OptionNumber{d.borderStyle.widthDp, classic.widthDp, BorderWidthMinDp, BorderWidthMaxDp, borderWanted});
    entry("边框样式", "2", OptionNumber{d.borderStyle.dashWidthDp, classic.dashWidthDp, 0, DashMaxDp, borderWanted});
    entry("边框样式", "3", OptionNumber{d.borderStyle.dashGapDp, classic.dashGapDp, 0, DashMaxDp, borderWanted});
}

// Matches the design type whether or not it is const, so each WalkDesignEntries overload serves
// both mutable and const walks.
template <typename D, typename Plain>
concept DesignOf = std::same_as<std::remove_const_t<D>, Plain>;

// The project format's tables: a kind's entries after the kind entry, in the
// order they are written. Reading, writing and listing all walk them.
template <DesignOf<BackgroundDesign> D, typename Visit> void WalkDesignEntries(D& d, Visit&& entry)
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
    entry("渐变类型", "1", OptionType{d.gradientType, d.gradientType != GradientType::Linear});
    entry("渐变半径", "1",
          OptionNumber{d.gradientRadiusDp, DefaultGradientRadiusDp, GradientRadiusMinDp, GradientRadiusMaxDp,
                       d.gradientRadiusDp != DefaultGradientRadiusDp});
    WalkShapeOptions(d, entry);
}

template <DesignOf<ClickDesign> D, typename Visit> void WalkDesignEntries(D& d, Visit&& entry)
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
    WalkShapeOptions(d, entry);
}

template <DesignOf<RippleDesign> D, typename Visit> void WalkDesignEntries(D& d, Visit&& entry)
{
    entry("角度", "1", RadiusEntry{d.radiusDp});
    entry("xml_1", "1", d.rippleColour);
    entry("xml_1", "2", d.backgroundColour);
}

// Alpha, names and night values follow every other entry, one section each,
// keyed by the colour's own entry ("xml_1.2"); colours in the order of their
// entries, which is their slot order.
template <typename D, typename Visit> void WalkColourOptions(D& d, Visit&& entry)
{
    using Colour = std::conditional_t<std::is_const_v<D>, const ColourValue, ColourValue>;
    std::vector<std::pair<QByteArray, Colour*>> colours;
    WalkDesignEntries(d, [&colours](const char* section, const char* key, auto&& value) {
        if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, ColourValue>)
            colours.push_back({QByteArray(section) + '.' + key, &value});
    });
    const auto bound = [&d](int slot) { return d.names.count(slot) > 0; };
    const auto night = [&d](int slot) { return d.names.count(slot) > 0 && d.names.at(slot).night.has_value(); };
    for (const auto& [key, colour] : colours)
        entry("颜色透明度", key.constData(), OptionAlpha{*colour, ColourAlpha(*colour) != 255});
    for (int slot = 0; slot < static_cast<int>(colours.size()); ++slot)
        entry("颜色名", colours[slot].first.constData(), OptionName{d.names, slot, bound(slot)});
    for (int slot = 0; slot < static_cast<int>(colours.size()); ++slot)
        entry("夜间颜色", colours[slot].first.constData(), OptionNight{d.names, slot, false, night(slot)});
    for (int slot = 0; slot < static_cast<int>(colours.size()); ++slot)
        entry("夜间透明度", colours[slot].first.constData(), OptionNight{d.names, slot, true, night(slot)});
}

template <typename D, typename Visit> void WalkEntries(D& d, Visit&& entry)
{
    WalkDesignEntries(d, entry);
    WalkColourOptions(d, entry);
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

// Whether a text holds a number at its start, as ProjectNumber reads one.
bool HoldsNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype digit = !trimmed.isEmpty() && (trimmed[0] == QLatin1Char('-') || trimmed[0] == QLatin1Char('+'));
    return digit < trimmed.size() && trimmed[digit].isDigit() && trimmed[digit].unicode() < 0x80;
}

// Whether the file holds the entry, whatever its value; no value can hold a line break.
bool Holds(const ProfileFile& file, const QString& section, const QString& key)
{
    const QString absent = QStringLiteral("\n");
    return file.read(section, key, absent) != absent;
}

// Entries are applied in walk order. A missing bool reads "0" and is false; radius, corner set,
// direction and gradient type fall back to the first radius choice, All, LeftToRight and Linear
// when the index is not in their list. A colour keeps only its low 24 bits, so "-1" becomes
// 0xFFFFFF; the colour's alpha comes later from its own entry.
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
        else if constexpr (std::same_as<T, OptionType<GradientType>>)
            value.value = GradientTypeFromIndex(number()).value_or(GradientType::Linear);
        else if constexpr (std::same_as<T, OptionNumber<int>>) {
            // Text without a number gives the classic value, and a number is clamped to its range:
            // "999" for a corner radius gives CornerRadiusMaxDp.
            const QString text = file.read(s, k, QString());
            value.value = HoldsNumber(text)
                              ? static_cast<int>(std::clamp<long long>(ProjectNumber(text), value.min, value.max))
                              : value.classic;
        } else if constexpr (std::same_as<T, OptionAlpha<ColourValue>>) {
            const QString text = file.read(s, k, QString());
            // A missing or non-numeric alpha leaves the colour as read; a number is clamped to 0
            // to 255.
            if (HoldsNumber(text))
                value.colour = WithColourAlpha(value.colour, int(std::clamp<long long>(ProjectNumber(text), 0, 255)));
        } else if constexpr (std::same_as<T, OptionName<ColourNames>>) {
            const QString name = file.read(s, k, QString());
            // An empty or unacceptable name leaves the slot unbound. A valid name binds the slot
            // with no night value yet, and that is filled in by the night entries walked after it.
            if (IsColourName(name))
                value.names[value.slot] = ColourName{name, std::nullopt};
        } else if constexpr (std::same_as<T, OptionNight<ColourNames>>) {
            const QString text = file.read(s, k, QString());
            const auto found = value.names.find(value.slot);
            // A night value for an unbound slot is ignored. The night alpha applies only once a
            // night colour exists, which is why the night-alpha entries are walked after the
            // night-colour entries.
            if (found == value.names.end() || !HoldsNumber(text))
                return;
            if (!value.alpha)
                found->second.night = ColourValue(static_cast<unsigned long long>(ProjectNumber(text)) & 0xFFFFFF);
            else if (found->second.night)
                found->second.night =
                    WithColourAlpha(*found->second.night, int(std::clamp<long long>(ProjectNumber(text), 0, 255)));
        } else
            static_assert(std::same_as<T, void>, "an entry of a type the format does not store");
    });
    // Colours bound to one name hold one value, whatever a hand-edited file says.
    return std::get<Design>(WithNamesConsistent(AnyDesign(design)));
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
    else if constexpr (std::same_as<T, OptionType<const GradientType>>)
        return GradientTypeFromIndex(GradientTypeIndex(value.value)).has_value();
    else if constexpr (std::same_as<T, OptionNumber<const int>>)
        return value.value >= value.min && value.value <= value.max;
    else if constexpr (std::same_as<T, OptionName<const ColourNames>>)
        return !value.names.count(value.slot) || IsColourName(value.names.at(value.slot).name);
    else
        return true;
}

// Whether a save writes the entry into the file.
template <typename T> bool Wanted(const T& value, const ProfileFile& file, const QString& section, const QString& key)
{
    // An option is written when wanted, or when the file already holds it. Going back to the
    // classic design then overwrites the old entry with the classic value instead of leaving the
    // stale one.
    if constexpr (IsOption<T>)
        return value.wanted || Holds(file, section, key);
    else
        return true;
}

template <typename T> QString EntryText(const T& value)
{
    // Dereferencing RadiusIndex relies on WriteEntries having checked Storable first, so the
    // radius is known to be in the list.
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
    else if constexpr (std::same_as<T, OptionType<const GradientType>>)
        return QString::number(GradientTypeIndex(value.value));
    else if constexpr (std::same_as<T, OptionNumber<const int>>)
        return QString::number(value.value);
    else if constexpr (std::same_as<T, OptionAlpha<const ColourValue>>)
        return QString::number(ColourAlpha(value.colour));
    else if constexpr (std::same_as<T, OptionName<const ColourNames>>)
        return value.names.count(value.slot) ? value.names.at(value.slot).name : QString();
    else if constexpr (std::same_as<T, OptionNight<const ColourNames>>) {
        const auto found = value.names.find(value.slot);
        if (found == value.names.end() || !found->second.night)
            return QString();
        const ColourValue night = *found->second.night;
        // A missing night value writes empty text, which HoldsNumber rejects on reading, so the
        // slot reads back with no night value.
        return QString::number(value.alpha ? ColourAlpha(night) : night & 0xFFFFFF);
    } else
        static_assert(std::same_as<T, void>, "an entry of a type the format does not store");
}

// The first pass checks every value, so an unstorable design writes nothing, not even the kind
// entry. In the second pass the && stops any further writes once one write has failed.
template <typename Design> bool WriteEntries(ProfileFile& file, const Design& design)
{
    bool storable = true;
    WalkEntries(design,
                [&storable](const char*, const char*, const auto& value) { storable = storable && Storable(value); });
    if (!storable || !file.write(KindSection, KindKey, QString::number(DesignKindNumber(KindOf<Design>()))))
        return false;
    bool written = true;
    WalkEntries(design, [&](const char* section, const char* key, const auto& value) {
        const QString s = QString::fromUtf8(section);
        const QString k = QString::fromUtf8(key);
        if (Wanted(value, file, s, k))
            written = written && file.write(s, k, EntryText(value));
    });
    return written;
}

// A default design is walked only for its keys; wanted flags are not consulted, so with options
// every optional key is listed.
template <typename Design> std::vector<ProjectEntryName> EntryNames(bool withOptions)
{
    std::vector<ProjectEntryName> names;
    const Design design;
    WalkEntries(design, [&names, withOptions](const char* section, const char* key, const auto& value) {
        if (withOptions || !IsOption<Plain<decltype(value)>>)
            names.push_back({QString::fromUtf8(section), QString::fromUtf8(key)});
    });
    return names;
}

// A kind number that DesignKindFromNumber does not know gives an empty list.
std::vector<ProjectEntryName> EntriesOf(long long kind, bool withOptions)
{
    const std::optional<DesignKind> design = DesignKindFromNumber(kind);
    if (!design)
        return {};
    switch (*design) {
    case DesignKind::Background:
        return EntryNames<BackgroundDesign>(withOptions);
    case DesignKind::Click:
        return EntryNames<ClickDesign>(withOptions);
    case DesignKind::Ripple:
        return EntryNames<RippleDesign>(withOptions);
    }
    return {};
}

} // namespace

// Reads an optional sign, then ASCII digits up to the first other character: "12.9" gives 12,
// "-7x" gives -7, and "" or "abc" gives 0. The magnitude saturates at LLONG_MAX, so thirty nines
// give LLONG_MAX and their negative gives -LLONG_MAX, with no overflow.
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
        // Before multiplying, magnitude is compared with (Limit - digit) / 10, so magnitude * 10 +
        // digit can never exceed LLONG_MAX.
        magnitude = magnitude > (Limit - digit) / 10 ? Limit : magnitude * 10 + digit;
    }
    const long long value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

// A missing kind entry reads as 0.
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
    return EntriesOf(kind, true);
}

std::vector<ProjectEntryName> ClassicProjectEntries(long long kind)
{
    return EntriesOf(kind, false);
}

// A kind outside the enum is read as a background design.
AnyDesign ReadProject(DesignKind kind, const ProfileFile& file)
{
    switch (kind) {
    case DesignKind::Background:
        return ReadBackgroundProject(file);
    case DesignKind::Click:
        return ReadClickProject(file);
    case DesignKind::Ripple:
        return ReadRippleProject(file);
    }
    return ReadBackgroundProject(file);
}

bool WriteProject(ProfileFile& file, const AnyDesign& design)
{
    return std::visit([&file](const auto& held) { return WriteProject(file, held); }, design);
}

// Makes the same storability check that a save makes before it writes, without touching any file.
bool ProjectCanHold(const AnyDesign& design)
{
    return std::visit(
        [](const auto& held) {
            bool storable = true;
            WalkEntries(held, [&storable](const char*, const char*, const auto& value) {
                storable = storable && Storable(value);
            });
            return storable;
        },
        design);
}
