/*
 * Builds a table of an app's resources from one or more res folders and answers lookups against a
 * device configuration. addResFolder walks each values, color, drawable and mipmap subfolder and
 * turns files and values-file elements into Definition and Style entries. Each entry is keyed by
 * type/name or by style name and tagged with its folder's qualifiers and the folder's order;
 * problems met go to notes_. Every lookup goes through BestMatch, which filters with
 * QualifiersMatch, ranks with QualifiersBetter and breaks ties by lower order. resolve follows
 * references and theme attributes to a literal, file, id or null; colour, pixels and number build
 * on it, and colour state lists are cached in colourLists_, which setConfiguration clears.
 */
#include "resources.h"

#include "builtin_colours.h"
#include "core/file_reader.h"
#include "drawable_reader.h"
#include "xml_tree.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

struct ResourceTable::Definition {
    QString type;
    QString name;
    Qualifiers qualifiers;
    int order = 0;        // the folder's place: lower wins
    AttributeValue value; // a value resource
    QString path;         // a file resource
    QString file;
    int line = 0;
};

// One <style> element as read. Items stay in document order, and themeAttribute scans them from
// the back, so a later item with the same name wins over an earlier one.
struct ResourceTable::Style {
    QString name;
    std::optional<QString> parent; // as written; none when the attribute is absent
    Qualifiers qualifiers;
    int order = 0;
    std::vector<std::pair<QString, AttributeValue>> items; // "colorPrimary", "android:colorBackground"
    QString file;
    int line = 0;
};

namespace {

// The candidate the configuration picks, as Android picks among qualified
// folders: the best match, and among equals the one read first.
template <typename Entry>
const Entry* BestMatch(const std::vector<std::shared_ptr<Entry>>& candidates, const Configuration& configuration)
{
    // Null until the first matching candidate, which is then taken whatever its rank.
    const Entry* chosen = nullptr;
    for (const std::shared_ptr<Entry>& candidate : candidates) {
        if (!QualifiersMatch(candidate->qualifiers, configuration))
            continue;
        // A candidate replaces the choice when it ranks strictly better, or when neither ranks
        // better and its folder came earlier. For example, two drawable-night entries from folders
        // of order 0 and 1 tie on qualifiers, so the order 0 one wins whichever was pushed first;
        // on equal order the one read first stays.
        if (!chosen || QualifiersBetter(candidate->qualifiers, chosen->qualifiers, configuration) ||
            (!QualifiersBetter(chosen->qualifiers, candidate->qualifiers, configuration) &&
             candidate->order < chosen->order))
            chosen = candidate.get();
    }
    // Null when no candidate matches the configuration.
    return chosen;
}

// Size cap for a values file, used both for the read and as the XML reader's maxBytes.
constexpr qsizetype ValuesFileLimit = 8 * 1024 * 1024;
// Style items are parsed with every format, since an item's name alone does not say what type its
// value has.
constexpr AttributeFormats AnyValue =
    ColourFormat | DimensionFormat | FractionFormat | IntegerFormat | FloatFormat | BoolFormat | StringFormat;

// Definitions are keyed as "type/name": "color" and "accent" give "color/accent".
QString Key(const QString& type, const QString& name)
{
    return type + QLatin1Char('/') + name;
}

// The formats a values-file element of this type may be parsed as. A dimen also accepts a float or
// fraction, and a drawable element only a colour. Any type not listed, such as string, falls to
// StringFormat.
AttributeFormats FormatsOfType(const QString& type)
{
    if (type == QLatin1String("color"))
        return ColourFormat;
    if (type == QLatin1String("dimen"))
        return DimensionFormat | FloatFormat | FractionFormat;
    if (type == QLatin1String("integer"))
        return IntegerFormat;
    if (type == QLatin1String("fraction"))
        return FractionFormat | FloatFormat;
    if (type == QLatin1String("bool"))
        return BoolFormat;
    if (type == QLatin1String("drawable"))
        return ColourFormat;
    return StringFormat;
}

DrawableNote Note(DrawableNote::Kind kind, const QString& file, int line, const QString& subject,
                  const QString& detail = {})
{
    return {kind, file, line, subject, detail};
}

// A style's parent by name: "@style/X" and "X" are the app's X, "@android:style/X" and "android:X" the framework's.
QString StyleName(QString written)
{
    // Trimmed first, so whitespace around a manifest or parent attribute does not defeat the
    // prefix checks below.
    written = written.trimmed();
    // "@style/AppTheme" gives "AppTheme", dropping the 7-character prefix.
    if (written.startsWith(QLatin1String("@style/")))
        return written.mid(7);
    // "@android:style/Theme.Material" gives "android:Theme.Material", dropping the 15-character
    // prefix.
    if (written.startsWith(QLatin1String("@android:style/")))
        return QStringLiteral("android:") + written.mid(15);
    // A theme attribute is not a style name. The empty result ends themeAttribute's walk, and
    // setTheme leaves no theme.
    if (written.startsWith(QLatin1String("?android:attr/")) || written.startsWith(QLatin1String("?attr/")))
        return {};
    // Any other "@" form loses only the sign: "@Base.Theme" gives "Base.Theme".
    if (written.startsWith(QLatin1Char('@')))
        return written.mid(1);
    return written;
}

QString ReferenceKey(const AttributeValue& value)
{
    // The reference as written with its sign, "?" for a theme attribute and "@" otherwise, as in
    // "@color/accent". Used as the chain entry and in notes.
    return value.reference.text(value.form == AttributeValue::Form::ThemeAttribute ? QLatin1Char('?')
                                                                                   : QLatin1Char('@'));
}

} // namespace

ResourceTable::ResourceTable(const Configuration& configuration) : configuration_(configuration) {}
ResourceTable::~ResourceTable() = default;

void ResourceTable::setConfiguration(const Configuration& configuration)
{
    // Definitions and styles are kept, since best and bestStyle pick among them with the current
    // configuration on every call.
    configuration_ = configuration;
    // Cached colour state lists are dropped together with the configuration change.
    colourLists_.clear();
}

void ResourceTable::setTheme(const QString& styleName)
{
    // Stored normalised so themeAttribute can look it up in styles_ directly. A "?attr/" name is
    // stored empty and later reported as NoTheme.
    theme_ = StyleName(styleName);
}

void ResourceTable::addResFolder(const QString& resFolder)
{
    // The cleaned absolute path lets the same folder, given relatively or with "..", be recognised
    // as already added.
    const QString folder = QDir::cleanPath(QFileInfo(resFolder).absoluteFilePath());
    if (folders_.contains(folder))
        return;
    // The folder's index in folders_. The first folder added gets 0 and so wins qualifier ties in
    // BestMatch.
    const int order = int(folders_.size());
    folders_.append(folder);
    const QDir dir(folder);
    // Sorted by name, so definitions from one folder are pushed in a fixed order.
    QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& subfolder : subfolders) {
        QString type;
        // Every file inside the subfolder shares these qualifiers, for example night and version
        // 21 for "drawable-night-v21".
        const Qualifiers qualifiers = ParseQualifiers(subfolder, &type);
        const QDir sub(dir.filePath(subfolder));
        if (type == QLatin1String("values")) {
            for (const QString& file : sub.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::System, QDir::Name))
                readValuesFile(sub.filePath(file), qualifiers, order);
            continue;
        }
        // Other subfolder types, such as layout or raw, are not read.
        if (type != QLatin1String("color") && type != QLatin1String("drawable") && type != QLatin1String("mipmap"))
            continue;
        for (const QString& file : sub.entryList(QDir::Files | QDir::System, QDir::Name)) {
            auto definition = std::make_shared<Definition>();
            definition->type = type;
            // res/drawable/a.9.png is @drawable/a.
            const qsizetype dot = file.indexOf(QLatin1Char('.'));
            // The name stops at the first dot: "a.9.png" gives "a"; a file without a dot keeps its
            // whole name.
            definition->name = dot < 0 ? file : file.left(dot);
            definition->qualifiers = qualifiers;
            definition->order = order;
            definition->path = sub.filePath(file);
            // Notes about a file resource name the file itself.
            definition->file = definition->path;
            // Every definition is kept, duplicates included; the choice is left to best() at
            // lookup time.
            definitions_[Key(type, definition->name)].push_back(std::move(definition));
        }
    }
}

void ResourceTable::readValuesFile(const QString& path, const Qualifiers& qualifiers, int order)
{
    // An unreadable file is noted with its reason, and nothing from it is added.
    FileReadResult read = ReadRegularFile(path, ValuesFileLimit + 1);
    if (!read) {
        notes_.push_back(
            Note(DrawableNote::Kind::Unreadable, path, 0, QFileInfo(path).fileName(), EnglishReason(read.failure)));
        return;
    }
    XmlLimits limits;
    limits.maxBytes = ValuesFileLimit;
    limits.maxElements = 400000;
    const XmlDocument document = ReadXmlDocument(read.bytes, path, limits);
    // A parse error is noted as the reader gives it, and the file adds nothing.
    if (document.error) {
        notes_.push_back(*document.error);
        return;
    }
    // Only a <resources> root is read; anything else is noted and skipped whole.
    if (document.root->name != QLatin1String("resources")) {
        notes_.push_back(Note(DrawableNote::Kind::BadResourceFile, path, document.root->line,
                              document.root->qualifiedName, QStringLiteral("root is not <resources>")));
        return;
    }
    // Elements of other types, such as attr, plurals or string-array, are skipped without a note.
    static const QSet<QString> valueTypes = {
        QStringLiteral("color"), QStringLiteral("dimen"),  QStringLiteral("integer"),  QStringLiteral("fraction"),
        QStringLiteral("bool"),  QStringLiteral("string"), QStringLiteral("drawable"),
    };
    for (const XmlElement& element : document.root->children) {
        // Elements without an un-namespaced name attribute are skipped.
        const XmlAttribute* name = element.attribute(u"", u"name");
        if (!name)
            continue;
        if (element.name == QLatin1String("style")) {
            auto style = std::make_shared<Style>();
            style->name = name->value;
            // parent stays unset when absent, which themeAttribute reads as the dotted-name
            // parent. An explicit empty parent ends the walk instead.
            if (const XmlAttribute* parent = element.attribute(u"", u"parent"))
                style->parent = parent->value;
            style->qualifiers = qualifiers;
            style->order = order;
            style->file = path;
            style->line = element.line;
            // Only <item name="..."> children count; item names are trimmed, values parsed with
            // every format.
            for (const XmlElement& item : element.children) {
                const XmlAttribute* itemName = item.attribute(u"", u"name");
                if (item.name != QLatin1String("item") || !itemName)
                    continue;
                AttributeValue value = ParseAttributeValue(item.text.trimmed(), AnyValue);
                value.line = item.line;
                style->items.emplace_back(itemName->value.trimmed(), std::move(value));
            }
            // Styles are keyed by the name as written, without "@style/".
            styles_[style->name].push_back(std::move(style));
            continue;
        }
        QString type = element.name;
        // <item type="color" name="x"> counts as a color; an <item> without type is skipped.
        if (type == QLatin1String("item")) {
            const XmlAttribute* itemType = element.attribute(u"", u"type");
            if (!itemType)
                continue;
            type = itemType->value;
        }
        if (!valueTypes.contains(type))
            continue;
        auto definition = std::make_shared<Definition>();
        definition->type = type;
        definition->name = name->value;
        definition->qualifiers = qualifiers;
        definition->order = order;
        definition->file = path;
        definition->line = element.line;
        // Parsed with the formats of its element type, so "<integer>" text that is not an integer
        // comes out invalid.
        definition->value = ParseAttributeValue(element.text.trimmed(), FormatsOfType(type));
        definition->value.line = element.line;
        // An invalid value is noted but still stored, so a lookup of the name finds this
        // definition rather than reporting it missing.
        if (!definition->value.valid)
            notes_.push_back(
                Note(DrawableNote::Kind::BadValue, path, element.line, Key(type, name->value), element.text.trimmed()));
        definitions_[Key(type, definition->name)].push_back(std::move(definition));
    }
}

// Null when the name was never defined or when no definition matches the configuration.
const ResourceTable::Definition* ResourceTable::best(const QString& type, const QString& name) const
{
    const auto found = definitions_.constFind(Key(type, name));
    return found == definitions_.constEnd() ? nullptr : BestMatch(*found, configuration_);
}

// Framework styles are keyed with "android:" in front, as StyleName writes them.
const ResourceTable::Style* ResourceTable::bestStyle(const QString& name) const
{
    const auto found = styles_.constFind(name);
    return found == styles_.constEnd() ? nullptr : BestMatch(*found, configuration_);
}

std::optional<AttributeValue> ResourceTable::themeAttribute(const ResourceName& attribute, const AttributeValue& use,
                                                            const QString& file, std::vector<DrawableNote>& notes) const
{
    // Style items name framework attributes "android:colorBackground" and app attributes bare, so
    // the key is built the same way.
    const QString key = attribute.framework() ? QStringLiteral("android:") + attribute.name : attribute.name;
    const QString written = use.reference.text(QLatin1Char('?'));
    // With no theme there is no fallback; the use is noted and left unresolved.
    if (theme_.isEmpty()) {
        notes.push_back(Note(DrawableNote::Kind::NoTheme, file, use.line, written));
        return std::nullopt;
    }
    QString styleName = theme_;
    // The styles walked, for loop detection and for the path shown in notes.
    QStringList visited;
    // A splash screen theme hands over to the theme it names once the app
    // has started (androidx core-splashscreen's postSplashScreenTheme).
    QString postSplash;
    // The hand-over to the post-splash theme happens at most once per lookup.
    bool handedOver = false;
    while (!styleName.isEmpty()) {
        // Checked before appending, so at most 33 styles are walked; the note shows the path with
        // the repeated or last name added.
        if (visited.contains(styleName) || visited.size() > ReferenceDepthLimit) {
            notes.push_back(Note(DrawableNote::Kind::ReferenceLoop, file, use.line, written,
                                 (visited + QStringList{styleName}).join(QStringLiteral(" -> "))));
            return std::nullopt;
        }
        visited.append(styleName);
        // A style defined in the app's folders and matching the configuration.
        if (const Style* style = bestStyle(styleName)) {
            // The first hit from the back returns the item's value unresolved; resolve follows it
            // further. postSplash keeps the first postSplashScreenTheme met, which is the nearest
            // style's last one.
            for (auto it = style->items.rbegin(); it != style->items.rend(); ++it) {
                if (it->first == key)
                    return it->second;
                if (postSplash.isEmpty() && it->first == QLatin1String("postSplashScreenTheme"))
                    postSplash = StyleName(it->second.raw);
            }
            // StyleName turns "@style/Base" into "Base". A "?attr/" or empty parent gives an empty
            // name, which ends the walk.
            if (style->parent)
                styleName = StyleName(*style->parent);
            else
                styleName = styleName.contains(QLatin1Char('.'))
                                ? styleName.left(styleName.lastIndexOf(QLatin1Char('.')))
                                : QString();
            continue;
        }
        // A splash screen theme that is not defined locally hands over to the theme its child
        // named in postSplashScreenTheme.
        if (styleName.startsWith(QLatin1String("Theme.SplashScreen")) && !postSplash.isEmpty() && !handedOver) {
            handedOver = true;
            styleName = postSplash;
            continue;
        }
        // An undefined but recognised library theme answers from the built-in table, by day or
        // night.
        if (const std::optional<LibraryTheme> library = RecognizeLibraryTheme(styleName)) {
            if (const std::optional<QRgb> colour = LibraryThemeColour(*library, key, configuration_.night)) {
                AttributeValue value;
                // Written as eight lowercase hex digits, so 0xFF112233 gives "#ff112233".
                value.raw = QStringLiteral("#%1").arg(*colour, 8, 16, QLatin1Char('0'));
                value.type = AttributeValue::Type::Colour;
                value.colour = *colour;
                value.line = use.line;
                return value;
            }
            notes.push_back(Note(DrawableNote::Kind::UndefinedAttribute, file, use.line, written,
                                 visited.join(QStringLiteral(" -> "))));
            return std::nullopt;
        }
        // An undefined style that no table knows ends the lookup with the path walked.
        notes.push_back(
            Note(DrawableNote::Kind::UnknownParent, file, use.line, written, visited.join(QStringLiteral(" -> "))));
        return std::nullopt;
    }
    // The walk ran out of parents without finding the attribute.
    notes.push_back(
        Note(DrawableNote::Kind::UndefinedAttribute, file, use.line, written, visited.join(QStringLiteral(" -> "))));
    return std::nullopt;
}

ResolvedValue ResourceTable::resolve(const AttributeValue& value, const QString& file,
                                     std::vector<DrawableNote>& notes) const
{
    ResolvedValue result;
    // current moves along the chain, while value, the original, supplies the line and raw text for
    // notes.
    AttributeValue current = value;
    for (int depth = 0;; ++depth) {
        switch (current.form) {
        // Only references and theme attributes continue the loop; every other form ends it here.
        case AttributeValue::Form::Literal:
            result.kind = ResolvedValue::Kind::Literal;
            result.value = current;
            return result;
        case AttributeValue::Form::Null:
        case AttributeValue::Form::Empty:
            result.kind = ResolvedValue::Kind::Null;
            result.value = current;
            return result;
        case AttributeValue::Form::Reference:
        case AttributeValue::Form::ThemeAttribute:
            break;
        }
        const QString key = ReferenceKey(current);
        // A malformed reference is noted and the result stays Unresolved.
        if (!current.valid) {
            notes.push_back(Note(DrawableNote::Kind::BadValue, file, value.line, current.raw));
            return result;
        }
        // The repeated key is appended once more, so the note shows the cycle closing: "@color/a
        // -> @color/b -> @color/a".
        if (result.chain.contains(key)) {
            result.chain.append(key);
            notes.push_back(Note(DrawableNote::Kind::ReferenceLoop, file, value.line, value.raw,
                                 result.chain.join(QStringLiteral(" -> "))));
            return result;
        }
        result.chain.append(key);
        // The loop check comes first, so this only stops chains of distinct keys. At depth 32 the
        // chain holds 33 keys, and the note shows the first four and "... (33)".
        if (depth >= ReferenceDepthLimit) {
            notes.push_back(Note(DrawableNote::Kind::ReferenceTooDeep, file, value.line, value.raw,
                                 result.chain.first(4).join(QStringLiteral(" -> ")) +
                                     QStringLiteral(" ... (%1)").arg(result.chain.size())));
            return result;
        }
        const ResourceName& name = current.reference;
        // An id reference names something without a value, so it ends the chain as Id.
        if (current.form == AttributeValue::Form::Reference && name.type == QLatin1String("id")) {
            result.kind = ResolvedValue::Kind::Id;
            result.value = current;
            return result;
        }
        // The attribute's value may itself be a reference, followed on the next turn.
        if (current.form == AttributeValue::Form::ThemeAttribute) {
            std::optional<AttributeValue> next = themeAttribute(name, current, file, notes);
            if (!next)
                return result;
            // The value carries the use's line rather than the style item's.
            next->line = value.line;
            current = *next;
            continue;
        }
        // Framework references are never read from folders. Only colours come from the built-in
        // table, so "@android:dimen/x" is noted missing.
        if (name.framework()) {
            const std::optional<QRgb> colour =
                name.type == QLatin1String("color") ? FrameworkColour(name.name) : std::nullopt;
            if (!colour) {
                notes.push_back(Note(DrawableNote::Kind::MissingResource, file, value.line, key,
                                     QStringLiteral("not in the built-in framework table")));
                return result;
            }
            result.kind = ResolvedValue::Kind::Literal;
            // The table colour is written out and parsed again, so the result has the same shape
            // as a parsed colour literal.
            result.value =
                ParseAttributeValue(QStringLiteral("#%1").arg(*colour, 8, 16, QLatin1Char('0')), ColourFormat);
            result.value.line = value.line;
            return result;
        }
        // The app's own definition picked for the configuration.
        const Definition* definition = best(name.type, name.name);
        if (!definition) {
            notes.push_back(Note(DrawableNote::Kind::MissingResource, file, value.line, key,
                                 result.chain.size() > 1 ? result.chain.join(QStringLiteral(" -> ")) : QString()));
            return result;
        }
        // A file ends the chain: under a color reference it is a colour state list, otherwise a
        // drawable or other file.
        if (!definition->path.isEmpty()) {
            result.kind =
                name.type == QLatin1String("color") ? ResolvedValue::Kind::ColourStateList : ResolvedValue::Kind::File;
            result.path = definition->path;
            return result;
        }
        const int line = value.line;
        // A value definition continues the chain with its value, keeping the original line.
        current = definition->value;
        current.line = line;
    }
}

std::shared_ptr<const ColourStateList> ResourceTable::colourStateList(const QString& path,
                                                                      std::vector<DrawableNote>& notes) const
{
    // A hit returns a list read earlier, including a null left by a failure, so a bad file is
    // noted only once.
    if (const auto found = colourLists_.find(path); found != colourLists_.end())
        return found->second;
    std::shared_ptr<ColourStateList> list;
    FileReadResult read = ReadRegularFile(path, 1024 * 1024 + 1);
    if (!read) {
        notes.push_back(
            Note(DrawableNote::Kind::Unreadable, path, 0, QFileInfo(path).fileName(), EnglishReason(read.failure)));
    } else {
        XmlLimits limits;
        limits.maxBytes = 1024 * 1024;
        const XmlDocument document = ReadXmlDocument(read.bytes, path, limits);
        if (document.error) {
            notes.push_back(*document.error);
        } else if (document.root->name != QLatin1String("selector")) {
            notes.push_back(Note(DrawableNote::Kind::BadResourceFile, path, document.root->line,
                                 document.root->qualifiedName, QStringLiteral("not a colour state list")));
        } else {
            list = std::make_shared<ColourStateList>(ReadColourStateList(*document.root, path, notes));
        }
    }
    // Stored even when null, for the reason given at the cache check.
    colourLists_[path] = list;
    return list;
}

std::optional<QRgb> ResourceTable::colourAt(const AttributeValue& value, const StateSet& states, const QString& file,
                                            std::vector<DrawableNote>& notes, int depth) const
{
    const ResolvedValue resolved = resolve(value, file, notes);
    switch (resolved.kind) {
    case ResolvedValue::Kind::Literal:
        // A literal must be a colour; a dimension, for example, is noted as WrongType.
        if (resolved.value.isLiteral(AttributeValue::Type::Colour))
            return resolved.value.colour;
        notes.push_back(Note(DrawableNote::Kind::WrongType, file, value.line, value.raw, resolved.value.raw));
        return std::nullopt;
    case ResolvedValue::Kind::ColourStateList: {
        // depth counts nested colour state lists. Since cached lists are reused, a list whose item
        // leads back to itself would recurse without end; the limit of 8 stops it.
        if (depth >= 8) {
            notes.push_back(Note(DrawableNote::Kind::ReferenceTooDeep, file, value.line, value.raw, resolved.path));
            return std::nullopt;
        }
        const std::shared_ptr<const ColourStateList> list = colourStateList(resolved.path, notes);
        if (!list)
            return std::nullopt;
        return listColour(*list, states, resolved.path, notes, depth + 1);
    }
    // Files, nulls and ids are not colours; the note shows the file chosen, else the raw value.
    case ResolvedValue::Kind::File:
    case ResolvedValue::Kind::Null:
    case ResolvedValue::Kind::Id:
        notes.push_back(Note(DrawableNote::Kind::WrongType, file, value.line, value.raw,
                             resolved.path.isEmpty() ? resolved.value.raw : resolved.path));
        return std::nullopt;
    // resolve has already noted why.
    case ResolvedValue::Kind::Unresolved:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QRgb> ResourceTable::listColour(const ColourStateList& list, const StateSet& states, const QString& file,
                                              std::vector<DrawableNote>& notes, int depth) const
{
    // An empty list has no default item, so it is noted and gives no colour.
    if (list.items.empty()) {
        notes.push_back(Note(DrawableNote::Kind::MissingAttribute, file, 0, QStringLiteral("item"),
                             QStringLiteral("colour state list without items")));
        return std::nullopt;
    }
    // The first item whose states hold; else the default colour. That is
    // the last item without states (none of which can have failed to
    // match), or the first item, so when none matches it is the first.
    const ColourStateItem* chosen = &list.items.front();
    for (const ColourStateItem& item : list.items)
        if (StateSpecMatches(item.states, states)) {
            chosen = &item;
            break;
        }
    // The item's colour may itself be a reference, theme attribute or further list, followed at
    // the same depth.
    const std::optional<QRgb> base = colourAt(chosen->colour, states, file, notes, depth);
    if (!base)
        return std::nullopt;
    if (!chosen->alpha)
        return base;
    // The alpha may be a reference too; if it does not resolve to a number, no colour is given.
    const std::optional<double> alphaMod = number(*chosen->alpha, file, notes);
    if (!alphaMod)
        return std::nullopt;
    // An alpha of exactly 1 leaves the colour as it is.
    if (float(*alphaMod) == 1.0f)
        return base;
    // ColorStateList.modulateColor.
    const int alpha = std::clamp(int(float(qAlpha(*base)) * float(*alphaMod) + 0.5f), 0, 255);
    // Only the top byte changes: 0xFF102030 with alpha 0.5 gives 255 × 0.5 + 0.5, truncated to
    // 128, so 0x80102030.
    return (*base & 0x00FFFFFFu) | (quint32(alpha) << 24);
}

std::optional<QRgb> ResourceTable::colour(const ColourStateList& list, const StateSet& states, const QString& file,
                                          std::vector<DrawableNote>& notes) const
{
    // Public entry points start at nesting depth 0.
    return listColour(list, states, file, notes, 0);
}

std::optional<QRgb> ResourceTable::colour(const AttributeValue& value, const StateSet& states, const QString& file,
                                          std::vector<DrawableNote>& notes) const
{
    return colourAt(value, states, file, notes, 0);
}

std::optional<double> ResourceTable::pixels(const AttributeValue& value, const QString& file,
                                            std::vector<DrawableNote>& notes) const
{
    // Only a literal can give pixels; a literal of another type is noted as WrongType.
    const ResolvedValue resolved = resolve(value, file, notes);
    if (resolved.kind != ResolvedValue::Kind::Literal)
        return std::nullopt;
    if (!resolved.value.isLiteral(AttributeValue::Type::Dimension)) {
        notes.push_back(Note(DrawableNote::Kind::WrongType, file, value.line, value.raw, resolved.value.raw));
        return std::nullopt;
    }
    // Converted at the configuration's density, so a new configuration changes the result.
    return DimensionToPixels(resolved.value.number, resolved.value.unit, configuration_.densityDpi);
}

std::optional<double> ResourceTable::number(const AttributeValue& value, const QString& file,
                                            std::vector<DrawableNote>& notes) const
{
    const ResolvedValue resolved = resolve(value, file, notes);
    if (resolved.kind != ResolvedValue::Kind::Literal)
        return std::nullopt;
    AttributeValue literal = resolved.value;
    // A value read from a values file is typed by its element; take any number.
    if (literal.type == AttributeValue::Type::String || !literal.valid)
        literal = ParseAttributeValue(literal.raw, FloatFormat | IntegerFormat | FractionFormat | BoolFormat);
    // Colours, dimensions, strings, enums and flags are not numbers here.
    if (!literal.valid || literal.type == AttributeValue::Type::Colour ||
        literal.type == AttributeValue::Type::Dimension || literal.type == AttributeValue::Type::String ||
        literal.type == AttributeValue::Type::Enum || literal.type == AttributeValue::Type::Flags) {
        notes.push_back(Note(DrawableNote::Kind::WrongType, file, value.line, value.raw, literal.raw));
        return std::nullopt;
    }
    return literal.number;
}

QStringList FindResFolders(const QString& projectRoot)
{
    QStringList found;
    const QDir root(projectRoot);
    // A res folder directly at the root comes first, before the search.
    if (QFileInfo(root.filePath(QStringLiteral("res"))).isDir())
        found.append(QDir::cleanPath(root.absoluteFilePath(QStringLiteral("res"))));
    // Breadth first, a bounded number of folders: module/src/set/res.
    std::vector<std::pair<QString, int>> queue{{root.absolutePath(), 0}};
    // Build output and generated folders are never queued.
    static const QSet<QString> skipped = {QStringLiteral("build"), QStringLiteral("node_modules"),
                                          QStringLiteral("intermediates"), QStringLiteral("generated")};
    int visited = 0;
    // The queue is walked by index, never popped, so i gives breadth-first order; at most 20000
    // folders are visited.
    for (size_t i = 0; i < queue.size() && visited < 20000; ++i, ++visited) {
        // Copied rather than referenced, since emplace_back below may reallocate the queue.
        const auto [path, depth] = queue[i];
        const QDir dir(path);
        // Inside a src folder, each source set's res is collected, and src itself is not descended
        // further.
        if (dir.dirName() == QLatin1String("src")) {
            for (const QString& set : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                const QString res = dir.filePath(set + QStringLiteral("/res"));
                if (QFileInfo(res).isDir())
                    found.append(QDir::cleanPath(res));
            }
            continue;
        }
        // Folders 8 levels below the root are looked at but not expanded.
        if (depth >= 8)
            continue;
        // Hidden and symlinked folders are not queued.
        for (const QString& child : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
            if (!child.startsWith(QLatin1Char('.')) && !skipped.contains(child))
                queue.emplace_back(dir.filePath(child), depth + 1);
    }
    // The main source sets first: their definitions win over other sets' with the same qualifiers.
    std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        // True only for a main folder against a non-main one, so the stable sort moves main sets
        // to the front; the rest, the root res among them, keep their order.
        return a.endsWith(QLatin1String("/main/res")) && !b.endsWith(QLatin1String("/main/res"));
    });
    // Keeps each path's first place, so a main folder found twice keeps its early order.
    found.removeDuplicates();
    return found;
}

QString ResFolderOf(const QString& resourceFile)
{
    const QFileInfo info(resourceFile);
    const QDir typeFolder = info.absoluteDir();
    QString type;
    // Only the type is used: "drawable-night" gives "drawable".
    ParseQualifiers(typeFolder.dirName(), &type);
    static const QSet<QString> types = {QStringLiteral("drawable"), QStringLiteral("mipmap"), QStringLiteral("color"),
                                        QStringLiteral("values")};
    if (!types.contains(type))
        return {};
    QDir res = typeFolder;
    // cdUp fails at the filesystem root. Otherwise "/p/app/src/main/res/drawable-night/a.xml"
    // gives "/p/app/src/main/res".
    if (!res.cdUp())
        return {};
    return QDir::cleanPath(res.absolutePath());
}

QString ProjectRootOf(const QString& resFolder)
{
    QDir dir(resFolder);
    // Up to 12 folders are checked, the res folder itself first.
    for (int up = 0; up < 12; ++up) {
        if (QFileInfo(dir.filePath(QStringLiteral("settings.gradle"))).isFile() ||
            QFileInfo(dir.filePath(QStringLiteral("settings.gradle.kts"))).isFile())
            return QDir::cleanPath(dir.absolutePath());
        if (!dir.cdUp())
            break;
    }
    // res -> set -> src -> module -> project
    QDir fallback(resFolder);
    // "/p/app/src/main/res" gives "/p"; the climb stops early at the filesystem root.
    for (int up = 0; up < 4; ++up)
        if (!fallback.cdUp())
            break;
    return QDir::cleanPath(fallback.absolutePath());
}

std::optional<QString> ManifestTheme(const QString& manifestPath)
{
    // Any failure, whether reading or parsing, gives none, without a note.
    FileReadResult read = ReadRegularFile(manifestPath, 4 * 1024 * 1024 + 1);
    if (!read)
        return std::nullopt;
    const XmlDocument document = ReadXmlDocument(read.bytes, manifestPath);
    if (document.error)
        return std::nullopt;
    // Only <application> elements directly under the root are looked at; the first with
    // android:theme answers, trimmed but not yet normalised as setTheme does.
    for (const XmlElement& element : document.root->children)
        if (element.name == QLatin1String("application"))
            if (const XmlAttribute* theme = element.attribute(AndroidNamespace, u"theme"))
                return theme->value.trimmed();
    return std::nullopt;
}
