/*
 * Decides which selector items a view's states satisfy and turns lists of state names into sets.
 * StateSpecMatches tests each requirement of one spec against the set, and FirstMatchingSpec
 * applies it to the specs in order, so an earlier spec wins over a later one. StateSetFromNames
 * gives bare names the "state_" prefix so they compare equal to the names in specs.
 * IsFrameworkState checks a name against a fixed list.
 */
#include "state_set.h"

#include <algorithm>

bool StateSpecMatches(const StateSpec& spec, const StateSet& states)
{
    return std::all_of(spec.begin(), spec.end(), [&states](const StateRequirement& requirement) {
        // A requirement is met when presence equals `holds`: {state_pressed, false} against
        // {state_pressed} compares true with false, so the spec fails.
        return states.contains(requirement.state) == requirement.holds;
    });
}

int FirstMatchingSpec(const std::vector<StateSpec>& specs, const StateSet& states)
{
    // An empty spec matches anything, so one placed first hides every later spec; an empty list
    // gives -1.
    for (size_t i = 0; i < specs.size(); ++i)
        if (StateSpecMatches(specs[i], states))
            return int(i);
    return -1;
}

StateSet StateSetFromNames(const QStringList& names)
{
    StateSet states;
    for (QString name : names) {
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        // " pressed " becomes "state_pressed"; "app:state_error" and "state_checked" stay as they
        // are. Duplicate names collapse into one entry of the set.
        if (!name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1String("state_")))
            name.prepend(QLatin1String("state_"));
        states.insert(name);
    }
    return states;
}

bool IsFrameworkState(const QString& attributeName)
{
    // The state attributes of android.R.attr that DrawableStates can hold.
    static const QSet<QString> states = {
        QStringLiteral("state_pressed"),      QStringLiteral("state_focused"),
        QStringLiteral("state_selected"),     QStringLiteral("state_checkable"),
        QStringLiteral("state_checked"),      QStringLiteral("state_enabled"),
        QStringLiteral("state_activated"),    QStringLiteral("state_window_focused"),
        QStringLiteral("state_hovered"),      QStringLiteral("state_drag_can_accept"),
        QStringLiteral("state_drag_hovered"), QStringLiteral("state_accelerated"),
        QStringLiteral("state_active"),       QStringLiteral("state_single"),
        QStringLiteral("state_first"),        QStringLiteral("state_middle"),
        QStringLiteral("state_last"),         QStringLiteral("state_expanded"),
        QStringLiteral("state_empty"),        QStringLiteral("state_above_anchor"),
        QStringLiteral("state_multiline"),    QStringLiteral("state_long_pressable"),
    };
    // The comparison is exact and case-sensitive, so "pressed" without its prefix is not found.
    return states.contains(attributeName);
}
