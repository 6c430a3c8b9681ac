#include "xmlgen/utf8_writer.h"

#include <QSaveFile>

bool WriteUtf8Document(const QString& path, const QString& document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.toUtf8();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
