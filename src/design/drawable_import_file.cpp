#include "design/drawable_import_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One byte past the limit is enough for the import to refuse a larger file,
// without reading all of it.
std::optional<QByteArray> ReadHead(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(ImportSizeLimit + 1);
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
