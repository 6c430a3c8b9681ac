#pragma once

#include "core/file_writer.h"
#include "design/colour_names.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

// The colors file entries of the resources: their day values, or the night
// values of those whose night value differs from the day value (the others
// take their day value at night from values/).
std::vector<ColourEntry> ColourEntriesOf(const std::vector<ColourResource>& resources, bool night);
// Whether any resource has a night value of its own.
bool AnyNightValue(const std::vector<ColourResource>& resources);

// A colour an export changes that the res folder already defined.
struct ColourChange {
    QString name;
    QString path;         // the values file that defines it
    QString oldValue;     // as written there
    QString newValue;     // as written now; for a definition removed, the value the name now takes there
    bool removed = false; // a night definition removed: the name takes its day value at night

    bool operator==(const ColourChange&) const = default;
};

// The values files an export of the resources reads, and may edit, under the
// res folder: every .xml file of values/ and values-night/, and the colors
// files there (values-night/colors.xml only when that folder is there or a
// night value differs), which make their folders.
std::vector<FileToEdit> ColourFilesToEdit(const QString& resDir, const std::vector<ColourResource>& resources);

struct ColourFilesEdit {
    std::vector<FileContent> files; // those that change
    std::vector<ColourChange> changes;
    QString error; // names the file and why; no files then
    QString errorPath;
};

// The edit of the values files, found as ColourFilesToEdit names them, that
// gives the app the resources. A name takes its day value where a file of
// values/ defines it, else in a new entry of values/colors.xml; a name whose
// night value differs takes it likewise in values-night/; a name whose night
// value does not differ loses its definitions in values-night/, so that it
// shows its day value at night. A definition whose value, references
// followed, is already the colour keeps its text. Refused: a colors file
// that cannot be read or edited, a name defined as a colour twice in one
// folder. Another values file that cannot be read is passed over.
ColourFilesEdit EditColourFiles(const QString& resDir, const std::vector<ColourResource>& resources,
                                const std::vector<FoundFile>& found);

// Why a values file could not be read, as the colour files' messages (made
// here, in the interface language) say it; the system's own words otherwise.
QString ValuesFileProblem(const FileFailure& failure);

// The changes as notes for the user, one line each.
QStringList ColourChangeNotes(const std::vector<ColourChange>& changes);
