/*
 * Reads UTF-8 bytes into an XmlElement tree within XmlLimits. ReadXmlDocument refuses input that
 * is oversized, not UTF-8 or blank. It then scans the raw text with CrowdedTag for a tag with too
 * many attributes before QXmlStreamReader reads it. While streaming tokens it builds elements on
 * an `open` stack, and for each start tag it scans the tag's raw text again with TagAttributes to
 * record where each value stands, turning offsets into lines with LineTable. Each failure returns
 * early with `error` set.
 */
#include "xml_tree.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

bool IsBlank(QChar c)
{
    // Only XML's four whitespace characters count here, which are the ones that separate names and
    // attributes inside a tag.
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// `qualifiedName` views the scanned text; `offset` and `length` cover the value between its
// quotes, in UTF-16 units.
struct ValueSpan {
    QStringView qualifiedName;
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The attributes of the start tag at `at` (its '<'), as name and value span;
// stops at the tag's end or at the first thing that is not name="value".
std::vector<ValueSpan> TagAttributes(QStringView text, qsizetype at, qsizetype limit)
{
    std::vector<ValueSpan> spans;
    const qsizetype size = text.size();
    // Steps over the '<' and the element's own name, so the loop below starts at the first
    // attribute.
    ++at;
    while (at < size && !IsBlank(text[at]) && text[at] != QLatin1Char('>') && text[at] != QLatin1Char('/'))
        ++at;
    for (;;) {
        while (at < size && IsBlank(text[at]))
            ++at;
        // A '<' inside a tag means the markup is broken, so the scan stops rather than run into
        // the next tag.
        if (at >= size || text[at] == QLatin1Char('>') || text[at] == QLatin1Char('/') || text[at] == QLatin1Char('<'))
            break;
        const qsizetype nameStart = at;
        while (at < size && !IsBlank(text[at]) && text[at] != QLatin1Char('=') && text[at] != QLatin1Char('>') &&
               text[at] != QLatin1Char('<'))
            ++at;
        const QStringView name = text.sliced(nameStart, at - nameStart);
        while (at < size && IsBlank(text[at]))
            ++at;
        if (at >= size || text[at] != QLatin1Char('='))
            break;
        ++at;
        while (at < size && IsBlank(text[at]))
            ++at;
        if (at >= size || (text[at] != QLatin1Char('"') && text[at] != QLatin1Char('\'')))
            break;
        // The value ends at the next quote of the same kind, so in a='x"y' the value is x"y.
        const qsizetype valueEnd = text.indexOf(text[at], at + 1);
        if (valueEnd < 0)
            break;
        spans.push_back({name, at + 1, valueEnd - at - 1});
        at = valueEnd + 1;
        // Stops once limit + 1 spans are found: that is enough to tell the caller the limit is
        // passed without scanning a huge tag to its end.
        if (qsizetype(spans.size()) > limit)
            break;
    }
    return spans;
}

// The first start tag with more than `limit` attributes, as its offset; one
// pass that skips comments, CDATA, processing instructions and end tags.
std::optional<qsizetype> CrowdedTag(QStringView text, qsizetype limit)
{
    const qsizetype size = text.size();
    // Gives the offset just past the terminator, or the text's end when there is none, so an
    // unclosed comment ends the whole scan.
    const auto after = [&text, size](qsizetype from, QStringView end) {
        const qsizetype found = text.indexOf(end, from);
        return found < 0 ? size : found + end.size();
    };
    qsizetype at = 0;
    while ((at = text.indexOf(QLatin1Char('<'), at)) >= 0) {
        const QStringView rest = text.sliced(at);
        if (rest.startsWith(u"<!--"))
            at = after(at + 4, u"-->");
        else if (rest.startsWith(u"<![CDATA["))
            at = after(at + 9, u"]]>");
        else if (rest.startsWith(u"<!DOCTYPE"))
            return std::nullopt; // refused by the reader
        else if (rest.startsWith(u"<?"))
            at = after(at + 2, u"?>");
        else if (rest.startsWith(u"<!") || rest.startsWith(u"</"))
            at = after(at + 2, u">");
        else {
            // Any other '<' is taken as a start tag; after it the search resumes one character on,
            // at the next '<'.
            if (qsizetype(TagAttributes(text, at, limit).size()) > limit)
                return at;
            ++at;
        }
    }
    return std::nullopt;
}

class LineTable {
public:
    explicit LineTable(QStringView text)
    {
        starts_.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char('\n'))
                starts_.push_back(i + 1);
    }
    int lineOf(qsizetype offset) const
    {
        return int(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
    }

private:
    std::vector<qsizetype> starts_;
};

DrawableNote FileNote(DrawableNote::Kind kind, const QString& file, int line, const QString& detail = {})
{
    DrawableNote note;
    note.kind = kind;
    note.file = file;
    note.line = line;
    note.detail = detail;
    return note;
}

} // namespace

// Returns the first attribute whose local name and namespace both match exactly, or null when none
// does.
const XmlAttribute* XmlElement::attribute(QStringView ns, QStringView localName) const
{
    for (const XmlAttribute& a : attributes)
        if (a.name == localName && a.namespaceUri == ns)
            return &a;
    return nullptr;
}

XmlDocument ReadXmlDocument(const QByteArray& bytes, const QString& file, const XmlLimits& limits)
{
    XmlDocument document;
    // The size is checked before decoding, so an oversized file is never decoded.
    if (bytes.size() > limits.maxBytes) {
        document.error = FileNote(DrawableNote::Kind::TooLarge, file, 0, QString::number(bytes.size()));
        return document;
    }
    // Stateless decoding of the whole buffer makes any invalid or cut-off sequence set hasError,
    // so the file is refused rather than read with replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    document.text = decoder(bytes);
    if (decoder.hasError()) {
        document.error = FileNote(DrawableNote::Kind::NotUtf8, file, 0);
        return document;
    }
    // The BOM is removed from the stored text, so every offset and line refers to the text without
    // it.
    if (!document.text.isEmpty() && document.text[0] == QChar(0xFEFF))
        document.text.remove(0, 1);
    const QString& text = document.text;
    // A blank file gets NoRoot rather than the reader's error for a premature end.
    if (text.trimmed().isEmpty()) {
        document.error = FileNote(DrawableNote::Kind::NoRoot, file, 0);
        return document;
    }
    const LineTable lines(text);
    // Runs before the reader, so that a crowded tag is reported with its line and never reaches
    // the reader.
    if (const std::optional<qsizetype> crowded = CrowdedTag(text, limits.maxAttributes)) {
        document.error = FileNote(DrawableNote::Kind::CrowdedElement, file, lines.lineOf(*crowded),
                                  QString::number(limits.maxAttributes));
        return document;
    }

    QXmlStreamReader reader(text);
    std::vector<XmlElement> open;
    qsizetype elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        // Both DTD and entity reference tokens are refused, and any partial tree is dropped.
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            document.error = FileNote(DrawableNote::Kind::Doctype, file, int(reader.lineNumber()));
            document.root.reset();
            return document;
        case QXmlStreamReader::StartElement: {
            // Depth is the count of open elements before this one is pushed: with maxDepth 64, the
            // 65th nested start tag fails.
            if (int(open.size()) >= limits.maxDepth) {
                document.error = FileNote(DrawableNote::Kind::TooDeep, file, int(reader.lineNumber()),
                                          QString::number(limits.maxDepth));
                return document;
            }
            // The count runs over the whole document, not per parent.
            if (++elements > limits.maxElements) {
                document.error = FileNote(DrawableNote::Kind::TooManyElements, file, int(reader.lineNumber()),
                                          QString::number(limits.maxElements));
                return document;
            }
            // A start tag holds no '<', so it starts at the last one before its end.
            const qsizetype tagEnd = reader.characterOffset();
            // After a start element, characterOffset stands just past its '>', so the search
            // begins at that '>' and walks back to the tag's '<'.
            const qsizetype tagStart = text.lastIndexOf(QLatin1Char('<'), std::max<qsizetype>(0, tagEnd - 1));
            const std::vector<ValueSpan> spans =
                TagAttributes(text, std::max<qsizetype>(0, tagStart), limits.maxAttributes);
            XmlElement element;
            element.qualifiedName = reader.qualifiedName().toString();
            element.name = reader.name().toString();
            element.namespaceUri = reader.namespaceUri().toString();
            element.line = lines.lineOf(std::max<qsizetype>(0, tagStart));
            // The reader supplies decoded values and namespaces, while the spans supply positions,
            // matched by qualified name. An attribute with no span keeps offset -1 and the
            // element's line.
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                XmlAttribute attribute;
                attribute.qualifiedName = a.qualifiedName().toString();
                attribute.name = a.name().toString();
                attribute.namespaceUri = a.namespaceUri().toString();
                attribute.value = a.value().toString();
                attribute.line = element.line;
                for (const ValueSpan& span : spans)
                    if (span.qualifiedName == attribute.qualifiedName) {
                        attribute.offset = span.offset;
                        attribute.length = span.length;
                        attribute.line = lines.lineOf(span.offset);
                        break;
                    }
                element.attributes.push_back(std::move(attribute));
            }
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (open.empty())
                break;
            XmlElement element = std::move(open.back());
            open.pop_back();
            // An element that closes with nothing left open is the root; any other element joins
            // its parent's children in document order.
            if (open.empty())
                document.root = std::move(element);
            else
                open.back().children.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::Characters:
            // Character data outside any element is dropped; inside one, successive tokens (CDATA
            // included) are joined.
            if (!open.empty())
                open.back().text += reader.text();
            break;
        default:
            break;
        }
    }
    // A reader error discards whatever tree was built, so callers never see half a document.
    if (reader.hasError()) {
        document.root.reset();
        document.error = FileNote(DrawableNote::Kind::NotXml, file, int(reader.lineNumber()), reader.errorString());
        return document;
    }
    // Input that held no element, such as only a comment, ends here as NoRoot.
    if (!document.root)
        document.error = FileNote(DrawableNote::Kind::NoRoot, file, 0);
    return document;
}
