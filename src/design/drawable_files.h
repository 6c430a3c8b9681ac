#pragma once

#include "core/file_writer.h"
#include "design/designs.h"

#include <QString>
#include <vector>

// A design's export as files: the document of the design under the path the
// user chose. Background and click write that file. A ripple is a pair named
// by the chosen file's name without one trailing ".xml": name.xml, referring
// to its shape as @drawable/name2, and name2.xml, both in the chosen folder.
// A design with named colours refers to them as @color/name; given the app's
// res folder, the export also holds the colors files that define them.

// One file as it is written: a drawable as UTF-8 without a byte-order mark.
using ExportFile = FileContent;

struct ExportFiles {
    std::vector<ExportFile> files; // the drawable (a ripple's pair), then any colors files
    // A ripple's name that is empty or would put a file outside the chosen folder.
    bool badRippleName = false;
    // Why a colors file cannot take the colours; it names the file.
    QString colourFileProblem;

    bool refused() const { return badRippleName || !colourFileProblem.isEmpty(); }
};

// No files when refused. The colors files join only for a design with named
// colours and a res folder.
ExportFiles ExportFilesFor(const AnyDesign& design, const QString& chosenPath, const QString& resDir = {});

// The name a ripple export takes from the chosen file.
QString RippleNameOfFile(const QString& fileName);

// Writes every file, all or nothing (see ReplaceFiles): on failure each is as
// it was, and the result names the file that failed.
[[nodiscard]] FileWriteResult WriteExportFiles(const std::vector<ExportFile>& files);
