#include "design/drawable_files.h"

#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/drawable_document.h"
#include "xmlgen/utf8_writer.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The design's drawables; nothing for a ripple name the export refuses.
std::optional<std::vector<ExportFile>> DrawableFiles(const AnyDesign& design, const QString& chosenPath)
{
    const QFileInfo chosen(chosenPath);
    if (const auto* background = std::get_if<BackgroundDesign>(&design))
        return std::vector<ExportFile>{{chosen.absoluteFilePath(), Utf8DocumentBytes(BackgroundDocument(*background))}};
    if (const auto* click = std::get_if<ClickDesign>(&design))
        return std::vector<ExportFile>{{chosen.absoluteFilePath(), Utf8DocumentBytes(ClickDocument(*click))}};

    const QString name = RippleNameOfFile(chosen.fileName());
    if (name.isEmpty() || RippleNameLeavesFolder(name))
        return std::nullopt;
    const QDir dir(chosen.absolutePath());
    const QString ripple = dir.filePath(name + QStringLiteral(".xml"));
    const QString shape = dir.filePath(name + QStringLiteral("2.xml"));
    // A drive-relative name ("C:x" on Windows) has no separator yet lands elsewhere.
    if (QFileInfo(ripple).absolutePath() != dir.absolutePath() || QFileInfo(shape).absolutePath() != dir.absolutePath())
        return std::nullopt;
    const RippleDocuments documents = RippleDocumentsFor(std::get<RippleDesign>(design), name);
    return std::vector<ExportFile>{{ripple, Utf8DocumentBytes(documents.ripple)},
                                   {shape, Utf8DocumentBytes(documents.shape)}};
}

} // namespace

QString RippleNameOfFile(const QString& fileName)
{
    QString name = fileName;
    if (name.endsWith(QLatin1String(".xml")))
        name.chop(4);
    return name;
}

ExportFiles ExportFilesFor(const AnyDesign& design, const QString& chosenPath, const QString& resDir)
{
    ExportFiles result;
    std::optional<std::vector<ExportFile>> drawables = DrawableFiles(design, chosenPath);
    if (!drawables) {
        result.badRippleName = true;
        return result;
    }
    result.files = std::move(*drawables);
    const std::vector<ColourResource> resources = ColourResourcesOf(design);
    if (resDir.isEmpty() || resources.empty())
        return result;
    ColourFiles colours = ColourFilesFor(resDir, resources);
    if (!colours.error.isEmpty()) {
        result.files.clear();
        result.colourFileProblem = colours.error;
        return result;
    }
    for (FileContent& file : colours.files)
        result.files.push_back(std::move(file));
    return result;
}

FileWriteResult WriteExportFiles(const std::vector<ExportFile>& files)
{
    return ReplaceFiles(files);
}
