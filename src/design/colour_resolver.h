#pragma once

#include "core/colour_value.h"
#include "design/colour_names.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The values of colour resources, as an app's res folder defines them, for a
// drawable that refers to them as @color/name.

// A colour resource's values.
struct ResolvedColour {
    ColourValue day = 0;
    std::optional<ColourValue> night; // where the night theme gives another value

    bool operator==(const ResolvedColour&) const = default;
};

// A values file whose colours are not known: why it was passed over.
struct SkippedValuesFile {
    QString file;       // as the res folder holds it: "values/colors.xml"
    QString reason;     // too large, not well-formed, a DOCTYPE, unreadable...
    bool night = false; // in values-night

    bool operator==(const SkippedValuesFile&) const = default;
};

// Why a name has no value.
struct ColourLookupFailure {
    enum class Kind {
        Missing,    // the last name of the chain is defined nowhere
        Loop,       // the chain comes back to a name it passed; the last name is that one
        Unreadable, // the last name's value is neither a colour nor @color/name
    };
    Kind kind = Kind::Missing;
    bool night = false; // met following the night definitions
    // The names followed, from the one asked for: all of them for a short
    // chain, else the first few and the last.
    QStringList chain;
    QString value;        // the unreadable value as written
    qsizetype length = 0; // the names followed in all, the one met again counted twice in a loop
    // For a missing name: the values files that might have defined it, not read.
    std::vector<SkippedValuesFile> skipped;

    bool operator==(const ColourLookupFailure&) const = default;
};

struct ColourLookup {
    std::optional<ResolvedColour> colour;       // none when the day value cannot be found
    std::optional<ColourLookupFailure> failure; // the day chain's, else the night chain's

    bool operator==(const ColourLookup&) const = default;
};

// A chain of more names than this is shown by its first ChainHead and its last.
inline constexpr qsizetype ChainShownWhole = 6;
inline constexpr qsizetype ChainHead = 3;

// The values of a colour resource by its name. An empty resolver knows no name.
using ColourResolver = std::function<ColourLookup(const QString& name)>;

// The definitions as written, by name: a colour ("#RGB", "#ARGB", "#RRGGBB",
// "#AARRGGBB") or a reference to another ("@color/name").
struct ColourDefinitions {
    std::map<QString, QString> day;   // res/values
    std::map<QString, QString> night; // res/values-night
    std::vector<SkippedValuesFile> skipped;

    bool operator==(const ColourDefinitions&) const = default;
};

// Looks names up as Android does: references are followed, and under the
// night theme a name the night folder does not define takes its day definition.
// Each name's chain is followed once for all the lookups of one resolver, so
// many references along one long chain cost no more than the chain.
ColourResolver ResolverFor(ColourDefinitions definitions);

// The res folder a drawable file is in: the parent of its folder when that
// folder is a drawable folder (drawable, drawable-v21, drawable-night...);
// empty when it is not in one.
QString ResFolderOfDrawable(const QString& drawablePath);

// Every colour the .xml files of res/values and res/values-night define. A
// name defined twice keeps its first definition, the files taken by name. A
// file that cannot be read as a colors file is listed as skipped, with why;
// only regular files are opened, and none of them is waited on.
ColourDefinitions ReadColourDefinitions(const QString& resFolder);

// The resolver for a drawable file's references: its res folder's colours,
// or none when it is not in a res folder.
ColourResolver ColourResolverForDrawable(const QString& drawablePath);

// The definitions of named colours as an export writes them.
ColourDefinitions DefinitionsOf(const std::vector<ColourResource>& resources);
