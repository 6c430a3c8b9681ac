#include "design/drawable_import_file.h"

#include "core/file_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// One byte past the limit is enough for the import to refuse a larger file,
// without reading all of it. A pipe in the file's place is not opened.
std::optional<QByteArray> ReadHead(const QString& path)
{
    FileReadResult read = ReadRegularFile(path, ImportSizeLimit + 1);
    if (!read)
        return std::nullopt;
    return std::move(read.bytes);
}

} // namespace

ImportResult ImportDrawableFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadHead(path);
    if (!bytes) {
        ImportResult result;
        result.refusal =
            QCoreApplication::translate("DrawableImport", "读不了文件 %1").arg(QDir::toNativeSeparators(path));
        return result;
    }
    QByteArray companion;
    const QString reference = RippleCompanionReference(*bytes);
    // A reference is a resource name; one holding a separator is not looked for.
    if (!reference.isEmpty() && !reference.contains(QLatin1Char('/')) && !reference.contains(QLatin1Char('\\')) &&
        reference != QStringLiteral("..")) {
        const QString companionPath = QFileInfo(path).dir().filePath(reference + QStringLiteral(".xml"));
        companion = ReadHead(companionPath).value_or(QByteArray());
    }
    return ImportDrawable(*bytes, companion, ColourResolverForDrawable(path));
}
