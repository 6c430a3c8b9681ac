#include "xmlgen/utf8_writer.h"

#include "core/file_writer.h"

bool WriteUtf8Document(const QString& path, const QString& document)
{
    return bool(ReplaceFile(path, document.toUtf8()));
}
