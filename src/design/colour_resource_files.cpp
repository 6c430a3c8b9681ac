#include "design/colour_resource_files.h"

#include "core/file_reader.h"
#include "xmlgen/colour_text.h"
#include "xmlgen/element_attributes.h"
#include "xmlgen/utf8_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// A child of <resources> that names a resource, where its tags are in the
// decoded text.
struct Definition {
    QString element; // as written, "color", "item", "string"...
    QString kind;    // the element's name without its prefix: what Android goes by
    QString type;    // an <item>'s type attribute
    QString name;
    QString value; // its text, entities resolved, trimmed
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;     // just past the start tag's '>'
    qsizetype contentEnd = 0; // where the end tag starts; tagEnd for <x/>
    bool selfClosing = false;

    bool colour() const
    {
        return kind == QLatin1String("color") || (kind == QLatin1String("item") && type == QLatin1String("color"));
    }
};

// A colors file as text, with where its parts are.
struct Resources {
    QString text; // without a byte-order mark
    bool bom = false;
    std::vector<Definition> definitions;
    qsizetype rootTagEnd = 0;
    qsizetype rootEndTag = 0; // where </resources> starts; rootTagEnd for <resources/>
    bool rootSelfClosing = false;
    qsizetype lastChild = -1; // where the last child element starts
    QString error;
};

// Tokens of a well-formed document are contiguous and a start or end tag
// holds no '<' (attribute values cannot), so a tag starts at the last '<'
// before its end.
qsizetype TagStart(const QString& text, qsizetype tagEnd)
{
    return text.lastIndexOf(QLatin1Char('<'), tagEnd - 1);
}

Resources ReadResources(const QByteArray& bytes)
{
    Resources r;
    if (bytes.size() > ColoursFileLimit) {
        r.error = QCoreApplication::translate("ColourFiles", "大于 %1 MiB，不读").arg(ColoursFileLimit / (1024 * 1024));
        return r;
    }
    r.bom = bytes.startsWith(Utf8Bom);
    const QByteArray body = r.bom ? bytes.mid(Utf8Bom.size()) : bytes;
    // Each byte not edited must come back as it was: text that does not
    // decode to the same bytes is not taken.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    r.text = decoder(body);
    if (decoder.hasError() || r.text.toUtf8() != body) {
        r.error = QCoreApplication::translate("ColourFiles", "不是 UTF-8 文本");
        return r;
    }
    if (const std::optional<int> line = LineOfCrowdedElement(r.text)) {
        r.error = QCoreApplication::translate("ColourFiles", "第 %1 行的元素有超过 %2 个属性")
                      .arg(*line)
                      .arg(ElementAttributeLimit);
        return r;
    }

    QXmlStreamReader reader(r.text);
    int depth = 0;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const qsizetype offset = reader.characterOffset();
        if (token == QXmlStreamReader::DTD) {
            // Its entities could put text where the tags are not.
            r.error = QCoreApplication::translate("ColourFiles", "含有 DOCTYPE 声明");
            return r;
        }
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool selfClosing = r.text.at(offset - 2) == QLatin1Char('/');
            if (depth == 1) {
                // Android's resource compiler goes by the name without its
                // prefix, whatever namespace the root is in.
                if (reader.name() != QLatin1String("resources")) {
                    r.error = QCoreApplication::translate("ColourFiles", "根元素是 <%1>，不是 <resources>")
                                  .arg(reader.qualifiedName());
                    return r;
                }
                haveRoot = true;
                r.rootTagEnd = offset;
                r.rootSelfClosing = selfClosing;
            } else if (depth == 2) {
                Definition d;
                d.element = reader.qualifiedName().toString();
                d.kind = reader.name().toString();
                d.type = reader.attributes().value(QLatin1String("type")).toString();
                d.tagStart = TagStart(r.text, offset);
                d.tagEnd = offset;
                d.selfClosing = selfClosing;
                r.lastChild = d.tagStart;
                if (!reader.attributes().hasAttribute(QLatin1String("name")))
                    continue;
                d.name = reader.attributes().value(QLatin1String("name")).toString();
                if (!d.colour()) {
                    r.definitions.push_back(d);
                    continue;
                }
                // A colour's text, read to its end tag.
                d.value = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (reader.hasError())
                    break;
                --depth;
                d.contentEnd = selfClosing ? offset : TagStart(r.text, reader.characterOffset());
                r.definitions.push_back(d);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 1)
                r.rootEndTag = r.rootSelfClosing ? r.rootTagEnd : TagStart(r.text, offset);
            --depth;
        }
    }
    if (reader.hasError())
        r.error = QCoreApplication::translate("ColourFiles", "不是有效的 XML（第 %1 行：%2）")
                      .arg(reader.lineNumber())
                      .arg(reader.errorString());
    else if (!haveRoot)
        r.error = QCoreApplication::translate("ColourFiles", "没有 <resources> 元素");
    return r;
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString ColourElement(const ColourEntry& entry)
{
    return QStringLiteral("<color name=\"%1\">%2</color>").arg(Escaped(entry.name), Escaped(entry.value));
}

// The line end the file uses: that of its first line.
QString LineEndOf(const QString& text)
{
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline > 0 && text[newline - 1] == QLatin1Char('\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// Where the line holding at starts, and whether only blanks precede at on it.
std::pair<qsizetype, bool> LineStart(const QString& text, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && text[start - 1] != QLatin1Char('\n'))
        --start;
    const QStringView before = QStringView(text).mid(start, at - start);
    const bool blank = std::all_of(before.begin(), before.end(),
                                   [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); });
    return {start, blank};
}

struct Edit {
    qsizetype at;
    qsizetype length;
    QString text;
};

// The edit that gives a colour the value: only its text changes, the blanks
// around it stay. Content with markup (a comment, CDATA, an entity) is
// replaced whole.
Edit ValueEdit(const Resources& r, const Definition& d, const QString& value)
{
    if (d.selfClosing)
        return {d.tagEnd - 2, 2, QStringLiteral(">%1</%2>").arg(Escaped(value), d.element)};
    const QStringView content = QStringView(r.text).mid(d.tagEnd, d.contentEnd - d.tagEnd);
    if (content.contains(QLatin1Char('<')) || content.contains(QLatin1Char('&')) || content.trimmed().isEmpty())
        return {d.tagEnd, content.size(), Escaped(value)};
    qsizetype first = 0;
    while (content[first].isSpace())
        ++first;
    qsizetype last = content.size();
    while (content[last - 1].isSpace())
        --last;
    return {d.tagEnd + first, last - first, Escaped(value)};
}

// The edit that adds the new colours on lines of their own before </resources>.
Edit AppendEdit(const Resources& r, const std::vector<ColourEntry>& added)
{
    const QString lineEnd = LineEndOf(r.text);
    QString indent = QStringLiteral("    ");
    if (r.lastChild >= 0) {
        const auto [start, blank] = LineStart(r.text, r.lastChild);
        if (blank)
            indent = r.text.mid(start, r.lastChild - start);
    }
    QString lines;
    for (const ColourEntry& entry : added)
        lines += indent + ColourElement(entry) + lineEnd;
    if (r.rootSelfClosing)
        return {r.rootTagEnd - 2, 2, QLatin1Char('>') + lineEnd + lines + QStringLiteral("</resources>")};
    const auto [start, blank] = LineStart(r.text, r.rootEndTag);
    if (blank)
        return {start, 0, lines};
    return {r.rootEndTag, 0, lineEnd + lines};
}

QString Described(const Definition& d)
{
    return d.kind == QLatin1String("item") && !d.type.isEmpty() ? QStringLiteral("<item type=\"%1\">").arg(d.type)
                                                                : QStringLiteral("<%1>").arg(d.element);
}

// The file's bytes; nothing when there is no file.
struct Existing {
    std::optional<QByteArray> bytes;
    QString error;
};

// One byte past the limit is read, for the reader to refuse a larger file.
Existing ReadExisting(const QString& path)
{
    FileReadResult read = ReadRegularFile(path, ColoursFileLimit + 1);
    switch (read.fault) {
    case FileReadResult::Fault::None:
        return {std::move(read.bytes), {}};
    case FileReadResult::Fault::Missing:
        return {};
    case FileReadResult::Fault::NotRegular:
        return {std::nullopt, QCoreApplication::translate("ColourFiles", "不是普通文件")};
    case FileReadResult::Fault::Unreadable:
        break;
    }
    return {std::nullopt, read.detail};
}

} // namespace

ColoursFileRead ReadColoursFile(const QByteArray& bytes)
{
    const Resources r = ReadResources(bytes);
    if (!r.error.isEmpty())
        return {{}, r.error};
    ColoursFileRead read;
    for (const Definition& d : r.definitions)
        if (d.colour())
            read.colours.push_back({d.name, d.value});
    return read;
}

ColoursFileUpdate UpdateColoursFile(const std::optional<QByteArray>& existing, const std::vector<ColourEntry>& entries)
{
    if (!existing) {
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n");
        for (const ColourEntry& entry : entries)
            text += QStringLiteral("    ") + ColourElement(entry) + QLatin1Char('\n');
        text += QStringLiteral("</resources>\n");
        return {Utf8DocumentBytes(text), {}};
    }

    const Resources r = ReadResources(*existing);
    if (!r.error.isEmpty())
        return {{}, r.error};
    std::vector<Edit> edits;
    std::vector<ColourEntry> added;
    QStringList seen; // a name given twice takes its first value
    for (const ColourEntry& entry : entries) {
        if (seen.contains(entry.name))
            continue;
        seen << entry.name;
        const Definition* colour = nullptr;
        for (const Definition& d : r.definitions) {
            if (d.name != entry.name)
                continue;
            if (!d.colour())
                return {{},
                        QCoreApplication::translate("ColourFiles", "“%1”已定义为 %2，不是颜色")
                            .arg(entry.name, Described(d))};
            if (colour)
                return {{}, QCoreApplication::translate("ColourFiles", "颜色“%1”定义了不止一次").arg(entry.name)};
            colour = &d;
        }
        if (colour)
            edits.push_back(ValueEdit(r, *colour, entry.value));
        else
            added.push_back(entry);
    }
    if (!added.empty())
        edits.push_back(AppendEdit(r, added));

    // From the end, so that each edit's place is still where it was found.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    QString text = r.text;
    for (const Edit& edit : edits)
        text.replace(edit.at, edit.length, edit.text);
    return {(r.bom ? Utf8Bom : QByteArray()) + Utf8DocumentBytes(text), {}};
}

std::vector<ColourEntry> ColourEntriesOf(const std::vector<ColourResource>& resources, bool night)
{
    std::vector<ColourEntry> entries;
    for (const ColourResource& resource : resources)
        entries.push_back({resource.name, ColourToText(night ? resource.night.value_or(resource.day) : resource.day)});
    return entries;
}

bool AnyNightValue(const std::vector<ColourResource>& resources)
{
    return std::any_of(resources.begin(), resources.end(),
                       [](const ColourResource& r) { return r.night && *r.night != r.day; });
}

ColourFiles ColourFilesFor(const QString& resDir, const std::vector<ColourResource>& resources)
{
    if (resources.empty())
        return {};
    const QDir res(resDir);
    const QString dayPath = res.filePath(QStringLiteral("values/colors.xml"));
    const QString nightPath = res.filePath(QStringLiteral("values-night/colors.xml"));

    const std::vector<ColourEntry> day = ColourEntriesOf(resources, false);
    const std::vector<ColourEntry> night = ColourEntriesOf(resources, true);
    const bool nightDiffers = AnyNightValue(resources);

    ColourFiles result;
    // Adds the file to the result, or makes the result its refusal.
    const auto add = [&result](const QString& path, const std::vector<ColourEntry>& entries,
                               const std::optional<QByteArray>& existing) {
        ColoursFileUpdate update = UpdateColoursFile(existing, entries);
        if (!update.error.isEmpty()) {
            result = {{},
                      QCoreApplication::translate("ColourFiles", "不能更新 %1：%2")
                          .arg(QDir::toNativeSeparators(path), update.error)};
            return false;
        }
        result.files.push_back({path, std::move(update.bytes), true});
        return true;
    };
    const auto readError = [](const QString& path, const QString& reason) {
        return ColourFiles{
            {},
            QCoreApplication::translate("ColourFiles", "不能读取 %1：%2").arg(QDir::toNativeSeparators(path), reason)};
    };

    const Existing dayFile = ReadExisting(dayPath);
    if (!dayFile.error.isEmpty())
        return readError(dayPath, dayFile.error);
    if (!add(dayPath, day, dayFile.bytes))
        return result;

    const Existing nightFile = ReadExisting(nightPath);
    if (!nightFile.error.isEmpty())
        return readError(nightPath, nightFile.error);
    bool nightDefinesOne = false;
    if (nightFile.bytes) {
        const ColoursFileRead read = ReadColoursFile(*nightFile.bytes);
        // A file that cannot be read might hold an old night value: it is
        // refused rather than left.
        if (!read.error.isEmpty())
            return {{},
                    QCoreApplication::translate("ColourFiles", "不能更新 %1：%2")
                        .arg(QDir::toNativeSeparators(nightPath), read.error)};
        nightDefinesOne = std::any_of(read.colours.begin(), read.colours.end(), [&resources](const ColourEntry& c) {
            return std::any_of(resources.begin(), resources.end(),
                               [&c](const ColourResource& r) { return r.name == c.name; });
        });
    }
    if (nightDiffers || nightDefinesOne)
        add(nightPath, night, nightFile.bytes);
    return result;
}
