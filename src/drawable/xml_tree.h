#pragma once

#include "drawable_note.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A small XML document tree read safely: what the drawable and resource
// readers build on. It refuses a DOCTYPE (whose entities could put text where
// the tags are not), bounds the size, the nesting and the number of elements
// and attributes, and keeps where each attribute's value stands in the text.

struct XmlLimits {
    qsizetype maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
    qsizetype maxElements = 100000;
    qsizetype maxAttributes = 100; // in one element: Qt's reader compares every pair
};

struct XmlAttribute {
    QString qualifiedName;
    QString name; // local
    QString namespaceUri;
    QString value;
    int line = 0;
    qsizetype offset = -1; // the value between its quotes, in UTF-16 units of the text
    qsizetype length = 0;
};

struct XmlElement {
    QString qualifiedName;
    QString name; // local
    QString namespaceUri;
    int line = 0;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    QString text; // the character data directly inside, CDATA included

    const XmlAttribute* attribute(QStringView namespaceUri, QStringView name) const;
};

struct XmlDocument {
    QString text; // the whole file decoded
    std::optional<XmlElement> root;
    std::optional<DrawableNote> error; // set when nothing could be read
};

inline constexpr char16_t AndroidNamespace[] = u"http://schemas.android.com/apk/res/android";
inline constexpr char16_t AppNamespace[] = u"http://schemas.android.com/apk/res-auto";
inline constexpr char16_t AaptNamespace[] = u"http://schemas.android.com/aapt";
inline constexpr char16_t ToolsNamespace[] = u"http://schemas.android.com/tools";

// Reads UTF-8 bytes (a BOM allowed) into a tree; `file` names the source in notes.
XmlDocument ReadXmlDocument(const QByteArray& bytes, const QString& file, const XmlLimits& limits = {});
