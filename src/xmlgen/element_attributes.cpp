/*
 * Edits the start tags of one element name in XML text without building a document tree.
 * RewriteElements finds each tag, and ReadStartTag splits it into raw attribute pairs while
 * remembering its layout. The caller's function then edits the pairs, using SetAttribute to
 * replace or append one. WrittenTag rebuilds only the tags whose pairs changed, keeping their
 * indentation and closing, and all other text is copied as it was. LineOfCrowdedElement separately
 * scans a document for the first start tag with more attributes than a limit.
 */
#include "xmlgen/element_attributes.h"

#include <optional>

namespace {

struct StartTag {
    qsizetype end = 0; // one past its '>'
    ElementAttributes attributes;
    QString close;           // "/>" or ">" with the blanks written before it
    QString lineIndent;      // the blanks before '<' on its line
    QString attributeIndent; // of the attribute lines; empty when the first one shares the tag's line
};

// Exactly XML's four whitespace characters; no other space counts as a blank.
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The tag whose name ends at from. Values are raw text: nothing the rewrite
// does not change is decoded or re-encoded. Nothing for a tag of any other form.
std::optional<StartTag> ReadStartTag(const QString& text, qsizetype from)
{
    StartTag tag;
    qsizetype at = from;
    for (;;) {
        const qsizetype blanks = at;
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const QStringView gap = QStringView(text).sliced(blanks, at - blanks);
        if (at >= text.size())
            return std::nullopt;
        // The close keeps the blanks written before it, so a rewritten tag ends just as the
        // original did, for example with " />".
        if (text[at] == QLatin1Char('>') || QStringView(text).sliced(at).startsWith(QLatin1String("/>"))) {
            const qsizetype end = at + (text[at] == QLatin1Char('>') ? 1 : 2);
            tag.close = text.sliced(blanks, end - blanks);
            tag.end = end;
            return tag;
        }
        // Each attribute must follow a blank: in a tag written as a b="1"c="2", the second pair
        // makes the tag unreadable.
        if (gap.isEmpty())
            return std::nullopt;
        // Only the gap before the first attribute sets the indent, taken as whatever follows that
        // gap's last line break.
        if (tag.attributes.empty() && gap.contains(QLatin1Char('\n')))
            tag.attributeIndent = gap.sliced(gap.lastIndexOf(QLatin1Char('\n')) + 1).toString();
        const qsizetype nameStart = at;
        while (at < text.size() && !IsBlank(text[at]) && text[at] != QLatin1Char('='))
            ++at;
        const QString name = text.sliced(nameStart, at - nameStart);
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        if (at >= text.size() || text[at] != QLatin1Char('='))
            return std::nullopt;
        ++at;
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        // Only double-quoted values are read; a single-quoted one makes the whole tag unreadable,
        // so RewriteElements leaves that tag as it is.
        if (at >= text.size() || text[at] != QLatin1Char('"'))
            return std::nullopt;
        const qsizetype valueEnd = text.indexOf(QLatin1Char('"'), at + 1);
        if (valueEnd < 0)
            return std::nullopt;
        tag.attributes.emplace_back(name, text.sliced(at + 1, valueEnd - at - 1));
        at = valueEnd + 1;
    }
}

QString LineIndent(const QString& text, qsizetype tagStart)
{
    // The line's leading blanks up to the first other character: for "  x<a" the indent is two
    // spaces, not three characters.
    const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), tagStart - 1) + 1;
    qsizetype end = lineStart;
    while (end < tagStart && (text[end] == QLatin1Char(' ') || text[end] == QLatin1Char('\t')))
        ++end;
    return text.sliced(lineStart, end - lineStart);
}

QString WrittenTag(QStringView element, const StartTag& tag, const ElementAttributes& attributes)
{
    // A one-line tag such as corners android:radius="4dp" /> stays on one line while it has one
    // attribute. Given a second attribute, every attribute moves to its own line, indented four
    // spaces past the tag's own indent.
    const bool ownLines = !tag.attributeIndent.isEmpty() || attributes.size() > 1;
    const QString indent =
        tag.attributeIndent.isEmpty() ? tag.lineIndent + QStringLiteral("    ") : tag.attributeIndent;
    QString written = QLatin1Char('<') + element.toString();
    for (const auto& [name, value] : attributes) {
        written += ownLines ? QLatin1Char('\n') + indent : QStringLiteral(" ");
        written += name + QStringLiteral("=\"") + value + QLatin1Char('"');
    }
    return written + tag.close;
}

} // namespace

QString RewriteElements(const QString& document, QStringView element,
                        const std::function<void(ElementAttributes&)>& rewrite)
{
    const QString opening = QLatin1Char('<') + element.toString();
    QString result;
    result.reserve(document.size());
    qsizetype copied = 0;
    qsizetype at = 0;
    while ((at = document.indexOf(opening, at)) >= 0) {
        const qsizetype nameEnd = at + opening.size();
        // The match must end where the name does, so a search for corners does not take a longer
        // name that merely starts with it.
        const bool wholeName =
            nameEnd < document.size() && (IsBlank(document[nameEnd]) || document[nameEnd] == QLatin1Char('/') ||
                                          document[nameEnd] == QLatin1Char('>'));
        std::optional<StartTag> tag = wholeName ? ReadStartTag(document, nameEnd) : std::nullopt;
        // A tag that cannot be read is passed over and stays in the copied text unchanged.
        if (!tag) {
            at = nameEnd;
            continue;
        }
        ElementAttributes attributes = tag->attributes;
        rewrite(attributes);
        // Unchanged tags are not rewritten, so their spacing, quoting and attribute order survive
        // byte for byte.
        if (attributes != tag->attributes) {
            tag->lineIndent = LineIndent(document, at);
            result += QStringView(document).sliced(copied, at - copied);
            result += WrittenTag(element, *tag, attributes);
            copied = tag->end;
        }
        at = tag->end;
    }
    result += QStringView(document).sliced(copied);
    return result;
}

// A name already present keeps its place and takes the new value, and only its first occurrence
// changes; a new name is appended last.
void SetAttribute(ElementAttributes& attributes, const QString& name, const QString& value)
{
    for (auto& [key, current] : attributes)
        if (key == name) {
            current = value;
            return;
        }
    attributes.emplace_back(name, value);
}

// Returns the 1-based line of the first start tag with more than limit attribute pairs. With limit
// 2, a three-attribute tag after two line breaks gives 3. Comments, CDATA, processing
// instructions, other declarations and end tags are skipped. A DOCTYPE, or a value with no closing
// quote, gives nothing, as does a document with no such tag.
std::optional<int> LineOfCrowdedElement(QStringView document, qsizetype limit)
{
    const qsizetype size = document.size();
    // Where the text continues after the first `end` from `from`; the end of the text when there is none.
    const auto after = [&document, size](qsizetype from, QStringView end) {
        const qsizetype found = document.indexOf(end, from);
        return found < 0 ? size : found + end.size();
    };
    const auto skipBlanks = [&document, size](qsizetype at) {
        while (at < size && IsBlank(document[at]))
            ++at;
        return at;
    };
    qsizetype at = 0;
    while ((at = document.indexOf(QLatin1Char('<'), at)) >= 0) {
        const qsizetype tagStart = at;
        const QStringView rest = document.sliced(at);
        if (rest.startsWith(u"<!--")) {
            at = after(at + 4, u"-->");
            continue;
        }
        if (rest.startsWith(u"<![CDATA[")) {
            at = after(at + 9, u"]]>");
            continue;
        }
        if (rest.startsWith(u"<!DOCTYPE"))
            return std::nullopt;
        if (rest.startsWith(u"<?")) {
            at = after(at + 2, u"?>");
            continue;
        }
        if (rest.startsWith(u"<!") || rest.startsWith(u"</")) {
            at = after(at + 2, u">");
            continue;
        }
        // A start tag: its name, then name="value" pairs, counted.
        ++at;
        while (at < size && !IsBlank(document[at]) && document[at] != QLatin1Char('>') &&
               document[at] != QLatin1Char('/') && document[at] != QLatin1Char('<'))
            ++at;
        qsizetype count = 0;
        for (;;) {
            at = skipBlanks(at);
            // The tag's end, or text that is not an attribute, stops the count, and the outer
            // search resumes at the next '<'.
            if (at >= size || document[at] == QLatin1Char('>') || document[at] == QLatin1Char('/') ||
                document[at] == QLatin1Char('<'))
                break;
            while (at < size && !IsBlank(document[at]) && document[at] != QLatin1Char('=') &&
                   document[at] != QLatin1Char('>') && document[at] != QLatin1Char('<'))
                ++at;
            at = skipBlanks(at);
            if (at >= size || document[at] != QLatin1Char('='))
                break;
            at = skipBlanks(at + 1);
            // Unlike ReadStartTag, this scan also accepts single quotes, and each value ends at
            // the next quote of the same kind.
            if (at >= size || (document[at] != QLatin1Char('"') && document[at] != QLatin1Char('\'')))
                break;
            const qsizetype valueEnd = document.indexOf(document[at], at + 1);
            if (valueEnd < 0)
                return std::nullopt;
            at = valueEnd + 1;
            // The line is the count of line breaks before the tag's '<', plus one.
            if (++count > limit)
                return int(document.first(tagStart).count(QLatin1Char('\n'))) + 1;
        }
    }
    return std::nullopt;
}
