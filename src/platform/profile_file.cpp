/*
 * Reads and edits INI-style profile files stored as GBK. Each Line keeps its raw bytes next to its
 * parsed kind, name and value, so untouched lines are written back byte for byte. write builds a
 * new line by encoding it and then parsing it again, and changes the file only when it reads back
 * as given. A caller loads, reads or writes, then saves; ReadProfileString and WriteProfileString
 * do one load per call.
 */
#include "platform/profile_file.h"

#include "platform/code_page.h"
#include "platform/file_writer.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool IsBlank(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII blanks count, so trimming keeps non-ASCII spaces as part of a name.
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
    // 'K' becomes 'k'; letters outside A to Z are left alone.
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

} // namespace

ProfileFile::Line ProfileFile::parseLine(const QByteArray& raw)
{
    Line line;
    line.raw = raw;
    // Parse the decoded text: a GBK trail byte can equal "[" or "]".
    const QString text = FromGbk(raw);
    const QStringView body = Trimmed(text);
    line.blank = body.isEmpty();
    if (body.isEmpty() || body.front() == QLatin1Char(';') || body.front() == QLatin1Char('#'))
        return line;
    if (body.front() == QLatin1Char('[')) {
        // The last ']' closes the name, so "[a]b]" names section "a]b" and "[]" names an empty
        // one. "[abc" without ']' is neither a section nor an entry.
        const qsizetype close = body.lastIndexOf(QLatin1Char(']'));
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = Trimmed(body.sliced(1, close - 1)).toString();
        }
        return line;
    }
    // Only the first '=' splits, so "a=b=c" gives name "a" and value "b=c".
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    if (equals < 0)
        return line;
    line.kind = Kind::Entry;
    line.name = Trimmed(body.first(equals)).toString();
    line.value = Trimmed(body.sliced(equals + 1)).toString();
    return line;
}

ProfileFile ProfileFile::fromBytes(const QByteArray& bytes)
{
    ProfileFile file;
    qsizetype start = 0;
    // Splits on LF and drops one CR before it. A trailing LF adds no empty last line, and an empty
    // file has no lines.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && bytes[lineEnd - 1] == '\r')
            --lineEnd;
        file.lines_.push_back(parseLine(bytes.sliced(start, lineEnd - start)));
        start = end + 1;
    }
    return file;
}

std::optional<ProfileFile> ProfileFile::load(const QString& path)
{
    const QFileInfo info(path);
    // A missing file counts as an empty profile, so a write can create it; a directory or an
    // unopenable file gives nothing.
    if (!info.exists())
        return ProfileFile();
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // In pieces: the file may have grown since it was measured, and a buffer
    // of the largest allowed size up front would cost every small file.
    QByteArray bytes;
    char piece[16 * 1024];
    qint64 count = 0;
    while ((count = file.read(piece, sizeof piece)) > 0) {
        bytes.append(piece, count);
        // The size is checked after each piece, so reading stops soon after MaxFileSize is passed.
        if (bytes.size() > MaxFileSize)
            return std::nullopt;
    }
    // A negative count is a read error, and a partial read is not parsed.
    if (count < 0)
        return std::nullopt;
    return fromBytes(bytes);
}

qsizetype ProfileFile::findSection(QStringView name) const
{
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        // Only the first section of a name is found; later duplicates are never read or written.
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, name))
            return i;
    }
    return -1;
}

qsizetype ProfileFile::sectionEnd(qsizetype header) const
{
    // A section runs up to the next header or the end of the file.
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
        if (lines_[i].kind == Kind::Entry && SameName(lines_[i].name, wanted))
            return lines_[i].value;
    }
    return defaultValue;
}

bool ProfileFile::write(QStringView section, QStringView key, QStringView value)
{
    const QStringView sectionName = Trimmed(section);
    const QStringView keyName = Trimmed(key);
    const QStringView text = Trimmed(value);
    // Refuses anything that would parse again as something else: a line break splits the line, '='
    // in the key moves the split, and a leading ';', '#' or '[' makes a comment or a header.
    if (HasLineBreak(sectionName) || HasLineBreak(keyName) || HasLineBreak(text) ||
        keyName.contains(QLatin1Char('=')) || keyName.startsWith(QLatin1Char(';')) ||
        keyName.startsWith(QLatin1Char('#')) || keyName.startsWith(QLatin1Char('[')))
        return false;
    const std::optional<QByteArray> entryBytes = ToGbk(keyName.toString() + QLatin1Char('=') + text.toString());
    if (!entryBytes)
        return false;
    // Parsing the encoded line again must give back the same name and value.
    Line entry = parseLine(*entryBytes);
    // A character GBK only approximates would read back as another text.
    if (entry.kind != Kind::Entry || entry.name != keyName || entry.value != text)
        return false;

    const qsizetype header = findSection(sectionName);
    // A new section goes at the end of the file, followed by its entry.
    if (header < 0) {
        const std::optional<QByteArray> headerBytes =
            ToGbk(QLatin1Char('[') + sectionName.toString() + QLatin1Char(']'));
        if (!headerBytes)
            return false;
        Line headerLine = parseLine(*headerBytes);
        if (headerLine.kind != Kind::Section || headerLine.name != sectionName)
            return false;
        lines_.push_back(std::move(headerLine));
        lines_.push_back(std::move(entry));
        return true;
    }
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines_[i].kind == Kind::Entry && SameName(lines_[i].name, keyName)) {
            // The first entry with this key is replaced together with its raw bytes; later
            // duplicates stay.
            lines_[i] = std::move(entry);
            return true;
        }
    }
    // After the section's last non-blank line, so that a blank line that
    // separates it from the next section stays where it is.
    qsizetype at = end;
    // For the lines "[a]", "x=1", "", "[b]", the new entry goes in at index 2, ahead of the blank
    // line.
    while (at > header + 1 && lines_[at - 1].blank)
        --at;
    lines_.insert(lines_.begin() + at, std::move(entry));
    return true;
}

QByteArray ProfileFile::toBytes() const
{
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.raw;
        // Every line ends in CRLF, the last one included, so a file with LF endings is saved with
        // CRLF.
        bytes += "\r\n";
    }
    return bytes;
}

bool ProfileFile::save(const QString& path) const
{
    return bool(ReplaceFile(path, toBytes()));
}

QString ReadProfileString(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    const std::optional<ProfileFile> file = ProfileFile::load(path);
    // A file that cannot be loaded gives the default, the same as a missing key.
    return file ? file->read(section, key, defaultValue) : defaultValue;
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    std::optional<ProfileFile> file = ProfileFile::load(path);
    // Saves only when loading and writing both succeed, so a rejected value leaves the file
    // untouched.
    return file && file->write(section, key, value) && file->save(path);
}
