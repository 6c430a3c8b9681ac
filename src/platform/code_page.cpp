#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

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
    QStringDecoder decoder(CodePageName);
#ifdef Q_OS_WIN
    if (!decoder.isValid())
        return FromGbkByWindows(bytes);
#endif
    // A lead byte cut off at the end would be held back as the start of a
    // character to come; a line feed after it turns it into a replacement.
    QByteArray terminated(bytes.data(), bytes.size());
    terminated += '\n';
    QString text = decoder.decode(terminated);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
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
