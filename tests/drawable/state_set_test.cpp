/*
 * Checks state matching for state lists in three parts. StateSpecMatches tests one item's required
 * states against the current set. FirstMatchingSpec returns the index of the first spec that
 * matches, or -1 when none does. StateSetFromNames turns a list of names into a set. Spec and Set
 * build both types from literals.
 */
#include "drawable/state_set.h"

#include <gtest/gtest.h>

namespace {

// Each pair is a state name and whether it must be present (true) or absent (false).
StateSpec Spec(std::initializer_list<std::pair<const char*, bool>> requirements)
{
    StateSpec spec;
    for (const auto& [state, holds] : requirements)
        spec.push_back({QString::fromUtf8(state), holds});
    return spec;
}

StateSet Set(std::initializer_list<const char*> states)
{
    StateSet set;
    for (const char* state : states)
        set.insert(QString::fromUtf8(state));
    return set;
}

// The rule of android.util.StateSet.stateSetMatches: a positive spec state
// must be in the set, a negative one must not be, and a spec without states
// is a wildcard.
TEST(StateSet, SpecMatchesAsStateSetMatchesDecides)
{
    // The last case shows that namespaced states match by their full name, prefix included.
    const struct {
        StateSpec spec;
        StateSet set;
        bool matches;
    } cases[] = {
        {Spec({}), Set({}), true},
        {Spec({}), Set({"state_pressed", "state_enabled"}), true},
        {Spec({{"state_pressed", true}}), Set({"state_pressed", "state_focused"}), true},
        {Spec({{"state_pressed", true}}), Set({}), false},
        {Spec({{"state_pressed", true}}), Set({"state_focused"}), false},
        {Spec({{"state_checked", false}}), Set({}), true},
        {Spec({{"state_checked", false}}), Set({"state_pressed"}), true},
        {Spec({{"state_checked", false}}), Set({"state_checked"}), false},
        {Spec({{"state_pressed", true}, {"state_checked", false}}), Set({"state_pressed"}), true},
        {Spec({{"state_pressed", true}, {"state_checked", false}}), Set({"state_pressed", "state_checked"}), false},
        {Spec({{"state_enabled", false}}), Set({"state_enabled"}), false},
        {Spec({{"app:state_error", true}}), Set({"app:state_error"}), true},
    };
    // The index in the failure message identifies which case disagreed.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(StateSpecMatches(cases[i].spec, cases[i].set), cases[i].matches) << "case " << i;
}

// An empty spec matches any set, so when it comes first, as in wildcardFirst, later specs are
// never reached.
TEST(StateSet, TheFirstMatchingItemWinsSoAnItemWithoutStatesHidesThoseAfterIt)
{
    const std::vector<StateSpec> specs = {Spec({{"state_pressed", true}}), Spec({{"state_checked", true}}), Spec({})};
    EXPECT_EQ(FirstMatchingSpec(specs, Set({"state_checked", "state_pressed"})), 0);
    EXPECT_EQ(FirstMatchingSpec(specs, Set({"state_checked"})), 1);
    EXPECT_EQ(FirstMatchingSpec(specs, Set({})), 2);
    const std::vector<StateSpec> wildcardFirst = {Spec({}), Spec({{"state_pressed", true}})};
    EXPECT_EQ(FirstMatchingSpec(wildcardFirst, Set({"state_pressed"})), 0);
    EXPECT_EQ(FirstMatchingSpec({Spec({{"state_pressed", true}})}, Set({})), -1);
}

// A short name gains the state_ prefix, spaces are trimmed and empty names are dropped. Names that
// already start with state_ or carry a namespace are kept as they are.
TEST(StateSet, NamesFromACommandLineList)
{
    EXPECT_EQ(StateSetFromNames({QStringLiteral("pressed"), QStringLiteral(" checked "), QStringLiteral("")}),
              Set({"state_pressed", "state_checked"}));
    EXPECT_EQ(StateSetFromNames({QStringLiteral("state_focused"), QStringLiteral("app:state_error")}),
              Set({"state_focused", "app:state_error"}));
}

} // namespace
