/*
 * Reads Android colors XML as text, with the offsets of each child of <resources>, and rewrites it
 * by splicing text edits into that text so that every byte outside an edit comes back unchanged.
 * ReadResources is the one parser: it refuses oversized, non-round-tripping, crowded,
 * DOCTYPE-bearing or non-<resources> input and records where each definition's tags and text sit.
 * ValueEdit, AppendEdit and RemovalEdit turn those offsets into Edit records, which Edited applies
 * from the last offset back. UpdateColoursFile edits one file; EditColourFiles edits the values/
 * and values-night/ files together, judging each definition through a resolver built over the
 * definitions as they will stand.
 */
#include "design/colour_resource_files.h"

#include "design/colour_resolver.h"
#include "xmlgen/colour_text.h"
#include "xmlgen/element_attributes.h"
#include "xmlgen/utf8_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <deque>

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
    // Offset of the start tag's '<', found by TagStart from tagEnd.
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;     // just past the start tag's '>'
    qsizetype contentEnd = 0; // where the end tag starts; tagEnd for <x/>
    bool selfClosing = false;

    // Matched on the local name, so a prefixed <x:color> counts too; only these definitions get
    // their text read and only these are edited.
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
    // Set for every second-level element, named or not and of any kind; AppendEdit copies the
    // blanks before it as the indent of new lines.
    qsizetype lastChild = -1; // where the last child element starts
    // Non-empty means the other fields are partial; every caller checks it before using them.
    QString error;
};

// Tokens of a well-formed document are contiguous and a start or end tag
// holds no '<' (attribute values cannot), so a tag starts at the last '<'
// before its end.
qsizetype TagStart(const QString& text, qsizetype tagEnd)
{
    // Example: with tagEnd just past the '>' of <color name="a">, the search starts at that '>'
    // and stops at the tag's '<'.
    return text.lastIndexOf(QLatin1Char('<'), tagEnd - 1);
}

Resources ReadResources(const QByteArray& bytes)
{
    Resources r;
    // Checked before decoding, so an oversized file is never decoded or parsed.
    if (bytes.size() > ColoursFileLimit) {
        r.error = QCoreApplication::translate("ColourFiles", "大于 %1 MiB，不读").arg(ColoursFileLimit / (1024 * 1024));
        return r;
    }
    // The mark is stripped and remembered so the writers can put it back in front of the edited
    // text.
    r.bom = bytes.startsWith(Utf8Bom);
    const QByteArray body = r.bom ? bytes.mid(Utf8Bom.size()) : bytes;
    // Each byte not edited must come back as it was: text that does not
    // decode to the same bytes is not taken.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // With ConvertInitialBom a second leading mark stays in the text as a character, so it
    // survives the round trip below rather than being dropped.
    r.text = decoder(body);
    if (decoder.hasError() || r.text.toUtf8() != body) {
        r.error = QCoreApplication::translate("ColourFiles", "不是 UTF-8 文本");
        return r;
    }
    // Runs on the raw text, so a crowded element is refused before QXmlStreamReader parses
    // anything.
    if (const std::optional<int> line = LineOfCrowdedElement(r.text)) {
        r.error = QCoreApplication::translate("ColourFiles", "第 %1 行的元素有超过 %2 个属性")
                      .arg(*line)
                      .arg(ElementAttributeLimit);
        return r;
    }

    QXmlStreamReader reader(r.text);
    // Open elements: 1 is the root, 2 its children; deeper ones are counted only to keep the level
    // right.
    int depth = 0;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Just past the token read; for a start tag that is just past its '>'.
        const qsizetype offset = reader.characterOffset();
        if (token == QXmlStreamReader::DTD) {
            // Its entities could put text where the tags are not.
            r.error = QCoreApplication::translate("ColourFiles", "含有 DOCTYPE 声明");
            return r;
        }
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Since offset is just past '>', offset - 2 is the '/' of "/>" for an empty-element
            // tag.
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
                // A child without a name defines nothing and is not recorded, though it still
                // moved lastChild.
                if (!reader.attributes().hasAttribute(QLatin1String("name")))
                    continue;
                d.name = reader.attributes().value(QLatin1String("name")).toString();
                // Other kinds are kept without text so that an update can refuse a name already
                // taken by, say, a <string>.
                if (!d.colour()) {
                    r.definitions.push_back(d);
                    continue;
                }
                // A colour's text, read to its end tag.
                d.value = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                // The definition is dropped and the error is reported after the loop.
                if (reader.hasError())
                    break;
                --depth;
                // After readElementText the offset is just past "</color>", so TagStart gives that
                // end tag's '<'; an empty-element tag has no content, so contentEnd equals tagEnd.
                d.contentEnd = selfClosing ? offset : TagStart(r.text, reader.characterOffset());
                r.definitions.push_back(d);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 1)
                r.rootEndTag = r.rootSelfClosing ? r.rootTagEnd : TagStart(r.text, offset);
            --depth;
        }
    }
    // A reader error, including one that stopped the loop early, wins over a missing root.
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
    // Escapes &, <, > and the double quote, so the result fits both element text and a
    // double-quoted attribute.
    return text.toHtmlEscaped();
}

QString ColourElement(const ColourEntry& entry)
{
    // Example: {"accent", "#FF0000"} gives <color name="accent">#FF0000</color>.
    return QStringLiteral("<color name=\"%1\">%2</color>").arg(Escaped(entry.name), Escaped(entry.value));
}

// The line end the file uses: that of its first line.
QString LineEndOf(const QString& text)
{
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // A file with no newline, or one starting with '\n', gets "\n".
    return newline > 0 && text[newline - 1] == QLatin1Char('\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// Where the line holding at starts, and whether only blanks precede at on it.
std::pair<qsizetype, bool> LineStart(const QString& text, qsizetype at)
{
    // Example: in "a\n  <b/>" with at 4, start is 2 and the two spaces before it make blank true.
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
    // Markup or blank-only content leaves no text whose surrounding blanks could be kept, so the
    // whole content goes.
    if (content.contains(QLatin1Char('<')) || content.contains(QLatin1Char('&')) || content.trimmed().isEmpty())
        return {d.tagEnd, content.size(), Escaped(value)};
    // Both loops stop inside the content, since it holds a non-blank character. Example: "\n
    // #FFF\n  " gives first 5 and last 9, so only "#FFF" is replaced.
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
    // Four spaces unless the last child starts its line after blanks only, in which case those
    // blanks are reused.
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
    // When </resources> starts its line after blanks, the lines go in at that line's start so the
    // end tag keeps its indent; otherwise a line end comes first.
    if (blank)
        return {start, 0, lines};
    return {r.rootEndTag, 0, lineEnd + lines};
}

QString Described(const Definition& d)
{
    // Example: an <item type="dimen"> is named so; any other element is named by its tag, such as
    // <string>.
    return d.kind == QLatin1String("item") && !d.type.isEmpty() ? QStringLiteral("<item type=\"%1\">").arg(d.type)
                                                                : QStringLiteral("<%1>").arg(d.element);
}

// The edit that removes a definition: its whole line when it is alone on it.
Edit RemovalEdit(const Resources& r, const Definition& d)
{
    // contentEnd is the end tag's '<', so this is just past that tag's '>'.
    const qsizetype end = d.selfClosing ? d.tagEnd : r.text.indexOf(QLatin1Char('>'), d.contentEnd) + 1;
    const auto [start, blank] = LineStart(r.text, d.tagStart);
    qsizetype after = end;
    while (after < r.text.size() && (r.text[after] == QLatin1Char(' ') || r.text[after] == QLatin1Char('\t')))
        ++after;
    // Alone on its line, the element goes with its leading blanks, trailing blanks and the line
    // end, a "\r\n" counted as one.
    if (blank && after < r.text.size() && (r.text[after] == QLatin1Char('\n') || r.text[after] == QLatin1Char('\r'))) {
        if (r.text[after] == QLatin1Char('\r') && after + 1 < r.text.size() && r.text[after + 1] == QLatin1Char('\n'))
            ++after;
        return {start, after + 1 - start, {}};
    }
    return {d.tagStart, end - d.tagStart, {}};
}

// The text with the edits made, from the end so that each edit's place is
// still where it was found.
QString Edited(QString text, std::vector<Edit> edits)
{
    // Descending start offsets, so replacing later text never moves the offsets of edits still to
    // come.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.at > b.at; });
    for (const Edit& edit : edits)
        text.replace(edit.at, edit.length, edit.text);
    return text;
}

QString NewColoursFile(const std::vector<ColourEntry>& entries)
{
    // A new file always uses "\n" and a four-space indent, whatever the other files use.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n");
    for (const ColourEntry& entry : entries)
        text += QStringLiteral("    ") + ColourElement(entry) + QLatin1Char('\n');
    return text + QStringLiteral("</resources>\n");
}

// A values file of the res folder as an export edits it.
struct ValuesFile {
    QString path;
    bool night = false;                 // in values-night/
    // Only a colors file receives appended names and may be created.
    bool colours = false;               // a colors.xml, which takes the new names
    std::optional<QByteArray> original; // nothing when there is no file yet
    Resources read;
    // Offsets into read.text; appended names become a single AppendEdit when the file is written.
    std::vector<Edit> edits;
    std::vector<ColourEntry> added;
};

// A colour definition found in one of the files.
struct Found {
    // Points into the deque and into that file's definitions, neither of which moves once read.
    ValuesFile* file;
    const Definition* definition;
};

// The colour a value stands for under the definitions: its own, or the one
// its reference comes to.
std::optional<ColourValue> ValueOfText(const QString& text, const ColourResolver& resolve, bool night)
{
    // A literal colour is taken as is; only "@color/" text is resolved, and any other text gives
    // nothing, which never equals a colour, so such a definition is always rewritten.
    if (const std::optional<ColourValue> value = ParseColourText(text.trimmed()))
        return value;
    const QString prefix = QStringLiteral("@color/");
    if (!text.startsWith(prefix))
        return std::nullopt;
    const ColourLookup lookup = resolve(text.mid(prefix.size()));
    if (!lookup.colour)
        return std::nullopt;
    // Under night, a name with no night value of its own takes its day value.
    return night ? lookup.colour->night.value_or(lookup.colour->day) : lookup.colour->day;
}

QString CannotUpdate(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("ColourFiles", "不能更新 %1：%2").arg(QDir::toNativeSeparators(path), reason);
}

QString CannotRead(const QString& path, const FoundFile& found)
{
    return QCoreApplication::translate("ColourFiles", "不能读取 %1：%2")
        .arg(QDir::toNativeSeparators(path), ValuesFileProblem(found.failure));
}

} // namespace

QString ValuesFileProblem(const FileFailure& failure)
{
    // Only these two problems get a message of their own; any other passes the failure's own
    // detail through.
    switch (failure.problem) {
    case FileProblem::NotRegularFile:
        return QCoreApplication::translate("ColourFiles", "不是普通文件");
    case FileProblem::TooLarge:
        return QCoreApplication::translate("ColourFiles", "文件太大（超过 8 MiB）");
    default:
        return failure.detail;
    }
}

ColoursFileRead ReadColoursFile(const QByteArray& bytes)
{
    const Resources r = ReadResources(bytes);
    if (!r.error.isEmpty())
        return {{}, r.error};
    ColoursFileRead read;
    // In document order, a duplicated name reported each time it appears.
    for (const Definition& d : r.definitions)
        if (d.colour())
            read.colours.push_back({d.name, d.value});
    return read;
}

ColoursFileUpdate UpdateColoursFile(const std::optional<QByteArray>& existing, const std::vector<ColourEntry>& entries)
{
    if (!existing)
        return {Utf8DocumentBytes(NewColoursFile(entries)), {}};

    const Resources r = ReadResources(*existing);
    if (!r.error.isEmpty())
        return {{}, r.error};
    std::vector<Edit> edits;
    std::vector<ColourEntry> added;
    // Only a name's first entry counts, for an existing file.
    QStringList seen; // a name given twice takes its first value
    for (const ColourEntry& entry : entries) {
        if (seen.contains(entry.name))
            continue;
        seen << entry.name;
        const Definition* colour = nullptr;
        // Every definition is scanned so that a clash with another kind, or a second colour,
        // refuses the whole update.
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
    // The mark, if the file had one, goes back in front.
    return {(r.bom ? Utf8Bom : QByteArray()) + Utf8DocumentBytes(Edited(r.text, std::move(edits))), {}};
}

std::vector<ColourEntry> ColourEntriesOf(const std::vector<ColourResource>& resources, bool night)
{
    std::vector<ColourEntry> entries;
    for (const ColourResource& resource : resources) {
        // Example: day #FFFFFF with night #FFFFFF gives no night entry; night #000000 gives one.
        if (!night)
            entries.push_back({resource.name, ColourToText(resource.day)});
        else if (resource.night && *resource.night != resource.day)
            entries.push_back({resource.name, ColourToText(*resource.night)});
    }
    return entries;
}

bool AnyNightValue(const std::vector<ColourResource>& resources)
{
    return std::any_of(resources.begin(), resources.end(),
                       [](const ColourResource& r) { return r.night && *r.night != r.day; });
}

std::vector<FileToEdit> ColourFilesToEdit(const QString& resDir, const std::vector<ColourResource>& resources)
{
    std::vector<FileToEdit> files;
    if (resources.empty())
        return files;
    const QDir res(resDir);
    const auto folder = [&](const QString& name, bool needed) {
        const QDir values(res.filePath(name));
        const QString colours = values.filePath(QStringLiteral("colors.xml"));
        // values/ is always listed; values-night/ only when it exists or a night value differs.
        if (!needed && !values.exists())
            return;
        bool haveColours = false;
        for (const QFileInfo& info :
             values.entryInfoList({QStringLiteral("*.xml")}, QDir::Files | QDir::Readable, QDir::Name)) {
            const bool isColours = info.fileName() == QLatin1String("colors.xml");
            haveColours = haveColours || isColours;
            files.push_back({values.filePath(info.fileName()), true, isColours});
        }
        if (!haveColours)
            files.push_back({colours, true, true});
    };
    folder(QStringLiteral("values"), true);
    folder(QStringLiteral("values-night"), AnyNightValue(resources));
    return files;
}

ColourFilesEdit EditColourFiles(const QString& resDir, const std::vector<ColourResource>& resources,
                                const std::vector<FoundFile>& found)
{
    if (resources.empty())
        return {};
    const QDir res(resDir);
    // Cleaned absolute paths, so a found file matches its folder however its path was written.
    const QString dayFolder = QDir::cleanPath(res.absoluteFilePath(QStringLiteral("values")));
    const QString nightFolder = QDir::cleanPath(res.absoluteFilePath(QStringLiteral("values-night")));
    const auto refused = [](const QString& path, const QString& error) { return ColourFilesEdit{{}, {}, error, path}; };

    // The files as read; a colors file must be readable, the others are
    // passed over when they are not, as Android's tools would refuse them.
    // A deque: the definitions found keep pointing at their files as colors files join.
    std::deque<ValuesFile> files;
    for (const FoundFile& each : found) {
        const QFileInfo info(each.path);
        const QString folder = QDir::cleanPath(info.absolutePath());
        if (folder != dayFolder && folder != nightFolder)
            continue;
        ValuesFile file;
        file.path = each.path;
        file.night = folder == nightFolder;
        file.colours = info.fileName() == QLatin1String("colors.xml");
        // An unreadable colors file refuses the whole edit; any other unreadable file is dropped.
        if (each.failure.problem != FileProblem::None) {
            if (file.colours)
                return refused(each.path, CannotRead(each.path, each));
            continue;
        }
        // A file found without bytes is kept with an empty read and no original, so it is written
        // as a new file.
        if (each.bytes) {
            file.read = ReadResources(*each.bytes);
            if (!file.read.error.isEmpty()) {
                if (file.colours)
                    return refused(each.path, CannotUpdate(each.path, file.read.error));
                continue;
            }
            file.original = each.bytes;
        }
        files.push_back(std::move(file));
    }
    // The folder's colors file, made and appended when absent; the deque keeps earlier references
    // valid across that append.
    const auto coloursFile = [&](bool night) -> ValuesFile& {
        for (ValuesFile& file : files)
            if (file.colours && file.night == night)
                return file;
        ValuesFile file;
        file.path = QDir(night ? nightFolder : dayFolder).filePath(QStringLiteral("colors.xml"));
        file.night = night;
        file.colours = true;
        files.push_back(std::move(file));
        return files.back();
    };
    // Put in place up front; it is written only if something is added to it.
    coloursFile(false);
    if (AnyNightValue(resources))
        coloursFile(true);

    // References are followed through the definitions as they will be.
    ColourDefinitions definitions;
    // emplace keeps a name's first definition; the resources then override, and a night value
    // equal to the day is erased so night falls back to the day value.
    for (const ValuesFile& file : files)
        for (const Definition& d : file.read.definitions)
            if (d.colour())
                (file.night ? definitions.night : definitions.day).emplace(d.name, d.value);
    for (const ColourResource& resource : resources) {
        definitions.day[resource.name] = ColourToText(resource.day);
        if (resource.night && *resource.night != resource.day)
            definitions.night[resource.name] = ColourToText(*resource.night);
        else
            definitions.night.erase(resource.name);
    }
    const ColourResolver resolve = ResolverFor(std::move(definitions));

    ColourFilesEdit result;
    // Every colour definition of the name across the folder's files.
    const auto definitionsOf = [&files](const QString& name, bool night) {
        std::vector<Found> all;
        for (ValuesFile& file : files)
            if (file.night == night)
                for (const Definition& d : file.read.definitions)
                    if (d.name == name && d.colour())
                        all.push_back({&file, &d});
        return all;
    };
    // Gives the name its value in the folder; an error when it cannot.
    const auto give = [&](const QString& name, ColourValue value, bool night) -> std::optional<ColourFilesEdit> {
        const QString text = ColourToText(value);
        const std::vector<Found> all = definitionsOf(name, night);
        // Two definitions are refused, naming one file when both are in it and both files
        // otherwise.
        if (all.size() > 1) {
            const QString message =
                all[0].file == all[1].file
                    ? CannotUpdate(all[1].file->path,
                                   QCoreApplication::translate("ColourFiles", "颜色“%1”定义了不止一次").arg(name))
                    : QCoreApplication::translate("ColourFiles", "颜色“%1”在 %2 和 %3 里都有定义")
                          .arg(name, QDir::toNativeSeparators(all[0].file->path),
                               QDir::toNativeSeparators(all[1].file->path));
            return refused(all[1].file->path, message);
        }
        if (all.size() == 1) {
            const Found& at = all.front();
            // Judged by resolved value: "@color/black", where black is #000000, already gives
            // #000000 and keeps its text.
            if (ValueOfText(at.definition->value, resolve, night) != value) {
                at.file->edits.push_back(ValueEdit(at.file->read, *at.definition, text));
                result.changes.push_back({name, at.file->path, at.definition->value, text, false});
            }
            return std::nullopt;
        }
        // Only the colors file is checked for a non-colour of the same name before the name is
        // queued for appending there.
        ValuesFile& colours = coloursFile(night);
        for (const Definition& d : colours.read.definitions)
            if (d.name == name)
                return refused(colours.path, CannotUpdate(colours.path, QCoreApplication::translate(
                                                                            "ColourFiles", "“%1”已定义为 %2，不是颜色")
                                                                            .arg(name, Described(d))));
        colours.added.push_back({name, text});
        return std::nullopt;
    };

    for (const ColourResource& resource : resources) {
        if (std::optional<ColourFilesEdit> failed = give(resource.name, resource.day, false))
            return *failed;
        if (resource.night && *resource.night != resource.day) {
            if (std::optional<ColourFilesEdit> failed = give(resource.name, *resource.night, true))
                return *failed;
            continue;
        }
        // An old night value must not outlive the change back to one value.
        for (const Found& at : definitionsOf(resource.name, true)) {
            at.file->edits.push_back(RemovalEdit(at.file->read, *at.definition));
            // The definition is always removed; a change is reported only when the night colour it
            // gave was different.
            if (ValueOfText(at.definition->value, resolve, true) != resource.day)
                result.changes.push_back(
                    {resource.name, at.file->path, at.definition->value, ColourToText(resource.day), true});
        }
    }

    for (ValuesFile& file : files) {
        if (file.edits.empty() && file.added.empty())
            continue;
        QByteArray bytes;
        // A file that did not exist is built from its appended names alone.
        if (!file.original) {
            bytes = Utf8DocumentBytes(NewColoursFile(file.added));
        } else {
            if (!file.added.empty())
                file.edits.push_back(AppendEdit(file.read, file.added));
            bytes = (file.read.bom ? Utf8Bom : QByteArray()) + Utf8DocumentBytes(Edited(file.read.text, file.edits));
        }
        // Edits that give the same bytes back, such as rewriting text equal to the old, leave the
        // file out.
        if (file.original && bytes == *file.original)
            continue;
        result.files.push_back({file.path, std::move(bytes), file.colours});
    }
    return result;
}

QStringList ColourChangeNotes(const std::vector<ColourChange>& changes)
{
    QStringList notes;
    for (const ColourChange& change : changes)
        notes << (change.removed
                      ? QCoreApplication::translate("ColourFiles", "删除了 %2 里颜色 %1 的夜间值 %3：夜间也用 %4")
                      : QCoreApplication::translate("ColourFiles", "%2 里的颜色 %1 从 %3 改成了 %4"))
                     .arg(change.name, QDir::toNativeSeparators(change.path), change.oldValue, change.newValue);
    return notes;
}
