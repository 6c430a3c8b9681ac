#pragma once

#include "design/designs.h"

#include <QString>
#include <optional>

// A design's drawable written to a file: the document of the design, replaced
// in one step. False when the file could not be written.
bool WriteBackgroundDrawable(const QString& path, const BackgroundDesign& design);
bool WriteClickDrawable(const QString& path, const ClickDesign& design);

// The two files of a ripple named as typed: name.xml and name2.xml in folder.
struct RippleFiles {
    QString ripple;
    QString shape;
};
// Nothing when the name would put either file outside the folder.
std::optional<RippleFiles> RippleFilesIn(const QString& folder, const QString& name);

struct RippleWritten {
    bool ripple = false;
    bool shape = false;
};
// Writes both files; the second is attempted even when the first fails.
RippleWritten WriteRippleDrawables(const RippleFiles& files, const RippleDesign& design, const QString& name);
