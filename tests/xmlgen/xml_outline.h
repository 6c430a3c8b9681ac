#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <utility>
#include <vector>

// Small readers of exported documents for the tests: a namespace-aware parse
// that turns the tree into an indented outline, and a flat element list.

inline const QString AndroidNamespace = QStringLiteral("http://schemas.android.com/apk/res/android");

struct XmlElement {
    QString name;
    int depth = 0;                                       // 0 for the root
    int branch = -1;                                     // which child of the root holds it; -1 for the root itself
    std::vector<std::pair<QString, QString>> attributes; // qualified name, value, in document order

    QString attribute(const QString& qualifiedName) const
    {
        for (const auto& [key, value] : attributes)
            if (key == qualifiedName)
                return value;
        return QStringLiteral("<absent>");
    }
};

struct ParsedXml {
    QString error; // empty when the document is well-formed
    QString outline;
    std::vector<XmlElement> elements;

    std::vector<XmlElement> named(const QString& name) const
    {
        std::vector<XmlElement> found;
        for (const XmlElement& e : elements)
            if (e.name == name)
                found.push_back(e);
        return found;
    }
};

// Outline lines: "name attr=value ..." per element, "# text" per comment,
// two spaces of indent per level; namespace declarations come first on their element.
inline ParsedXml ParseXml(const QString& document)
{
    ParsedXml parsed;
    QStringList lines;
    QXmlStreamReader reader(document);
    int depth = -1;
    int branch = -1;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1)
                ++branch;
            XmlElement element;
            element.name = reader.qualifiedName().toString();
            element.depth = depth;
            element.branch = depth == 0 ? -1 : branch;
            QString line = QString(depth * 2, QLatin1Char(' ')) + element.name;
            for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations())
                line += QStringLiteral(" xmlns:%1=%2").arg(ns.prefix(), ns.namespaceUri());
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                if (a.namespaceUri() != AndroidNamespace)
                    parsed.error += QStringLiteral("attribute %1 outside the android namespace; ")
                                        .arg(a.qualifiedName().toString());
                element.attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
                line += QStringLiteral(" %1=%2").arg(a.qualifiedName(), a.value());
            }
            lines << line;
            parsed.elements.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Comment:
            lines << QString((depth + 1) * 2, QLatin1Char(' ')) + QStringLiteral("# ") +
                         reader.text().toString().trimmed();
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                parsed.error += QStringLiteral("text content \"%1\"; ").arg(reader.text());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        parsed.error += reader.errorString() + QStringLiteral(" at line %1").arg(reader.lineNumber());
    parsed.outline = lines.join(QLatin1Char('\n'));
    return parsed;
}
