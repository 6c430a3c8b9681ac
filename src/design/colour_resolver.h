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

// Why a name has no value.
struct ColourLookupFailure {
    enum class Kind {
        Missing,    // the last name of the chain is defined nowhere
        Loop,       // the chain comes back to a name it passed; the last name is that one
        Unreadable, // the last name's value is neither a colour nor @color/name
    };
    Kind kind = Kind::Missing;
    bool night = false; // met following the night definitions
    QStringList chain;  // the names followed, from the one asked for
    QString value;      // the unreadable value as written

    bool operator==(const ColourLookupFailure&) const = default;
};

struct ColourLookup {
    std::optional<ResolvedColour> colour;       // none when the day value cannot be found
    std::optional<ColourLookupFailure> failure; // the day chain's, else the night chain's

    bool operator==(const ColourLookup&) const = default;
};

// The values of a colour resource by its name. An empty resolver knows no name.
using ColourResolver = std::function<ColourLookup(const QString& name)>;

// The definitions as written, by name: a colour ("#RGB", "#ARGB", "#RRGGBB",
// "#AARRGGBB") or a reference to another ("@color/name").
struct ColourDefinitions {
    std::map<QString, QString> day;   // res/values
    std::map<QString, QString> night; // res/values-night

    bool operator==(const ColourDefinitions&) const = default;
};

// Looks names up as Android does: references are followed, and under the
// night theme a name the night folder does not define takes its day definition.
ColourResolver ResolverFor(ColourDefinitions definitions);

// The res folder a drawable file is in: the parent of its folder when that
// folder is a drawable folder (drawable, drawable-v21, drawable-night...);
// empty when it is not in one.
QString ResFolderOfDrawable(const QString& drawablePath);

// Every colour the .xml files of res/values and res/values-night define. A
// name defined twice keeps its first definition, the files taken by name.
ColourDefinitions ReadColourDefinitions(const QString& resFolder);

// The resolver for a drawable file's references: its res folder's colours,
// or none when it is not in a res folder.
ColourResolver ColourResolverForDrawable(const QString& drawablePath);

// The definitions of named colours as an export writes them.
ColourDefinitions DefinitionsOf(const std::vector<ColourResource>& resources);

