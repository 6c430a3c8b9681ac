#pragma once

#include "core/file_writer.h"
#include "design/colour_names.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The app's colour resources: res/values/colors.xml and, for the night theme,
// res/values-night/colors.xml. A file the app already has is edited in place:
// only our colours' values change, and new colours are added at its end.

// One colour of a colors file, its value as written: "#RRGGBB", "#AARRGGBB",
// "#RGB", "#ARGB", or a reference such as "@color/other".
struct ColourEntry {
    QString name;
    QString value;

    bool operator==(const ColourEntry&) const = default;
};

// Far beyond any colors file; a larger one is refused rather than read.
inline constexpr qsizetype ColoursFileLimit = 8 * 1024 * 1024;

struct ColoursFileRead {
    // <color name="x"> and <item type="color" name="x">, in the order written,
    // their values trimmed.
    std::vector<ColourEntry> colours;
    // Why the bytes are not a well-formed UTF-8 <resources> document of at
    // most ColoursFileLimit bytes; nothing is read then. The root and the
    // elements are known by their names without a prefix, in any namespace,
    // as Android's resource compiler knows them.
    QString error;
};
ColoursFileRead ReadColoursFile(const QByteArray& bytes);

struct ColoursFileUpdate {
    QByteArray bytes;
    QString error; // why the file is refused; no bytes then
};

// The colors file with the entries: a new file when there is none; else the
// existing one with each name it defines as a colour given the entry's value
// and the other names added before </resources>, every other byte as it was.
// Refused: a file that is not a well-formed UTF-8 <resources> document, or
// that defines one of the names as something other than a colour, or as a
// colour more than once.
ColoursFileUpdate UpdateColoursFile(const std::optional<QByteArray>& existing, const std::vector<ColourEntry>& entries);

// The colors file entries of the resources: their day values, or their night
// values (the day value where there is none).
std::vector<ColourEntry> ColourEntriesOf(const std::vector<ColourResource>& resources, bool night);
// Whether any resource has a night value of its own.
bool AnyNightValue(const std::vector<ColourResource>& resources);

struct ColourFiles {
    std::vector<FileContent> files; // each makes its folder when missing
    QString error;                  // names the file and why; no files then
};

// The colors files under the res folder that hold the resources: values/
// with their day values; values-night/ with their night values (the day value
// where there is none) when one differs from its day value, or when that file
// already defines one of them, so that an old night value never outlives the
// change back to one value. Nothing when there are no resources.
ColourFiles ColourFilesFor(const QString& resDir, const std::vector<ColourResource>& resources);
