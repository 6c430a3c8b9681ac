#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// View states as a drawable sees them. A state is named as its attribute is
// written without the android prefix ("state_pressed"); an app's own states
// keep their prefix ("app:state_error").
//
// A state set is the states a view is in. A spec is what a selector item asks
// for: each state required to hold (state_x="true") or not to hold
// (state_x="false").
using StateSet = QSet<QString>;

struct StateRequirement {
    QString state;
    bool holds = true; // false: the item asks that the state does not hold
    bool operator==(const StateRequirement&) const = default;
};
using StateSpec = std::vector<StateRequirement>;

// Whether a view in `states` meets `spec`, as StateSet.stateSetMatches
// decides: every required state is in the set, no excluded one is. An empty
// spec matches any set.
bool StateSpecMatches(const StateSpec& spec, const StateSet& states);

// The index of the first spec that matches, as StateListDrawable picks its
// child; -1 when none does.
int FirstMatchingSpec(const std::vector<StateSpec>& specs, const StateSet& states);

// The states named in a list like "pressed,checked" or "state_pressed".
StateSet StateSetFromNames(const QStringList& names);

// Whether an attribute name (without the android prefix) is one of the view
// states Android's selectors read.
bool IsFrameworkState(const QString& attributeName);
