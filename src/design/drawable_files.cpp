#include "design/drawable_files.h"

#include "design/drawable_document.h"
#include "xmlgen/utf8_writer.h"

#include <QDir>
#include <QFileInfo>

QString RippleNameOfFile(const QString& fileName)
{
    QString name = fileName;
    if (name.endsWith(QLatin1String(".xml")))
        name.chop(4);
    return name;
}

std::optional<std::vector<ExportFile>> ExportFilesFor(const AnyDesign& design, const QString& chosenPath)
{
    const QFileInfo chosen(chosenPath);
    if (const auto* background = std::get_if<BackgroundDesign>(&design))
        return std::vector<ExportFile>{{chosen.absoluteFilePath(), BackgroundDocument(*background)}};
    if (const auto* click = std::get_if<ClickDesign>(&design))
        return std::vector<ExportFile>{{chosen.absoluteFilePath(), ClickDocument(*click)}};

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
    return std::vector<ExportFile>{{ripple, documents.ripple}, {shape, documents.shape}};
}

FileWriteResult WriteExportFiles(const std::vector<ExportFile>& files)
{
    FileWriteResult first{true, {}, files.empty() ? QString() : files.front().path};
    for (const ExportFile& file : files) {
        FileWriteResult written = WriteUtf8Document(file.path, file.text);
        if (!written && first)
            first = std::move(written);
    }
    return first;
}
