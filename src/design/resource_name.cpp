/*
 * Checks drawable file names against the resource-name rule and turns a failing name into a
 * warning that suggests a valid one. ExportNotes strips ".xml" through ResourceNameOfFile, asks
 * ResourceNameWarning, which tests with IsResourceName and builds the suggestion with
 * NearestResourceName, then adds the ripple API note when asked.
 */
#include "design/resource_name.h"

#include <QCoreApplication>

namespace {

bool IsLowerAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool IsResourceName(const QString& name)
{
    if (name.isEmpty() || !IsLowerAscii(name[0]))
        return false;
    for (const QChar c : name)
        if (!IsLowerAscii(c) && !IsDigit(c) && c != QLatin1Char('_'))
            return false;
    return true;
}

QString NearestResourceName(const QString& name)
{
    if (IsResourceName(name))
        return name;
    QString nearest;
    for (const QChar c : name) {
        // Only ASCII is lowered; any other character fails both tests below and so counts as a
        // separator, for example "My-Icon 2" becomes "my_icon_2".
        const QChar lower = c.unicode() < 0x80 ? c.toLower() : c;
        if (IsLowerAscii(lower) || IsDigit(lower))
            nearest += lower;
        else if (!nearest.isEmpty() && !nearest.endsWith(QLatin1Char('_')))
            nearest += QLatin1Char('_');
    }
    while (nearest.endsWith(QLatin1Char('_')))
        nearest.chop(1);
    // A name left empty becomes "drawable", and one starting with a digit gets the prefix, for
    // example "2x" becomes "drawable_2x".
    if (nearest.isEmpty() || !IsLowerAscii(nearest[0]))
        nearest.prepend(nearest.isEmpty() ? QStringLiteral("drawable") : QStringLiteral("drawable_"));
    return nearest;
}

QString ResourceNameOfFile(const QString& fileName)
{
    QString name = fileName;
    // Case-insensitive, so "Icon.XML" yields "Icon".
    if (name.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

QString ResourceNameWarning(const QString& fileName)
{
    const QString name = ResourceNameOfFile(fileName);
    if (IsResourceName(name))
        return {};
    return QCoreApplication::translate(
               "ExportNotes", "文件名 \"%1\" 不是 Android 资源名（只能用小写字母开头，后面是小写字母、数字和下划线），"
                              "放进 Android 工程会编译失败或换了名字；建议改名为 \"%2.xml\"。")
        .arg(fileName, NearestResourceName(name));
}

QString RippleApiNote()
{
    return QCoreApplication::translate(
        "ExportNotes", "水波纹需要 Android 5.0（API 21）：要支持更早版本的应用，请把它放在 drawable-v21/ 里。");
}

QStringList ExportNotes(const QString& fileName, bool ripple)
{
    QStringList notes;
    const QString warning = ResourceNameWarning(fileName);
    if (!warning.isEmpty())
        notes << warning;
    if (ripple)
        notes << RippleApiNote();
    return notes;
}
