#pragma once

#include <QString>
#include <vector>

// Things a path can name that are not regular files, for the writers that
// must refuse them. Each is made inside the caller's folder.
enum class SpecialFile { Folder, Fifo, Socket, Device };

const char* SpecialFileName(SpecialFile kind);

// The kinds this machine lets a test make: pipes and sockets need a Unix
// system, a device node needs root.
std::vector<SpecialFile> MakeableSpecialFiles();

// False when it could not be made.
bool MakeSpecialFile(SpecialFile kind, const QString& path);

// Whether path still names a thing of that kind (not followed through a link).
bool IsSpecialFile(SpecialFile kind, const QString& path);
