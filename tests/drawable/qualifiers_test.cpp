#include "drawable/qualifiers.h"

#include <gtest/gtest.h>

namespace {

TEST(Qualifiers, FolderNamesSplitIntoTypeAndQualifiers)
{
    QString type;
    const Qualifiers q = ParseQualifiers(u"drawable-night-xxhdpi-v21", &type);
    EXPECT_EQ(type, QStringLiteral("drawable"));
    EXPECT_EQ(q.night, true);
    EXPECT_EQ(q.densityDpi, 480);
    EXPECT_EQ(q.version, 21);
    EXPECT_EQ(ParseQualifiers(u"values-notnight").night, false);
    EXPECT_EQ(ParseQualifiers(u"values-ldrtl").rtl, true);
    EXPECT_EQ(ParseQualifiers(u"values-land").landscape, true);
    EXPECT_EQ(ParseQualifiers(u"values-sw600dp").smallestWidthDp, 600);
    EXPECT_EQ(ParseQualifiers(u"drawable-anydpi-v24").densityDpi, Qualifiers::AnyDensity);
    EXPECT_EQ(ParseQualifiers(u"drawable-nodpi").densityDpi, Qualifiers::NoDensity);
    EXPECT_EQ(ParseQualifiers(u"drawable-420dpi").densityDpi, 420);
    EXPECT_TRUE(ParseQualifiers(u"values-fr").excluded);
    EXPECT_TRUE(ParseQualifiers(u"values-fr-rCA").excluded);
    EXPECT_TRUE(ParseQualifiers(u"values-b+sr+Latn").excluded);
    EXPECT_TRUE(ParseQualifiers(u"values-television").excluded);
    EXPECT_EQ(ParseQualifiers(u"values-wibble").unknown, QStringList{QStringLiteral("wibble")});
}

// Which of the folders a device in `c` takes a value from; -1 when none matches.
int Pick(const std::vector<const char16_t*>& folders, const Configuration& c)
{
    int chosen = -1;
    std::vector<Qualifiers> parsed;
    for (const char16_t* folder : folders)
        parsed.push_back(ParseQualifiers(QStringView(folder)));
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (!QualifiersMatch(parsed[i], c))
            continue;
        if (chosen < 0 || QualifiersBetter(parsed[i], parsed[size_t(chosen)], c))
            chosen = int(i);
    }
    return chosen;
}

TEST(Qualifiers, TheBestMatchForAConfiguration)
{
    Configuration day;
    Configuration night;
    night.night = true;
    EXPECT_EQ(Pick({u"values", u"values-night"}, day), 0);
    EXPECT_EQ(Pick({u"values", u"values-night"}, night), 1);
    EXPECT_EQ(Pick({u"values-notnight", u"values"}, day), 0);

    Configuration api = day;
    api.apiLevel = 28;
    EXPECT_EQ(Pick({u"values", u"values-v21", u"values-v31"}, api), 1);
    api.apiLevel = 34;
    EXPECT_EQ(Pick({u"values", u"values-v21", u"values-v31"}, api), 2);
    api.apiLevel = 19;
    EXPECT_EQ(Pick({u"values", u"values-v21", u"values-v31"}, api), 0);
    api.apiLevel = 20;
    EXPECT_EQ(Pick({u"values-v21"}, api), -1);

    // Night mode ranks above the platform version.
    EXPECT_EQ(Pick({u"values-v21", u"values-night"}, night), 1);
    // A locale or a television is never this phone.
    EXPECT_EQ(Pick({u"values", u"values-fr", u"values-television"}, day), 0);
    // Layout direction ranks above everything here.
    Configuration rtl = day;
    rtl.rtl = true;
    EXPECT_EQ(Pick({u"values-night-v31", u"values-ldrtl"}, rtl), 1);
    EXPECT_EQ(Pick({u"values", u"values-ldrtl"}, day), 0);
    // Smallest width: the largest one not above the screen's.
    EXPECT_EQ(Pick({u"values", u"values-sw360dp", u"values-sw600dp"}, day), 1);
}

// ResTable_config::isBetterThan on density: the exact bucket; else above
// both, the higher; below both, the lower; between, the higher unless the
// lower is more than twice as close.
TEST(Qualifiers, DensityBucketsAsResourcesPickThem)
{
    Configuration c;
    c.densityDpi = 480;
    EXPECT_EQ(Pick({u"drawable-mdpi", u"drawable-hdpi", u"drawable-xxhdpi", u"drawable-xxxhdpi"}, c), 2);
    EXPECT_EQ(Pick({u"drawable-hdpi", u"drawable-xxxhdpi"}, c), 1);
    EXPECT_EQ(Pick({u"drawable-ldpi", u"drawable-mdpi"}, c), 1);
    EXPECT_EQ(Pick({u"drawable-xxhdpi", u"drawable-anydpi"}, c), 1);
    c.densityDpi = 160;
    EXPECT_EQ(Pick({u"drawable-hdpi", u"drawable"}, c), 1);
    EXPECT_EQ(Pick({u"drawable-xhdpi", u"drawable-xxxhdpi"}, c), 0);
    c.densityDpi = 320;
    EXPECT_EQ(Pick({u"drawable-mdpi", u"drawable-xxhdpi"}, c), 1);
    c.densityDpi = 300;
    // Between 160 and 480: (2*160 - 300) * 480 = 9600 <= 300*300, so the higher.
    EXPECT_EQ(Pick({u"drawable-mdpi", u"drawable-xxhdpi"}, c), 1);
    // Between 240 and 640: (480 - 300) * 640 = 115200 > 90000, so the lower.
    EXPECT_EQ(Pick({u"drawable-hdpi", u"drawable-xxxhdpi"}, c), 0);
    c.densityDpi = 213;
    // Between 160 and 240: (320 - 213) * 240 = 25680 < 45369, the higher.
    EXPECT_EQ(Pick({u"drawable-mdpi", u"drawable-hdpi"}, c), 1);
    c.densityDpi = 120;
    // Below both: the lower.
    EXPECT_EQ(Pick({u"drawable-xhdpi", u"drawable-hdpi"}, c), 1);
}

} // namespace
