#pragma once

#include "core/file_writer.h"

#include <QString>

// Writes the document as the whole content of the file, UTF-8 without a
// byte-order mark, as ReplaceFile does: a failed write leaves any earlier file
// untouched, and a path that is not a regular file is refused.
[[nodiscard]] FileWriteResult WriteUtf8Document(const QString& path, const QString& document);
