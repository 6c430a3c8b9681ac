/*
 * Holds built-in colour tables and looks colours up by name. FrameworkColour finds a public
 * framework colour, RecognizeLibraryTheme reads a theme name into a family and a light or dark
 * mode, and LibraryThemeColour gives the colour an attribute has in that theme. Lookup goes from
 * the family's own table to AppCompat's, so an attribute absent from the Material 3 or Material
 * Components table still resolves when AppCompat lists it. Each table is searched linearly with
 * exact, case-sensitive names, and the first matching row wins.
 */
#include "builtin_colours.h"

#include <QString>

namespace {

// A colour name paired with its colour packed as 0xAARRGGBB, the same packing ParseColourLiteral
// produces.
struct Named {
    const char* name;
    QRgb colour;
};

// AOSP frameworks/base core/res/res/values/colors.xml and colors_holo.xml:
// the colours android.R.color makes public.
constexpr Named Framework[] = {
    {"white", 0xFFFFFFFF},
    {"black", 0xFF000000},
    {"transparent", 0x00000000},
    {"background_dark", 0xFF000000},
    {"background_light", 0xFFFFFFFF},
    {"darker_gray", 0xFFAAAAAA},
    {"holo_blue_light", 0xFF33B5E5},
    {"holo_green_light", 0xFF99CC00},
    {"holo_red_light", 0xFFFF4444},
    {"holo_blue_dark", 0xFF0099CC},
    {"holo_green_dark", 0xFF669900},
    {"holo_red_dark", 0xFFCC0000},
    {"holo_purple", 0xFFAA66CC},
    {"holo_orange_light", 0xFFFFBB33},
    {"holo_orange_dark", 0xFFFF8800},
    {"holo_blue_bright", 0xFF00DDFF},
};

// One attribute's colour in a theme's light and dark variants; a framework attribute carries an
// "android:" prefix, while the library's own attributes are written bare.
struct ThemeColour {
    const char* attribute;
    QRgb light;
    QRgb dark;
};

// AppCompat (androidx appcompat res/values/themes_base.xml, Base.V7.Theme.AppCompat
// and .Light, with res/values/colors_material.xml): primary_material_light
// material_grey_100, primary_dark_material_light material_grey_600,
// accent_material_light material_deep_teal_500, colorControlNormal
// ?android:textColorSecondary (abc_secondary_text_material_* by default
// secondary_text_default_material_*), ripple_material_*, button_material_*,
// error_color_material_*, background_material_* (grey_50 / grey_850),
// background_floating_material_*, abc_primary_text_material_* by default
// primary_text_default_material_*. The v21 themes copy the palette into the
// framework's attributes (android:colorPrimary and so on).
constexpr ThemeColour AppCompat[] = {
    {"colorPrimary", 0xFFF5F5F5, 0xFF212121},
    {"colorPrimaryDark", 0xFF757575, 0xFF000000},
    {"colorAccent", 0xFF008577, 0xFF80CBC4},
    {"colorControlNormal", 0x8A000000, 0xB3FFFFFF},
    {"colorControlActivated", 0xFF008577, 0xFF80CBC4},
    {"colorControlHighlight", 0x1F000000, 0x33FFFFFF},
    {"colorButtonNormal", 0xFFD6D7D7, 0xFF5A595B},
    {"colorError", 0xFFFF5722, 0xFFFF7043},
    {"colorBackgroundFloating", 0xFFFFFFFF, 0xFF424242},
    {"android:colorBackground", 0xFFFAFAFA, 0xFF303030},
    {"android:windowBackground", 0xFFFAFAFA, 0xFF303030},
    {"android:colorForeground", 0xFF000000, 0xFFFFFFFF},
    {"android:textColorPrimary", 0xDE000000, 0xFFFFFFFF},
    {"android:textColorSecondary", 0x8A000000, 0xB3FFFFFF},
    {"android:textColorTertiary", 0x8A000000, 0xB3FFFFFF},
    {"android:colorPrimary", 0xFFF5F5F5, 0xFF212121},
    {"android:colorPrimaryDark", 0xFF757575, 0xFF000000},
    {"android:colorAccent", 0xFF008577, 0xFF80CBC4},
    {"android:colorControlNormal", 0x8A000000, 0xB3FFFFFF},
    {"android:colorControlActivated", 0xFF008577, 0xFF80CBC4},
    {"android:colorControlHighlight", 0x1F000000, 0x33FFFFFF},
    {"android:colorButtonNormal", 0xFFD6D7D7, 0xFF5A595B},
};

// Material Components (material-components-android lib/java/com/google/android/
// material/theme/res/values/themes_base.xml and themes_base_bridge.xml,
// Base.V14.Theme.MaterialComponents[.Light][.Bridge], with color/res/values/
// colors.xml design_default_color_* and design_dark_default_color_*). Built on
// AppCompat, which gives what is not here; colorAccent is ?attr/colorSecondary.
constexpr ThemeColour MaterialComponents[] = {
    {"colorPrimary", 0xFF6200EE, 0xFFBA86FC},
    {"colorPrimaryDark", 0xFF3700B3, 0xFF000000},
    {"colorPrimaryVariant", 0xFF3700B3, 0xFF3700B3},
    {"colorSecondary", 0xFF03DAC6, 0xFF03DAC6},
    {"colorSecondaryVariant", 0xFF018786, 0xFF03DAC6},
    {"colorAccent", 0xFF03DAC6, 0xFF03DAC6},
    {"colorControlActivated", 0xFF03DAC6, 0xFF03DAC6},
    {"colorSurface", 0xFFFFFFFF, 0xFF121212},
    {"colorError", 0xFFB00020, 0xFFCF6679},
    {"colorOnPrimary", 0xFFFFFFFF, 0xFF000000},
    {"colorOnSecondary", 0xFF000000, 0xFF000000},
    {"colorOnBackground", 0xFF000000, 0xFFFFFFFF},
    {"colorOnSurface", 0xFF000000, 0xFFFFFFFF},
    {"colorOnError", 0xFFFFFFFF, 0xFF000000},
    {"android:colorBackground", 0xFFFFFFFF, 0xFF121212},
    {"android:windowBackground", 0xFFFFFFFF, 0xFF121212},
    {"android:colorPrimary", 0xFF6200EE, 0xFFBA86FC},
    {"android:colorPrimaryDark", 0xFF3700B3, 0xFF000000},
    {"android:colorAccent", 0xFF03DAC6, 0xFF03DAC6},
};

// Material 3 (the same themes_base.xml, Base.V14.Theme.Material3.Light / .Dark,
// with color/res/values/tokens.xml m3_sys_color_light_* / m3_sys_color_dark_*
// and their m3_ref_palette_* values). colorPrimaryVariant and colorPrimaryDark
// are ?attr/colorPrimary, colorSecondaryVariant ?attr/colorSecondary, the
// text colours m3_default_color_*_text (on_surface, on_surface_variant), and
// colorControlNormal stays AppCompat's ?android:textColorSecondary.
constexpr ThemeColour Material3[] = {
    {"colorPrimary", 0xFF6750A4, 0xFFD0BCFF},
    {"colorOnPrimary", 0xFFFFFFFF, 0xFF381E72},
    {"colorPrimaryContainer", 0xFFEADDFF, 0xFF4F378B},
    {"colorPrimaryVariant", 0xFF6750A4, 0xFFD0BCFF},
    {"colorPrimaryDark", 0xFF6750A4, 0xFFD0BCFF},
    {"colorSecondary", 0xFF625B71, 0xFFCCC2DC},
    {"colorOnSecondary", 0xFFFFFFFF, 0xFF332D41},
    {"colorSecondaryVariant", 0xFF625B71, 0xFFCCC2DC},
    {"colorAccent", 0xFF625B71, 0xFFCCC2DC},
    {"colorControlActivated", 0xFF625B71, 0xFFCCC2DC},
    {"colorTertiary", 0xFF7D5260, 0xFFEFB8C8},
    {"colorOnTertiary", 0xFFFFFFFF, 0xFF492532},
    {"android:colorBackground", 0xFFFEF7FF, 0xFF141218},
    {"android:windowBackground", 0xFFFEF7FF, 0xFF141218},
    {"colorOnBackground", 0xFF1D1B20, 0xFFE6E0E9},
    {"colorSurface", 0xFFFEF7FF, 0xFF141218},
    {"colorOnSurface", 0xFF1D1B20, 0xFFE6E0E9},
    {"colorSurfaceVariant", 0xFFE7E0EC, 0xFF49454F},
    {"colorOnSurfaceVariant", 0xFF49454F, 0xFFCAC4D0},
    {"colorSurfaceContainer", 0xFFF3EDF7, 0xFF211F26},
    {"colorOutline", 0xFF79747E, 0xFF938F99},
    {"colorError", 0xFFB3261E, 0xFFF2B8B5},
    {"colorOnError", 0xFFFFFFFF, 0xFF601410},
    {"android:textColorPrimary", 0xFF1D1B20, 0xFFE6E0E9},
    {"android:textColorSecondary", 0xFF49454F, 0xFFCAC4D0},
    {"android:textColorTertiary", 0xFF49454F, 0xFFCAC4D0},
    {"colorControlNormal", 0xFF49454F, 0xFFCAC4D0},
    {"colorPrimaryInverse", 0xFFD0BCFF, 0xFF6750A4},
    {"colorOnPrimaryContainer", 0xFF21005D, 0xFFEADDFF},
    {"colorSecondaryContainer", 0xFFE8DEF8, 0xFF4A4458},
    {"colorOnSecondaryContainer", 0xFF1D192B, 0xFFE8DEF8},
    {"colorTertiaryContainer", 0xFFFFD8E4, 0xFF633B48},
    {"colorOnTertiaryContainer", 0xFF31111D, 0xFFFFD8E4},
    {"colorOutlineVariant", 0xFFCAC4D0, 0xFF49454F},
    {"colorSurfaceInverse", 0xFF322F35, 0xFFE6E0E9},
    {"colorOnSurfaceInverse", 0xFFF5EFF7, 0xFF322F35},
    {"colorErrorContainer", 0xFFF9DEDC, 0xFF8C1D18},
    {"colorOnErrorContainer", 0xFF410E0B, 0xFFF9DEDC},
    {"colorSurfaceContainerLow", 0xFFF7F2FA, 0xFF1D1B20},
    {"colorSurfaceContainerHigh", 0xFFECE6F0, 0xFF2B2930},
    {"colorSurfaceContainerHighest", 0xFFE6E0E9, 0xFF36343B},
    {"colorSurfaceContainerLowest", 0xFFFFFFFF, 0xFF0F0D13},
    {"colorSurfaceBright", 0xFFFEF7FF, 0xFF3B383E},
    {"colorSurfaceDim", 0xFFDED8E1, 0xFF141218},
    {"android:colorPrimary", 0xFF6750A4, 0xFFD0BCFF},
    {"android:colorAccent", 0xFF625B71, 0xFFCCC2DC},
};

// Returns the light or dark column of the first row whose attribute matches exactly; nullopt lets
// the caller fall back to another table.
template <size_t N> std::optional<QRgb> Find(const ThemeColour (&table)[N], QStringView attribute, bool dark)
{
    for (const ThemeColour& entry : table)
        if (attribute == QLatin1String(entry.attribute))
            return dark ? entry.dark : entry.light;
    return std::nullopt;
}

} // namespace

// Matches the bare name only, without package or type, such as "holo_blue_dark"; unknown names
// give nullopt.
std::optional<QRgb> FrameworkColour(QStringView name)
{
    for (const Named& entry : Framework)
        if (name == QLatin1String(entry.name))
            return entry.colour;
    return std::nullopt;
}

std::optional<LibraryTheme> RecognizeLibraryTheme(QStringView name)
{
    // Base., Platform. and Base.V14. forms lead to the same families.
    QStringView rest = name;
    // The longer prefixes come before "Base." so that "Base.V14.Theme.AppCompat" loses the whole
    // "Base.V14." and not just "Base."; only the first matching prefix is stripped.
    for (QStringView prefix : {QStringView(u"Base.V14."), QStringView(u"Base.V21."), QStringView(u"Base.V7."),
                               QStringView(u"Base."), QStringView(u"Platform.")})
        if (rest.startsWith(prefix)) {
            rest = rest.sliced(prefix.size());
            break;
        }
    LibraryTheme theme;
    QStringView tail;
    // Material3Expressive is tested before Material3 because the latter is its prefix; each slice
    // count is the length of the matched string: 25, 15, 24 and 15.
    if (rest.startsWith(u"Theme.Material3Expressive")) {
        theme.family = LibraryThemeFamily::Material3;
        tail = rest.sliced(25);
    } else if (rest.startsWith(u"Theme.Material3")) {
        theme.family = LibraryThemeFamily::Material3;
        tail = rest.sliced(15);
    } else if (rest.startsWith(u"Theme.MaterialComponents")) {
        theme.family = LibraryThemeFamily::MaterialComponents;
        tail = rest.sliced(24);
    } else if (rest.startsWith(u"Theme.AppCompat")) {
        theme.family = LibraryThemeFamily::AppCompat;
        tail = rest.sliced(15);
    } else {
        return std::nullopt;
    }
    // The family must end the name or be followed by '.', so "Theme.AppCompatX" is refused, while
    // "Theme.AppCompat.Light.NoActionBar" keeps ".Light.NoActionBar" as its tail.
    if (!tail.isEmpty() && !tail.startsWith(QLatin1Char('.')))
        return std::nullopt;
    // Mode words are searched anywhere in the tail, DayNight first and Light before Dark, so
    // "Theme.AppCompat.Light.DarkActionBar" is Light even though it contains ".Dark".
    const QString lower = tail.toString();
    // Material 3 names its dark theme .Dark; the others are dark unless .Light.
    if (lower.contains(QLatin1String(".DayNight")))
        theme.mode = LibraryTheme::Mode::DayNight;
    else if (lower.contains(QLatin1String(".Light")))
        theme.mode = LibraryTheme::Mode::Light;
    else if (lower.contains(QLatin1String(".Dark")))
        theme.mode = LibraryTheme::Mode::Dark;
    else
        theme.mode =
            theme.family == LibraryThemeFamily::Material3 ? LibraryTheme::Mode::Light : LibraryTheme::Mode::Dark;
    return theme;
}

std::optional<QRgb> LibraryThemeColour(const LibraryTheme& theme, QStringView attribute, bool night)
{
    // A DayNight theme follows the night flag; Light and Dark themes ignore it.
    const bool dark = theme.mode == LibraryTheme::Mode::Dark || (theme.mode == LibraryTheme::Mode::DayNight && night);
    // Rows in the Material Components and Material 3 tables take precedence over AppCompat's; a
    // miss there breaks out to the shared fallback, which AppCompat themes reach directly.
    switch (theme.family) {
    case LibraryThemeFamily::Material3:
        if (const std::optional<QRgb> c = Find(Material3, attribute, dark))
            return c;
        break;
    case LibraryThemeFamily::MaterialComponents:
        if (const std::optional<QRgb> c = Find(MaterialComponents, attribute, dark))
            return c;
        break;
    case LibraryThemeFamily::AppCompat:
        break;
    }
    // colorSurface has no AppCompat row, so an AppCompat theme gives nullopt for it, while
    // colorAccent is found in every family.
    return Find(AppCompat, attribute, dark);
}
