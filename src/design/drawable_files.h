#pragma once

#include "core/file_writer.h"
#include "design/colour_names.h"
#include "design/colour_resource_files.h"
#include "design/designs.h"

#include <QString>
#include <QStringList>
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
    std::vector<ExportFile> files; // the drawable (a ripple's pair)
    // A ripple's name that is empty or would put a file outside the chosen folder.
    bool badRippleName = false;
    // Where the design's named colours go, and which: none without a res folder.
    QString resDir;
    std::vector<ColourResource> colours;

    bool refused() const { return badRippleName; }
    // Every file the export may write: the drawables, then the res folder's
    // values files (as ColourFilesToEdit names them).
    QStringList paths() const;
};

// No files when refused. The colors files join only for a design with named
// colours and a res folder.
ExportFiles ExportFilesFor(const AnyDesign& design, const QString& chosenPath, const QString& resDir = {});

// The name a ripple export takes from the chosen file.
QString RippleNameOfFile(const QString& fileName);

struct ExportWritten {
    FileWriteResult result;
    QStringList paths;                 // the files written, the drawables first
    std::vector<ColourChange> changes; // to colours the app already defined
    // Why a colors file cannot take the colours; it names the file. Nothing is written then.
    QString colourFileProblem;

    explicit operator bool() const { return result.written; }
};

// Writes the drawables and edits the colors files, all or nothing (see
// EditFiles): the values files are read under their locks, so that exports
// into one res folder at the same time each keep their colours. On failure
// every file is as it was, and the result names the file that failed.
[[nodiscard]] ExportWritten WriteExportFiles(const ExportFiles& files, const ReplaceOptions& options = {});
