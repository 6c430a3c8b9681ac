#pragma once

#include "attribute_value.h"
#include "drawable.h"
#include "drawable_note.h"
#include "qualifiers.h"
#include "state_set.h"

#include <QHash>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// An app's resources as its build merges them and a device picks them: the
// values (colours, dimensions, integers, fractions, bools, styles) and the
// files (colour state lists, drawables) of one or more res folders, the best
// match for a configuration, reference chains followed to their value, theme
// attributes looked up through the theme's parents, and what only Android or
// its libraries define taken from built-in tables. What cannot be resolved is
// noted, never replaced by a default.

struct ResolvedValue {
    enum class Kind {
        Literal,         // value holds the literal at the end of the chain
        ColourStateList, // path is the res/color file chosen for the configuration
        File,            // path is the drawable (or other) file chosen
        Null,            // @null or @empty
        Id,              // @id/x, @+id/x, @android:id/x: a name with no value
        Unresolved,      // a note says why
    };
    Kind kind = Kind::Unresolved;
    AttributeValue value;
    QString path;
    QStringList chain; // each reference followed, as written: "@color/accent", "?attr/colorPrimary"
};

class ResourceTable {
public:
    // How far a chain of references is followed.
    static constexpr int ReferenceDepthLimit = 32;

    explicit ResourceTable(const Configuration& configuration = {});
    ~ResourceTable();
    ResourceTable(const ResourceTable&) = delete;
    ResourceTable& operator=(const ResourceTable&) = delete;

    void setConfiguration(const Configuration& configuration);
    const Configuration& configuration() const { return configuration_; }

    // Reads the values of a res folder (values*/*.xml) and lists its files
    // (color*/, drawable*/, mipmap*/). A folder added earlier wins over a
    // later one for a name with the same qualifiers, as the app's own module
    // wins over its libraries. Each folder is read once.
    void addResFolder(const QString& resFolder);
    QStringList resFolders() const { return folders_; }

    // The theme whose attributes ?attr/ reads: a style name as written in a
    // manifest ("@style/AppTheme" or "AppTheme").
    void setTheme(const QString& styleName);
    QString theme() const { return theme_; }

    // What reading the folders met: files that could not be read, unknown elements.
    const std::vector<DrawableNote>& notes() const { return notes_; }

    // Follows a value to the end of its chain. Notes name `file` and the value's line.
    ResolvedValue resolve(const AttributeValue& value, const QString& file, std::vector<DrawableNote>& notes) const;

    // A colour value for a view in `states`: a literal, a colour resource, a
    // colour state list (its item for the states, alpha applied) or a theme
    // attribute, followed to the end.
    std::optional<QRgb> colour(const AttributeValue& value, const StateSet& states, const QString& file,
                               std::vector<DrawableNote>& notes) const;

    // The colour a colour state list gives a view in `states`: the first item
    // whose states hold (else the first item), its colour followed to the end
    // and its alpha applied as ColorStateList.modulateColor does.
    std::optional<QRgb> colour(const ColourStateList& list, const StateSet& states, const QString& file,
                               std::vector<DrawableNote>& notes) const;

    // A dimension in pixels at the configuration's density.
    std::optional<double> pixels(const AttributeValue& value, const QString& file,
                                 std::vector<DrawableNote>& notes) const;

    // A number: a float, integer, fraction (as written: 50% is 50) or bool, followed to the end.
    std::optional<double> number(const AttributeValue& value, const QString& file,
                                 std::vector<DrawableNote>& notes) const;

    // The colour state list in a res/color file, read once.
    std::shared_ptr<const ColourStateList> colourStateList(const QString& path, std::vector<DrawableNote>& notes) const;

    struct Definition;
    struct Style;

private:
    const Definition* best(const QString& type, const QString& name) const;
    const Style* bestStyle(const QString& name) const;
    std::optional<AttributeValue> themeAttribute(const ResourceName& attribute, const AttributeValue& use,
                                                 const QString& file, std::vector<DrawableNote>& notes) const;
    std::optional<QRgb> colourAt(const AttributeValue& value, const StateSet& states, const QString& file,
                                 std::vector<DrawableNote>& notes, int depth) const;
    std::optional<QRgb> listColour(const ColourStateList& list, const StateSet& states, const QString& file,
                                   std::vector<DrawableNote>& notes, int depth) const;
    void readValuesFile(const QString& path, const Qualifiers& qualifiers, int order);

    Configuration configuration_;
    QStringList folders_;
    QString theme_;
    std::vector<DrawableNote> notes_;
    // type/name -> every definition, in the order read
    QHash<QString, std::vector<std::shared_ptr<Definition>>> definitions_;
    QHash<QString, std::vector<std::shared_ptr<Style>>> styles_;
    mutable std::map<QString, std::shared_ptr<const ColourStateList>> colourLists_;
};

// Every res folder of the app under a project root: each module's source sets
// (app/src/main/res, core/ui/src/debug/res, ...) and a res folder at the root,
// skipping build output and hidden folders.
QStringList FindResFolders(const QString& projectRoot);

// The res folder a file in drawable*/ (or color*/, ...) sits in; empty when none.
QString ResFolderOf(const QString& resourceFile);

// The folder of the project around a res folder: the nearest one above it with
// a settings.gradle(.kts); else the folder above the module (two above src).
QString ProjectRootOf(const QString& resFolder);

// The android:theme of <application> in a manifest, as written; none when the
// manifest or the attribute is missing.
std::optional<QString> ManifestTheme(const QString& manifestPath);
