#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The device a drawable is shown on, as far as resource qualifiers go: a
// phone in portrait, at a density and API level, day or night.
struct Configuration {
    bool night = false;
    int apiLevel = 34;
    int densityDpi = 480; // xxhdpi
    bool rtl = false;
    bool landscape = false;
    int screenWidthDp = 411;
    int screenHeightDp = 891;
};

// The qualifiers of a resource folder name ("drawable-night-xxhdpi-v21").
struct Qualifiers {
    std::optional<bool> night;
    std::optional<bool> rtl;
    std::optional<bool> landscape;
    int densityDpi = 0; // 0: none; AnyDensity, NoDensity; else dots per inch
    int version = 0;    // -vN
    int smallestWidthDp = 0, widthDp = 0, heightDp = 0;
    bool excluded = false; // a qualifier a phone in this configuration never has (locale, tv, large, ...)
    QStringList unknown;   // parts not understood (also excluded)
    int others = 0;        // other qualifiers that hold on a phone (finger, notround, ...)

    static constexpr int AnyDensity = 0xFFFE;
    static constexpr int NoDensity = 0xFFFF;
};

// Splits "drawable-night-v21" into its type ("drawable") and qualifiers.
Qualifiers ParseQualifiers(QStringView folderName, QString* type = nullptr);

// Whether a resource in a folder with these qualifiers is a candidate on the device.
bool QualifiersMatch(const Qualifiers& qualifiers, const Configuration& configuration);

// Whether a is the better candidate than b (both matching), as
// ResTable_config::isBetterThan ranks them: layout direction, smallest width,
// width, height, orientation, night mode, density (the nearest, scaling down
// preferred), then the highest version.
bool QualifiersBetter(const Qualifiers& a, const Qualifiers& b, const Configuration& configuration);
