#pragma once

#include "design/design_kind.h"
#include "design/designs.h"

#include <QString>
#include <vector>

class ProfileFile;

// Designs in project files. A project file holds its kind in "类型" / "1",
// then the entries of that kind: list choices as their position in the list,
// options as "1" or "0", colours as decimal 0x00BBGGRR.

// A project file's numeric text as a number: the leading decimal number,
// truncated toward zero; an empty or non-numeric text gives 0. Values beyond
// the range saturate rather than wrap.
long long ProjectNumber(const QString& text);

// The number in the kind entry, as stored; DesignKindFromNumber tells whether
// it names a design. A file without one reads as 0, a background.
long long ReadProjectKind(const ProfileFile& file);

// A kind's design from the file. What a file may hold that the design cannot
// reads as the window always took it: a missing or out-of-list position as the
// list's first choice, an option as on only when it is exactly "1", a colour
// as the low 24 bits of its number, a missing colour as black. The richer
// shape options read a missing or non-numeric entry as the classic value and
// a number outside its range as the nearest end of the range.
BackgroundDesign ReadBackgroundProject(const ProfileFile& file);
ClickDesign ReadClickProject(const ProfileFile& file);
RippleDesign ReadRippleProject(const ProfileFile& file);
// The design of the kind, read as its own reader reads it.
AnyDesign ReadProject(DesignKind kind, const ProfileFile& file);

// Writes the kind entry, then the kind's entries in their order, keeping every
// other entry of the file. False when an entry cannot be written, and, before
// anything is written, when the design holds a choice its list does not offer
// or a number outside its range.
bool WriteProject(ProfileFile& file, const BackgroundDesign& design);
bool WriteProject(ProfileFile& file, const ClickDesign& design);
bool WriteProject(ProfileFile& file, const RippleDesign& design);
bool WriteProject(ProfileFile& file, const AnyDesign& design);
// Whether a project file can hold the design: every choice one its list
// offers and every number in its range.
bool ProjectCanHold(const AnyDesign& design);

struct ProjectEntryName {
    QString section;
    QString key;

    bool operator==(const ProjectEntryName&) const = default;
};

// The entries of a kind's project after its kind entry, in the order they are
// written; none for a number that names no kind. The classic entries come
// first and are written by every save; the richer shape options follow,
// written only when the design uses them (or the file already holds them).
std::vector<ProjectEntryName> ProjectEntries(long long kind);
// Only those every save writes: the classic entries.
std::vector<ProjectEntryName> ClassicProjectEntries(long long kind);
