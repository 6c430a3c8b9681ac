#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The outcome of one run of the tinterra program.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a copy of the program placed in `folder`, so that everything it writes
// beside its executable (the working folders) lands in that folder.
// childSetUp, when given, runs in the new process before the program starts
// (Unix only). The program speaks Chinese, as under a Chinese desktop, unless
// extraEnvironment ("NAME=VALUE" entries, set after the defaults; "NAME=" removes
// NAME) says otherwise.
ProgramRun RunProgramIn(const QString& folder, const QStringList& arguments, int timeoutMs = 30000,
                        const std::function<void()>& childSetUp = {}, const QStringList& extraEnvironment = {});
