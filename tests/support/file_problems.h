#pragma once

#include "core/file_failure.h"

#include <QString>
#include <vector>

// Every problem a file operation can report, None left out: for tests that
// walk them all, so that a new one without its words fails.
inline std::vector<FileProblem> EveryProblem()
{
    std::vector<FileProblem> all;
    for (int i = int(FileProblem::None) + 1; i <= int(LastFileProblem); ++i)
        all.push_back(FileProblem(i));
    return all;
}

// The failure, as one whose old content was kept in a copy named to the user.
inline FileFailure KeptCopy(FileFailure failure, const QString& copy)
{
    failure.keptCopy = copy;
    return failure;
}
