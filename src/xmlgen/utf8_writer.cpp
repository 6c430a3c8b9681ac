/*
 * Encodes documents as UTF-8 and writes each as a file's whole content through ReplaceFile.
 */
#include "xmlgen/utf8_writer.h"

#include "core/file_writer.h"

QByteArray Utf8DocumentBytes(const QString& document)
{
    return document.toUtf8();
}

FileWriteResult WriteUtf8Document(const QString& path, const QString& document)
{
    return ReplaceFile(path, Utf8DocumentBytes(document));
}
