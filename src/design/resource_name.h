#pragma once

#include <QString>
#include <QStringList>

// Android builds a drawable only from a file whose name before ".xml" is a
// resource name: a lower-case ASCII letter, then lower-case letters, digits
// and underscores. Its own tools accept some other names and fail later.
bool IsResourceName(const QString& name);

// The valid name nearest to name: letters lowered, runs of anything else as
// one underscore, and a leading "drawable_" where it would not start with a
// letter. A name that is valid already comes back unchanged.
QString NearestResourceName(const QString& name);

// The file name of a drawable without its ".xml" (any case).
QString ResourceNameOfFile(const QString& fileName);

// The warning for a drawable file name that will not build, naming the valid
// name to use; empty when the name is valid.
QString ResourceNameWarning(const QString& fileName);

// Ripple drawables need Android 5.0 (API 21).
QString RippleApiNote();

// The notes an export of the named file gives: the name warning, if any, and
// for a ripple where it belongs.
QStringList ExportNotes(const QString& fileName, bool ripple);
