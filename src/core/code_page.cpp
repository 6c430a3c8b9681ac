#include "core/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

constexpr char CodePageName[] = "GBK";

#ifdef Q_OS_WIN
// A Qt built without ICU knows no GBK by name; Windows itself does.
constexpr UINT WindowsCodePage = 936;

QString FromGbkByWindows(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    const int size = int(bytes.size());
    const int length = MultiByteToWideChar(WindowsCodePage, 0, bytes.data(), size, nullptr, 0);
    QString text(length, Qt::Uninitialized);
    MultiByteToWideChar(WindowsCodePage, 0, bytes.data(), size, reinterpret_cast<wchar_t*>(text.data()), length);
    return text;
}

std::optional<QByteArray> ToGbkByWindows(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int size = int(text.size());
    BOOL defaultUsed = FALSE;
    const int length = WideCharToMultiByte(WindowsCodePage, 0, wide, size, nullptr, 0, nullptr, &defaultUsed);
    if (defaultUsed || length <= 0)
        return std::nullopt;
    QByteArray bytes(length, Qt::Uninitialized);
    WideCharToMultiByte(WindowsCodePage, 0, wide, size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
#endif

} // namespace

QString FromGbk(QByteArrayView bytes)
{
    return GbkDecoder().decode(bytes).toString();
}

GbkDecoder::GbkDecoder() : decoder_(CodePageName) {}

QStringView GbkDecoder::decode(QByteArrayView bytes)
{
    // GBK keeps ASCII as it is, and most lines of a project file are ASCII.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        buffer_.resize(bytes.size());
        std::transform(bytes.begin(), bytes.end(), buffer_.data(), [](char c) { return QChar(uchar(c)); });
        return buffer_;
    }
#ifdef Q_OS_WIN
    if (!decoder_.isValid()) {
        buffer_ = FromGbkByWindows(bytes);
        return buffer_;
    }
#endif
    if (!decoder_.isValid()) {
        buffer_.clear();
        return buffer_;
    }
    // A lead byte cut off at the end would be held back as the start of a
    // character to come; a line feed after it turns it into a replacement.
    decoder_.resetState();
    buffer_.resize(decoder_.requiredSpace(bytes.size() + 1));
    QChar* end = decoder_.appendToBuffer(buffer_.data(), bytes);
    end = decoder_.appendToBuffer(end, "\n");
    qsizetype size = end - buffer_.constData();
    if (size > 0 && buffer_[size - 1] == QLatin1Char('\n'))
        --size;
    buffer_.truncate(size);
    return buffer_;
}

std::optional<QByteArray> ToGbk(QStringView text)
{
    QStringEncoder encoder(CodePageName, QStringConverter::Flag::Stateless);
#ifdef Q_OS_WIN
    if (!encoder.isValid())
        return ToGbkByWindows(text);
#endif
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
