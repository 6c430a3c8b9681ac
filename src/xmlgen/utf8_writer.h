#pragma once

#include <QString>

// Writes the document as the whole content of the file, UTF-8 without a
// byte-order mark. The file is replaced in one step, so a failed write leaves
// any earlier file untouched. Returns whether the file now holds the document.
bool WriteUtf8Document(const QString& path, const QString& document);
