#pragma once

#include "design/drawable_import.h"

#include <QString>

// The design of the drawable file at path. A ripple whose content refers to
// another drawable takes that drawable's file from the same folder. A file
// that cannot be read is refused like one that is not a drawable. Colours
// written @color/name take their values from the colors files of the res
// folder the drawable is in (ColourResolverForDrawable).
ImportResult ImportDrawableFile(const QString& path);
