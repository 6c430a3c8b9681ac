#pragma once

#include "core/file_writer.h"

#include <QByteArray>
#include <QString>

// The bytes an exported document is written as: UTF-8 without a byte-order mark.
QByteArray Utf8DocumentBytes(const QString& document);

// Writes the document as the whole content of the file, as Utf8DocumentBytes
// gives it, as ReplaceFile does: a failed write leaves any earlier file
// untouched, and a path that is not a regular file is refused.
[[nodiscard]] FileWriteResult WriteUtf8Document(const QString& path, const QString& document);
