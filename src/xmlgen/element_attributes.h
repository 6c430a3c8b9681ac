#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// An element's attributes as written in its start tag: qualified name and
// value, in document order.
using ElementAttributes = std::vector<std::pair<QString, QString>>;

// Rewrites the start tag of every element with the given name in a document
// laid out as the templates are (values in double quotes). The tag's
// attributes pass through rewrite; a tag whose attributes come back unchanged
// keeps its text exactly. A changed tag with one attribute on its first line
// stays on one line while it holds one attribute; otherwise each attribute
// goes on its own line, indented as the tag's attribute lines were, or four
// spaces deeper than the tag when it had none on lines of their own.
QString RewriteElements(const QString& document, QStringView element,
                        const std::function<void(ElementAttributes&)>& rewrite);

// Sets the attribute's value where the element has it, else adds it at the end.
void SetAttribute(ElementAttributes& attributes, const QString& name, const QString& value);

// Qt's XML reader compares each attribute of an element with every other one,
// so one element with a hundred thousand attributes takes minutes to read. No
// resource or drawable file has an element with more than a few dozen; the
// readers refuse one with more than this many before reading it.
inline constexpr qsizetype ElementAttributeLimit = 100;

// The line (from 1) of the first start tag in the document that holds more
// than limit attributes, or none. One pass over the text that skips comments,
// CDATA sections and processing instructions, and stops at a DOCTYPE (the
// readers refuse those anyway); text that is not well-formed is left for the
// reader to refuse.
std::optional<int> LineOfCrowdedElement(QStringView document, qsizetype limit = ElementAttributeLimit);
