#include "design/colour_resolver.h"

#include "design/colour_resource_files.h"
#include "xmlgen/colour_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <utility>

namespace {

// Far beyond any values file; a larger one is passed over rather than read whole.
constexpr qint64 ValuesFileLimit = 8 * 1024 * 1024;

const QString ColourPrefix = QStringLiteral("@color/");

// The definitions of every .xml file in the folder, the files taken by name.
std::map<QString, QString> ReadValuesFolder(const QString& folder)
{
    std::map<QString, QString> definitions;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (info.size() > ValuesFileLimit || !file.open(QIODevice::ReadOnly))
            continue;
        for (ColourEntry& entry : ReadColoursFile(file.read(ValuesFileLimit)).colours)
            definitions.emplace(std::move(entry.name), std::move(entry.value));
    }
    return definitions;
}

// The name's definition, from first where it has one, else from second.
const QString* Definition(const QString& name, const std::map<QString, QString>& first,
                          const std::map<QString, QString>* second)
{
    if (const auto found = first.find(name); found != first.end())
        return &found->second;
    if (second)
        if (const auto found = second->find(name); found != second->end())
            return &found->second;
    return nullptr;
}

struct Followed {
    std::optional<ColourValue> value;
    std::optional<ColourLookupFailure> failure;
};

// The value name comes to through its references, each name's definition
// taken as Definition finds it.
Followed Follow(const QString& name, const std::map<QString, QString>& first, const std::map<QString, QString>* second,
                bool night)
{
    ColourLookupFailure failure;
    failure.night = night;
    QSet<QString> passed;
    QString current = name;
    while (true) {
        failure.chain << current;
        if (passed.contains(current)) {
            failure.kind = ColourLookupFailure::Kind::Loop;
            return {std::nullopt, failure};
        }
        passed.insert(current);
        const QString* definition = Definition(current, first, second);
        if (!definition) {
            failure.kind = ColourLookupFailure::Kind::Missing;
            return {std::nullopt, failure};
        }
        const QString& text = *definition;
        if (text.startsWith(ColourPrefix) && IsColourName(text.mid(ColourPrefix.size()))) {
            current = text.mid(ColourPrefix.size());
            continue;
        }
        if (const std::optional<ColourValue> value = ParseColourText(text.trimmed()))
            return {value, std::nullopt};
        failure.kind = ColourLookupFailure::Kind::Unreadable;
        failure.value = text;
        return {std::nullopt, failure};
    }
}

} // namespace

ColourResolver ResolverFor(ColourDefinitions definitions)
{
    return [definitions = std::move(definitions)](const QString& name) {
        ColourLookup lookup;
        const Followed day = Follow(name, definitions.day, nullptr, false);
        if (!day.value) {
            lookup.failure = day.failure;
            return lookup;
        }
        const Followed night = Follow(name, definitions.night, &definitions.day, true);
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
    return {ReadValuesFolder(res.filePath(QStringLiteral("values"))),
            ReadValuesFolder(res.filePath(QStringLiteral("values-night")))};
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
