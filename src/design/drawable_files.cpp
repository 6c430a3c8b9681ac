#include "design/drawable_files.h"

#include "design/drawable_document.h"
#include "xmlgen/utf8_writer.h"

#include <QDir>
#include <QFileInfo>

bool WriteBackgroundDrawable(const QString& path, const BackgroundDesign& design)
{
    return WriteUtf8Document(path, BackgroundDocument(design));
}

bool WriteClickDrawable(const QString& path, const ClickDesign& design)
{
    return WriteUtf8Document(path, ClickDocument(design));
}

std::optional<RippleFiles> RippleFilesIn(const QString& folder, const QString& name)
{
    if (RippleNameLeavesFolder(name))
        return std::nullopt;
    const QDir dir(folder);
    RippleFiles files{dir.filePath(name + QStringLiteral(".xml")), dir.filePath(name + QStringLiteral("2.xml"))};
    // A drive-relative name ("C:x" on Windows) has no separator yet lands elsewhere.
    if (QFileInfo(files.ripple).absolutePath() != dir.absolutePath() ||
        QFileInfo(files.shape).absolutePath() != dir.absolutePath())
        return std::nullopt;
    return files;
}

RippleWritten WriteRippleDrawables(const RippleFiles& files, const RippleDesign& design, const QString& name)
{
    const RippleDocuments documents = RippleDocumentsFor(design, name);
    RippleWritten written;
    written.ripple = WriteUtf8Document(files.ripple, documents.ripple);
    written.shape = WriteUtf8Document(files.shape, documents.shape);
    return written;
}
