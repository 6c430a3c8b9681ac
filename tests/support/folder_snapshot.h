#pragma once

#include <QByteArray>
#include <QString>
#include <map>

// Everything under a folder, hidden files included: each file's bytes, each
// folder and link marked as such, so that a comparison catches any trace a
// write left behind.
std::map<QString, QByteArray> FolderSnapshot(const QString& root);

// The bytes of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& path);
