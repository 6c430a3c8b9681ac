#pragma once

#include "core/file_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

class GbkDecoder;
class ProfileFile;

// A profile read from a file: the profile, or why the file could not serve as one.
struct ProfileRead;

// An INI file read and written by the rules of Windows profile strings:
// section and key names match without regard to ASCII case and with blanks
// around them ignored; values are trimmed; a missing section or key reads as
// the caller's default. Writing replaces an existing key in place, adds a new
// key at the end of its section and a new section at the end of the file.
// On disk the text is GBK with CRLF line ends (LF alone is read too). Lines
// this program does not write, comments and foreign entries included, keep
// their bytes.
class ProfileFile {
public:
    // An empty file, as a missing one reads.
    ProfileFile() = default;

    static ProfileFile fromBytes(const QByteArray& bytes);
    // A missing file gives an empty profile; nothing when the path exists but
    // cannot be read (a folder, no permission, larger than MaxFileSize), so
    // that a later save does not replace a file it never saw.
    static std::optional<ProfileFile> load(const QString& path);
    // As load, with the reason when the file cannot be read.
    static ProfileRead readFile(const QString& path);

    // Project files are a few hundred bytes; a file far beyond that is not one.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    QString read(QStringView section, QStringView key, const QString& defaultValue) const;

    // False, and the file unchanged, when the entry could not be read back as
    // written: a line break anywhere, a key with "=" or starting like a comment
    // or a section, or a character GBK cannot hold.
    bool write(QStringView section, QStringView key, QStringView value);

    QByteArray toBytes() const;
    // Replaces the file in one step, as ReplaceFile does: a failed save leaves
    // the old file whole. The folder must exist. Refused when the file would be
    // larger than MaxFileSize, which load refuses.
    FileWriteResult save(const QString& path) const;

private:
    // Other lines (blank, comments, anything else) that follow one another
    // are kept as one run.
    enum class Kind : quint8 { Other, Section, Entry };
    // A line holds places in the two buffers below rather than strings of its
    // own: a file of many short lines then costs no allocation per line.
    struct Line {
        // Its bytes in bytes_, as on disk without the line end; for a run,
        // from its first line to its last, with the line ends between them.
        qsizetype raw = 0;
        qsizetype rawSize = 0;
        qsizetype text = 0; // its trimmed section or key name in text_, then its trimmed value
        qsizetype nameSize = 0;
        qsizetype valueSize = 0;
        Kind kind = Kind::Other;
    };

    // Parses the line whose bytes are at raw in bytes_, adding its name and
    // value to text_.
    Line parseLine(qsizetype raw, qsizetype rawSize, GbkDecoder& decoder);
    // Adds a line's bytes to bytes_ and parses them.
    Line appendLine(const QByteArray& raw);
    // Where an entry added to the section goes: after its last line that is
    // not blank, splitting a run of other lines when blank lines end it.
    qsizetype insertionPoint(qsizetype header);
    QByteArrayView rawOf(const Line& line) const { return QByteArrayView(bytes_).sliced(line.raw, line.rawSize); }
    QStringView nameOf(const Line& line) const { return QStringView(text_).sliced(line.text, line.nameSize); }
    QStringView valueOf(const Line& line) const
    {
        return QStringView(text_).sliced(line.text + line.nameSize, line.valueSize);
    }
    // Index of the section's header line, or -1.
    qsizetype findSection(QStringView name) const;
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype header) const;

    // The bytes of the file as read, then those of every line written since;
    // a replaced line's old bytes stay unused.
    QByteArray bytes_;
    QString text_;
    std::vector<Line> lines_;
};

struct ProfileRead {
    std::optional<ProfileFile> file;
    FileFailure failure; // when there is no file: NotRegularFile, TooLarge or System
};

// The single-entry calls: each reads, or reads and rewrites, the whole file.
QString ReadProfileString(const QString& path, const QString& section, const QString& key, const QString& defaultValue);
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value);
