#include "design/colour_resolver.h"

#include "core/file_reader.h"
#include "design/colour_resource_files.h"
#include "xmlgen/colour_text.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <mutex>
#include <utility>

namespace {

const QString ColourPrefix = QStringLiteral("@color/");

// Why a values file gives no colours; empty when it gives them.
QString ReadValuesFile(const QString& path, std::map<QString, QString>& definitions)
{
    FileReadResult file = ReadRegularFile(path, ColoursFileLimit + 1);
    if (file.failure.problem == FileProblem::Missing)
        return {}; // gone since the folder was listed: nothing to tell
    if (!file)
        return ValuesFileProblem(file.failure);
    ColoursFileRead read = ReadColoursFile(file.bytes);
    for (ColourEntry& entry : read.colours)
        definitions.emplace(std::move(entry.name), std::move(entry.value));
    return read.error;
}

// The definitions of every .xml file in the folder, the files taken by name;
// those that give none are added to skipped.
std::map<QString, QString> ReadValuesFolder(const QDir& res, const QString& folder, bool night,
                                            std::vector<SkippedValuesFile>& skipped)
{
    std::map<QString, QString> definitions;
    // System: a pipe or socket is listed too, to be named as skipped.
    const QFileInfoList files =
        QDir(res.filePath(folder)).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& info : files) {
        const QString reason = ReadValuesFile(info.filePath(), definitions);
        if (!reason.isEmpty())
            skipped.push_back({folder + QLatin1Char('/') + info.fileName(), reason, night});
    }
    return definitions;
}

// Where a name's chain of references ends, counted from that name.
struct ChainEnd {
    std::optional<ColourValue> value;
    ColourLookupFailure::Kind kind = ColourLookupFailure::Kind::Missing; // without a value
    QString last;                                                        // the chain's last name
    QString text;                                                        // its definition, when that is unreadable
    qsizetype length = 1;                                                // the names from this one to the last
};

// One set of definitions, the night's falling back on the day's, with the end
// of every chain followed so far.
class Chains {
public:
    Chains(const std::map<QString, QString>& first, const std::map<QString, QString>* second)
        : first_(first), second_(second)
    {
    }

    // The name's definition, from first where it has one, else from second.
    const QString* definition(const QString& name) const
    {
        if (const auto found = first_.find(name); found != first_.end())
            return &found->second;
        if (second_)
            if (const auto found = second_->find(name); found != second_->end())
                return &found->second;
        return nullptr;
    }

    // The name a definition refers to; empty when it is not a reference.
    static QString Referred(const QString& definition)
    {
        if (!definition.startsWith(ColourPrefix))
            return {};
        const QString name = definition.mid(ColourPrefix.size());
        return IsColourName(name) ? name : QString();
    }

    // Every name on the way is remembered, so no link is followed twice.
    const ChainEnd& end(const QString& name)
    {
        if (const auto known = ends_.constFind(name); known != ends_.constEnd())
            return *known;
        std::vector<QString> path;
        QHash<QString, qsizetype> onPath;
        QString current = name;
        for (;;) {
            if (const auto known = ends_.constFind(current); known != ends_.constEnd()) {
                const ChainEnd reached = *known;
                for (qsizetype i = qsizetype(path.size()) - 1; i >= 0; --i) {
                    ChainEnd e = reached;
                    e.length += qsizetype(path.size()) - i;
                    ends_.insert(path[i], e);
                }
                break;
            }
            if (const auto met = onPath.constFind(current); met != onPath.constEnd()) {
                // Each name of the loop ends at itself; a name leading into it ends where it joins.
                const qsizetype join = *met;
                const qsizetype loop = qsizetype(path.size()) - join;
                for (qsizetype i = 0; i < qsizetype(path.size()); ++i) {
                    ChainEnd e;
                    e.kind = ColourLookupFailure::Kind::Loop;
                    e.last = i >= join ? path[i] : path[join];
                    e.length = (i >= join ? 0 : join - i) + loop + 1;
                    ends_.insert(path[i], e);
                }
                break;
            }
            onPath.insert(current, qsizetype(path.size()));
            path.push_back(current);
            const QString* text = definition(current);
            const QString next = text ? Referred(*text) : QString();
            if (!next.isEmpty()) {
                current = next;
                continue;
            }
            ChainEnd e;
            e.last = current;
            if (!text)
                e.kind = ColourLookupFailure::Kind::Missing;
            else if ((e.value = ParseColourText(text->trimmed())); !e.value) {
                e.kind = ColourLookupFailure::Kind::Unreadable;
                e.text = *text;
            }
            for (qsizetype i = qsizetype(path.size()) - 1; i >= 0; --i) {
                ends_.insert(path[i], e);
                ++e.length;
            }
            break;
        }
        return *ends_.constFind(name);
    }

    // The names a chain follows as a note shows them: all, or the first few and the last.
    QStringList shown(const QString& name, const ChainEnd& end) const
    {
        QStringList names{name};
        const qsizetype count = end.length <= ChainShownWhole ? end.length - 1 : ChainHead - 1;
        while (names.size() <= count) {
            const QString* text = definition(names.last());
            names << Referred(*text);
        }
        if (end.length > ChainShownWhole)
            names << end.last;
        return names;
    }

private:
    const std::map<QString, QString>& first_;
    const std::map<QString, QString>* second_;
    QHash<QString, ChainEnd> ends_;
};

struct Followed {
    std::optional<ColourValue> value;
    std::optional<ColourLookupFailure> failure;
};

Followed Follow(const QString& name, Chains& chains, bool night, const std::vector<SkippedValuesFile>& skipped)
{
    const ChainEnd& end = chains.end(name);
    if (end.value)
        return {end.value, std::nullopt};
    ColourLookupFailure failure;
    failure.kind = end.kind;
    failure.night = night;
    failure.chain = chains.shown(name, end);
    failure.value = end.text;
    failure.length = end.length;
    if (end.kind == ColourLookupFailure::Kind::Missing)
        for (const SkippedValuesFile& file : skipped)
            if (night || !file.night)
                failure.skipped.push_back(file);
    return {std::nullopt, failure};
}

// What the lookups of one resolver share. Lookups may come from more than
// one thread.
struct Resolving {
    explicit Resolving(ColourDefinitions d)
        : definitions(std::move(d)), day(definitions.day, nullptr), night(definitions.night, &definitions.day)
    {
    }
    const ColourDefinitions definitions;
    std::mutex mutex;
    Chains day;
    Chains night;
};

} // namespace

ColourResolver ResolverFor(ColourDefinitions definitions)
{
    const auto shared = std::make_shared<Resolving>(std::move(definitions));
    return [shared](const QString& name) {
        const std::lock_guard lock(shared->mutex);
        const std::vector<SkippedValuesFile>& skipped = shared->definitions.skipped;
        ColourLookup lookup;
        const Followed day = Follow(name, shared->day, false, skipped);
        if (!day.value) {
            lookup.failure = day.failure;
            return lookup;
        }
        const Followed night = Follow(name, shared->night, true, skipped);
        lookup.failure = night.failure;
        lookup.colour = ResolvedColour{*day.value, night.value != day.value ? night.value : std::nullopt};
        return lookup;
    };
}

QString ResFolderOfDrawable(const QString& drawablePath)
{
    const QFileInfo folder(QFileInfo(drawablePath).absolutePath());
    if (!folder.fileName().startsWith(QStringLiteral("drawable")))
        return {};
    return folder.path();
}

ColourDefinitions ReadColourDefinitions(const QString& resFolder)
{
    const QDir res(resFolder);
    ColourDefinitions definitions;
    definitions.day = ReadValuesFolder(res, QStringLiteral("values"), false, definitions.skipped);
    definitions.night = ReadValuesFolder(res, QStringLiteral("values-night"), true, definitions.skipped);
    return definitions;
}

ColourResolver ColourResolverForDrawable(const QString& drawablePath)
{
    const QString res = ResFolderOfDrawable(drawablePath);
    return res.isEmpty() ? ColourResolver() : ResolverFor(ReadColourDefinitions(res));
}

ColourDefinitions DefinitionsOf(const std::vector<ColourResource>& resources)
{
    ColourDefinitions definitions;
    for (const ColourResource& resource : resources) {
        definitions.day.emplace(resource.name, ColourToText(resource.day));
        if (resource.night)
            definitions.night.emplace(resource.name, ColourToText(*resource.night));
    }
    return definitions;
}
