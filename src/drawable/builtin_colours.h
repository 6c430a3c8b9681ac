#pragma once

#include <QRgb>
#include <QStringView>
#include <optional>

// What only Android or its libraries define, for resolving an app's drawables
// without the framework or the libraries at hand.

// @android:color/<name>: the framework's public colours.
std::optional<QRgb> FrameworkColour(QStringView name);

// The theme families whose default colours are built in.
enum class LibraryThemeFamily { AppCompat, MaterialComponents, Material3 };

struct LibraryTheme {
    LibraryThemeFamily family = LibraryThemeFamily::AppCompat;
    enum class Mode { Light, Dark, DayNight } mode = Mode::Light;
};

// The family and mode of a library theme by its name (Theme.MaterialComponents.DayNight.NoActionBar,
// Theme.AppCompat.Light, Base.Theme.Material3.Dark, ...); none for other names.
std::optional<LibraryTheme> RecognizeLibraryTheme(QStringView styleName);

// A theme colour attribute ("colorPrimary", "android:colorBackground") as the
// library theme sets it, day or night; none when the library leaves it unset.
// Colour state lists are given by their default colour.
std::optional<QRgb> LibraryThemeColour(const LibraryTheme& theme, QStringView attribute, bool night);
