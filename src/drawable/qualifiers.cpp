/*
 * Reads a resource folder name such as "drawable-night-xhdpi-v21" into Qualifiers, decides whether
 * the folder fits a Configuration, and ranks two folders that fit. Callers filter with
 * QualifiersMatch first, then compare the folders that pass with QualifiersBetter, which does not
 * check matching again. Qualifiers that a portrait phone is taken to satisfy only raise a count.
 * Those it cannot satisfy mark the folder excluded, and unrecognised ones are kept so that the
 * folder never matches.
 */
#include "qualifiers.h"

#include <QSet>

namespace {

// The number between prefix and suffix, so "sw600dp" with "sw" and "dp" gives 600. Nothing between
// them, a non-number or a negative value gives nullopt.
std::optional<int> NumberAfter(QStringView part, QStringView prefix, QStringView suffix)
{
    if (!part.startsWith(prefix) || !part.endsWith(suffix) || part.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    bool ok = false;
    const int value = part.sliced(prefix.size(), part.size() - prefix.size() - suffix.size()).toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Returns 0 for a part that is no density, and the caller reads 0 as false. A literal "0dpi"
// therefore also counts as no density and falls through to the later checks.
int DensityOf(QStringView part)
{
    struct Bucket {
        const char* name;
        int dpi;
    };
    static constexpr Bucket buckets[] = {
        {"ldpi", 120},
        {"mdpi", 160},
        {"tvdpi", 213},
        {"hdpi", 240},
        {"xhdpi", 320},
        {"xxhdpi", 480},
        {"xxxhdpi", 640},
        {"anydpi", Qualifiers::AnyDensity},
        {"nodpi", Qualifiers::NoDensity},
    };
    for (const Bucket& b : buckets)
        if (part == QLatin1String(b.name))
            return b.dpi;
    if (const std::optional<int> dpi = NumberAfter(part, u"", u"dpi"))
        return *dpi;
    return 0;
}

// Two lowercase letters for a language, "r" plus two uppercase letters for a region, or the "b+"
// form.
bool IsLocalePart(QStringView part)
{
    if (part.startsWith(QLatin1String("b+")))
        return true;
    if (part.size() == 2 && part[0].isLower() && part[1].isLower())
        return true;
    return part.size() == 3 && part[0] == QLatin1Char('r') && part[1].isUpper() && part[2].isUpper();
}

// Whether a is better than b on density for a request, as isBetterThan does.
bool DensityBetter(int a, int b, int requested)
{
    if (a == b)
        return false;
    if (a == Qualifiers::AnyDensity)
        return true;
    if (b == Qualifiers::AnyDensity)
        return false;
    // No density is taken as mdpi; nodpi is never scaled and ranks as a match.
    const int thisDensity = a == 0 ? 160 : a == Qualifiers::NoDensity ? requested : a;
    const int otherDensity = b == 0 ? 160 : b == Qualifiers::NoDensity ? requested : b;
    if (thisDensity == otherDensity)
        return false;
    if (thisDensity == requested)
        return true;
    if (otherDensity == requested)
        return false;
    // h is the higher density and l the lower, and imBigger records whether a is the higher one.
    // For a request of 320 with a = 400 and b = 300: (600 - 320) * 400 = 112000 exceeds 320 * 320
    // = 102400, so 300 wins. For a = 480 and b = 240, 160 * 480 = 76800 does not exceed it, so 480
    // wins.
    int h = thisDensity;
    int l = otherDensity;
    bool imBigger = true;
    if (l > h) {
        std::swap(l, h);
        imBigger = false;
    }
    if (requested >= h) // above both: the higher
        return imBigger;
    if (l >= requested) // below both: the lower
        return !imBigger;
    // Between: scaling down is taken as twice as good as scaling up.
    if (((2 * l) - requested) * h > requested * requested)
        return !imBigger;
    return imBigger;
}

} // namespace

Qualifiers ParseQualifiers(QStringView folderName, QString* type)
{
    Qualifiers q;
    // Part 0 is the resource type, such as "drawable", and qualifiers start at part 1. A later
    // part of the same kind overrides an earlier one.
    const QList<QStringView> parts = folderName.split(QLatin1Char('-'));
    if (type)
        *type = parts.value(0).toString();
    // Hold on a phone in portrait: screen size, long, not round, touch, no keys...
    static const QSet<QString> holding = {
        QStringLiteral("small"),     QStringLiteral("normal"), QStringLiteral("long"),
        QStringLiteral("notround"),  QStringLiteral("finger"), QStringLiteral("nokeys"),
        QStringLiteral("keyssoft"),  QStringLiteral("nonav"),  QStringLiteral("keyshidden"),
        QStringLiteral("navhidden"), QStringLiteral("lowdr"),  QStringLiteral("nowidecg"),
    };
    static const QSet<QString> never = {
        QStringLiteral("large"),       QStringLiteral("xlarge"),    QStringLiteral("notlong"),
        QStringLiteral("round"),       QStringLiteral("car"),       QStringLiteral("desk"),
        QStringLiteral("television"),  QStringLiteral("appliance"), QStringLiteral("watch"),
        QStringLiteral("vrheadset"),   QStringLiteral("notouch"),   QStringLiteral("stylus"),
        QStringLiteral("keysexposed"), QStringLiteral("qwerty"),    QStringLiteral("12key"),
        QStringLiteral("navexposed"),  QStringLiteral("dpad"),      QStringLiteral("trackball"),
        QStringLiteral("wheel"),       QStringLiteral("highdr"),    QStringLiteral("widecg"),
        QStringLiteral("square"),
    };
    // Each part takes the first form below that fits it. A part that fits none is kept in unknown.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringView part = parts[i];
        if (part == QLatin1String("night"))
            q.night = true;
        else if (part == QLatin1String("notnight"))
            q.night = false;
        else if (part == QLatin1String("ldrtl"))
            q.rtl = true;
        else if (part == QLatin1String("ldltr"))
            q.rtl = false;
        else if (part == QLatin1String("land"))
            q.landscape = true;
        else if (part == QLatin1String("port"))
            q.landscape = false;
        else if (const int dpi = DensityOf(part))
            q.densityDpi = dpi;
        else if (const std::optional<int> version = NumberAfter(part, u"v", u""))
            q.version = *version;
        else if (const std::optional<int> sw = NumberAfter(part, u"sw", u"dp"))
            q.smallestWidthDp = *sw;
        else if (const std::optional<int> w = NumberAfter(part, u"w", u"dp"))
            q.widthDp = *w;
        else if (const std::optional<int> h = NumberAfter(part, u"h", u"dp"))
            q.heightDp = *h;
        else if (holding.contains(part.toString()))
            ++q.others;
        else if (never.contains(part.toString()) || part.startsWith(QLatin1String("mcc")) ||
                 part.startsWith(QLatin1String("mnc")) || IsLocalePart(part))
            q.excluded = true;
        else
            q.unknown.append(part.toString());
    }
    return q;
}

// A qualifier that is not set matches anything. A set one must equal the configuration, and the
// minimums (version, smallest width, width, height) must not exceed it.
bool QualifiersMatch(const Qualifiers& q, const Configuration& c)
{
    if (q.excluded || !q.unknown.isEmpty())
        return false;
    if (q.night && *q.night != c.night)
        return false;
    if (q.rtl && *q.rtl != c.rtl)
        return false;
    if (q.landscape && *q.landscape != c.landscape)
        return false;
    if (q.version > c.apiLevel)
        return false;
    // Smallest width is compared with the shorter of the screen's two sides.
    const int smallest = std::min(c.screenWidthDp, c.screenHeightDp);
    if (q.smallestWidthDp > smallest || q.widthDp > c.screenWidthDp || q.heightDp > c.screenHeightDp)
        return false;
    return true;
}

// Ranks two matching folders by the first qualifier in which they differ, in this fixed order.
// Larger screen minimums and a higher version count as better, and two identical folders give
// false both ways.
bool QualifiersBetter(const Qualifiers& a, const Qualifiers& b, const Configuration& c)
{
    if (a.rtl.has_value() != b.rtl.has_value())
        return a.rtl.has_value();
    if (a.smallestWidthDp != b.smallestWidthDp)
        return a.smallestWidthDp > b.smallestWidthDp;
    if (a.widthDp != b.widthDp)
        return a.widthDp > b.widthDp;
    if (a.heightDp != b.heightDp)
        return a.heightDp > b.heightDp;
    if (a.landscape.has_value() != b.landscape.has_value())
        return a.landscape.has_value();
    if (a.night.has_value() != b.night.has_value())
        return a.night.has_value();
    if (a.others != b.others)
        return a.others > b.others;
    if (a.densityDpi != b.densityDpi)
        return DensityBetter(a.densityDpi, b.densityDpi, c.densityDpi);
    return a.version > b.version;
}
