#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

// Project files are GBK (code page 936) on disk; texts are Unicode in memory.

// Bytes that form no GBK character come out as replacement characters, so
// any input decodes.
QString FromGbk(QByteArrayView bytes);

// Nothing when the text holds a character GBK cannot hold: a "?" in its place
// would silently store a different text.
std::optional<QByteArray> ToGbk(QStringView text);
