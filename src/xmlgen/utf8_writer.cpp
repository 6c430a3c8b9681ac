#include "xmlgen/utf8_writer.h"

#include "core/file_writer.h"

FileWriteResult WriteUtf8Document(const QString& path, const QString& document)
{
    return ReplaceFile(path, document.toUtf8());
}
