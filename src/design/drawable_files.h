#pragma once

#include "core/file_writer.h"
#include "design/designs.h"

#include <QString>
#include <optional>
#include <vector>

// A design's export as files: the document of the design under the path the
// user chose. Background and click write that file. A ripple is a pair named
// by the chosen file's name without one trailing ".xml": name.xml, referring
// to its shape as @drawable/name2, and name2.xml, both in the chosen folder.
struct ExportFile {
    QString path;
    QString text;
};

// Nothing when a ripple's name is empty or would put a file outside the
// chosen folder.
std::optional<std::vector<ExportFile>> ExportFilesFor(const AnyDesign& design, const QString& chosenPath);

// The name a ripple export takes from the chosen file.
QString RippleNameOfFile(const QString& fileName);

// Writes every file, each replaced in one step; all are attempted. The first
// failure, or success.
[[nodiscard]] FileWriteResult WriteExportFiles(const std::vector<ExportFile>& files);
