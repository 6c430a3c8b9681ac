/*
 * Builds the files a design's export writes and then writes them. DrawableFiles renders a
 * background or click document to the chosen path. For a ripple it takes a name from the chosen
 * file and builds the name.xml and name2.xml pair in the same folder, refusing names that would
 * land elsewhere. ExportFilesFor adds the design's colour resources only when a res folder is
 * given. WriteExportFiles either replaces the drawables directly or, when there are colours, locks
 * the drawables and colour files together and builds all their contents inside one EditFiles
 * callback.
 */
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

    // The ripple's name comes from the chosen file: "btn.xml" gives "btn", so the pair is btn.xml
    // and btn2.xml in the chosen folder.
    const QString name = RippleNameOfFile(chosen.fileName());
    if (name.isEmpty() || RippleNameLeavesFolder(name))
        return std::nullopt;
    const QDir dir(chosen.absolutePath());
    const QString ripple = dir.filePath(name + QStringLiteral(".xml"));
    const QString shape = dir.filePath(name + QStringLiteral("2.xml"));
    // A drive-relative name ("C:x" on Windows) has no separator yet lands elsewhere.
    if (QFileInfo(ripple).absolutePath() != dir.absolutePath() || QFileInfo(shape).absolutePath() != dir.absolutePath())
        return std::nullopt;
    // Both branches above have returned for background and click, so the design is taken as a
    // ripple here; std::get throws if it holds anything else.
    const RippleDocuments documents = RippleDocumentsFor(std::get<RippleDesign>(design), name);
    return std::vector<ExportFile>{{ripple, Utf8DocumentBytes(documents.ripple)},
                                   {shape, Utf8DocumentBytes(documents.shape)}};
}

} // namespace

QString RippleNameOfFile(const QString& fileName)
{
    QString name = fileName;
    // Only one trailing ".xml" is removed, and the match is case-sensitive: "a.xml.xml" gives
    // "a.xml", while "A.XML" stays whole.
    if (name.endsWith(QLatin1String(".xml")))
        name.chop(4);
    return name;
}

ExportFiles ExportFilesFor(const AnyDesign& design, const QString& chosenPath, const QString& resDir)
{
    ExportFiles result;
    std::optional<std::vector<ExportFile>> drawables = DrawableFiles(design, chosenPath);
    // A refused export has neither drawables nor colours.
    if (!drawables) {
        result.badRippleName = true;
        return result;
    }
    result.files = std::move(*drawables);
    // Without a res folder the colours stay empty, which keeps WriteExportFiles on the plain
    // replace path.
    if (!resDir.isEmpty()) {
        result.resDir = resDir;
        result.colours = ColourResourcesOf(design);
    }
    return result;
}

QStringList ExportFiles::paths() const
{
    QStringList all;
    for (const ExportFile& file : files)
        all << file.path;
    for (const FileToEdit& file : ColourFilesToEdit(resDir, colours))
        all << file.path;
    return all;
}

ExportWritten WriteExportFiles(const ExportFiles& files, const ReplaceOptions& options)
{
    ExportWritten written;
    // Paths are recorded only after a successful write, so a failed export lists none.
    const auto done = [&written](const std::vector<FileContent>& contents) {
        if (!written)
            return;
        for (const FileContent& file : contents)
            written.paths << file.path;
    };
    // With no colours there is nothing to read under lock, so the drawables are replaced directly.
    if (files.colours.empty()) {
        written.result = ReplaceFiles(files.files, options);
        done(files.files);
        return written;
    }

    // The drawables are locked alongside the colours files so that the whole set is written, or
    // none of it is.
    std::vector<FileToEdit> locked;
    for (const ExportFile& file : files.files)
        locked.push_back({file.path, false, file.makeFolder});
    for (FileToEdit& file : ColourFilesToEdit(files.resDir, files.colours))
        locked.push_back(std::move(file));
    std::vector<FileContent> contents;
    written.result = EditFiles(
        locked,
        [&](const std::vector<FoundFile>& found) {
            ColourFilesEdit colours = EditColourFiles(files.resDir, files.colours, found);
            // Returning no contents with the error and its path makes EditFiles leave every file
            // as it was.
            if (!colours.error.isEmpty()) {
                written.colourFileProblem = colours.error;
                return FilesEdit{{}, colours.error, colours.errorPath};
            }
            // contents is captured by reference, so the paths recorded afterwards are exactly the
            // contents handed to EditFiles, drawables first.
            contents = files.files;
            for (FileContent& file : colours.files)
                contents.push_back(std::move(file));
            written.changes = std::move(colours.changes);
            return FilesEdit{contents, {}, {}};
        },
        options);
    // Changes describe edits to existing colours, so they are dropped when nothing was written.
    if (!written)
        written.changes.clear();
    done(contents);
    return written;
}
