#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <optional>

// Project files are GBK (code page 936) on disk; texts are Unicode in memory.

// Bytes that form no GBK character come out as replacement characters, so
// any input decodes.
QString FromGbk(QByteArrayView bytes);

// Decodes one text after another as FromGbk does, with one converter and one
// buffer: opening a converter costs far more than decoding a line of a
// project file.
class GbkDecoder {
public:
    GbkDecoder();
    // Valid until the next call.
    QStringView decode(QByteArrayView bytes);

private:
    QStringDecoder decoder_;
    QString buffer_;
};

// Nothing when the text holds a character GBK cannot hold: a "?" in its place
// would silently store a different text.
std::optional<QByteArray> ToGbk(QStringView text);
