#include "core/profile_file.h"

#include "core/code_page.h"
#include "core/file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\n' || u == '\v' || u == '\f';
}

// Windows trims only the ASCII blanks; an ideographic space is part of a name.
QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

char16_t FoldAscii(char16_t c)
{
    return c >= 'A' && c <= 'Z' ? char16_t(c + ('a' - 'A')) : c;
}

// Names compare without regard to ASCII case only, as the Windows calls do.
bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i].unicode()) != FoldAscii(b[i].unicode()))
            return false;
    }
    return true;
}

bool HasLineBreak(QStringView text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A byte that decodes to one of the blanks above. Every other byte decodes to
// something that is not blank, on its own or as part of a GBK character.
bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Appends a run of lines with each of its line ends made CRLF.
void AppendCrLf(QByteArray& bytes, QByteArrayView run)
{
    qsizetype from = 0;
    for (qsizetype at = run.indexOf('\n'); at >= 0; at = run.indexOf('\n', at + 1)) {
        if (at == 0 || run[at - 1] != '\r') {
            bytes += run.sliced(from, at - from);
            bytes += '\r';
            from = at;
        }
    }
    bytes += run.sliced(from);
}

} // namespace

ProfileFile::Line ProfileFile::parseLine(qsizetype raw, qsizetype rawSize, GbkDecoder& decoder)
{
    Line line;
    line.raw = raw;
    line.rawSize = rawSize;
    line.text = text_.size();
    // Parse the decoded text: a GBK trail byte can equal "[" or "]".
    const QStringView body = Trimmed(decoder.decode(rawOf(line)));
    if (body.isEmpty() || body.front() == QLatin1Char(';') || body.front() == QLatin1Char('#'))
        return line;
    QStringView name;
    QStringView value;
    if (body.front() == QLatin1Char('[')) {
        const qsizetype close = body.lastIndexOf(QLatin1Char(']'));
        if (close <= 0)
            return line;
        line.kind = Kind::Section;
        name = Trimmed(body.sliced(1, close - 1));
    } else {
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        if (equals < 0)
            return line;
        line.kind = Kind::Entry;
        name = Trimmed(body.first(equals));
        value = Trimmed(body.sliced(equals + 1));
    }
    line.nameSize = name.size();
    line.valueSize = value.size();
    text_.append(name);
    text_.append(value);
    return line;
}

ProfileFile::Line ProfileFile::appendLine(const QByteArray& raw)
{
    const qsizetype at = bytes_.size();
    bytes_.append(raw);
    GbkDecoder decoder;
    return parseLine(at, raw.size(), decoder);
}

ProfileFile ProfileFile::fromBytes(const QByteArray& bytes)
{
    ProfileFile file;
    file.bytes_ = bytes;
    // Room for every line at once, so that growing the list never holds two
    // copies of it. A section header holds a "[", an entry a "=", and between
    // two of them other lines make one run.
    const qsizetype lineCount = bytes.count('\n') + 1;
    const qsizetype atMost = 2 * (bytes.count('[') + bytes.count('=')) + 1;
    file.lines_.reserve(std::min(lineCount, atMost));
    GbkDecoder decoder;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        const Line line = file.parseLine(start, lineEnd - start, decoder);
        if (line.kind == Kind::Other && !file.lines_.empty() && file.lines_.back().kind == Kind::Other)
            file.lines_.back().rawSize = lineEnd - file.lines_.back().raw;
        else
            file.lines_.push_back(line);
        start = end + 1;
    }
    return file;
}

std::optional<ProfileFile> ProfileFile::load(const QString& path)
{
    return readFile(path).file;
}

ProfileRead ProfileFile::readFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {ProfileFile(), {}};
    // A pipe or a device would block the reader or never end.
    if (!info.isFile())
        return {std::nullopt, {FileProblem::NotRegularFile}};
    const FileFailure tooLarge{FileProblem::TooLarge, {}, MaxFileSize};
    if (info.size() > MaxFileSize)
        return {std::nullopt, tooLarge};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {FileProblem::System, file.errorString()}};
    // In pieces: the file may have grown since it was measured.
    QByteArray bytes;
    bytes.reserve(info.size());
    char piece[16 * 1024];
    qint64 count = 0;
    while ((count = file.read(piece, sizeof piece)) > 0) {
        bytes.append(piece, count);
        if (bytes.size() > MaxFileSize)
            return {std::nullopt, tooLarge};
    }
    if (count < 0)
        return {std::nullopt, {FileProblem::System, file.errorString()}};
    return {fromBytes(bytes), {}};
}

qsizetype ProfileFile::findSection(QStringView name) const
{
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        if (lines_[i].kind == Kind::Section && SameName(nameOf(lines_[i]), name))
            return i;
    }
    return -1;
}

qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    while (end < qsizetype(lines_.size()) && lines_[end].kind != Kind::Section)
        ++end;
    return end;
}

QString ProfileFile::read(QStringView section, QStringView key, const QString& defaultValue) const
{
    const qsizetype header = findSection(Trimmed(section));
    if (header < 0)
        return defaultValue;
    const QStringView wanted = Trimmed(key);
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Entry && SameName(nameOf(lines_[i]), wanted))
            return valueOf(lines_[i]).toString();
    }
    return defaultValue;
}

bool ProfileFile::write(QStringView section, QStringView key, QStringView value)
{
    const QStringView sectionName = Trimmed(section);
    const QStringView keyName = Trimmed(key);
    const QStringView text = Trimmed(value);
    if (HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(text) ||
        keyName.contains(QLatin1Char('=')) || keyName.startsWith(QLatin1Char(';')) ||
        keyName.startsWith(QLatin1Char('#')) || keyName.startsWith(QLatin1Char('[')))
        return false;
    const std::optional<QByteArray> entryBytes = ToGbk(keyName.toString() + QLatin1Char('=') + text.toString());
    if (!entryBytes)
        return false;
    // A refused entry leaves the buffers as they were.
    const qsizetype bytesBefore = bytes_.size();
    const qsizetype textBefore = text_.size();
    const auto refuse = [&] {
        bytes_.truncate(bytesBefore);
        text_.truncate(textBefore);
        return false;
    };
    const Line entry = appendLine(*entryBytes);
    // A character GBK only approximates would read back as another text.
    if (entry.kind != Kind::Entry || nameOf(entry) != keyName || valueOf(entry) != text)
        return refuse();

    const qsizetype header = findSection(sectionName);
    if (header < 0) {
        const std::optional<QByteArray> headerBytes =
            ToGbk(QLatin1Char('[') + sectionName.toString() + QLatin1Char(']'));
        if (!headerBytes)
            return refuse();
        const Line headerLine = appendLine(*headerBytes);
        if (headerLine.kind != Kind::Section || nameOf(headerLine) != sectionName)
            return refuse();
        lines_.push_back(headerLine);
        lines_.push_back(entry);
        return true;
    }
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Entry && SameName(nameOf(lines_[i]), keyName)) {
            lines_[i] = entry;
            return true;
        }
    }
    // Found first: finding it may split a line, which grows the list and
    // moves it, and an iterator taken before that would point at freed memory.
    const qsizetype at = insertionPoint(header);
    lines_.insert(lines_.begin() + at, entry);
    return true;
}

qsizetype ProfileFile::insertionPoint(qsizetype header)
{
    // After the section's last non-blank line, so that a blank line that
    // separates it from the next section stays where it is.
    qsizetype at = sectionEnd(header);
    while (at > header + 1 && lines_[at - 1].kind == Kind::Other) {
        const Line run = lines_[at - 1];
        const QByteArrayView bytes = rawOf(run);
        qsizetype blankFrom = bytes.size();
        while (blankFrom > 0 && IsBlankByte(bytes[blankFrom - 1]))
            --blankFrom;
        if (blankFrom == 0) { // blank lines only
            --at;
            continue;
        }
        // The line end that closes the last line that is not blank.
        const qsizetype lineEnd = bytes.indexOf('\n', blankFrom);
        if (lineEnd < 0)
            return at;
        Line kept = run;
        kept.rawSize = lineEnd > 0 && bytes[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        Line blanks = run;
        blanks.raw = run.raw + lineEnd + 1;
        blanks.rawSize = run.rawSize - lineEnd - 1;
        lines_[at - 1] = kept;
        lines_.insert(lines_.begin() + at, blanks);
        return at;
    }
    return at;
}

QByteArray ProfileFile::toBytes() const
{
    qsizetype size = 0;
    for (const Line& line : lines_)
        size += line.rawSize + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const Line& line : lines_) {
        if (line.kind == Kind::Other)
            AppendCrLf(bytes, rawOf(line));
        else
            bytes += rawOf(line);
        bytes += "\r\n";
    }
    return bytes;
}

FileWriteResult ProfileFile::save(const QString& path) const
{
    const QByteArray bytes = toBytes();
    // A file no open would read again is not written; the old one stays.
    if (bytes.size() > MaxFileSize)
        return {false, {FileProblem::ProfileWouldBeTooLarge}, path};
    return ReplaceFile(path, bytes);
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    const std::optional<ProfileFile> file = ProfileFile::load(path);
    return file ? file->read(section, key, defaultValue) : defaultValue;
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    std::optional<ProfileFile> file = ProfileFile::load(path);
    return file && file->write(section, key, value) && bool(file->save(path));
}
