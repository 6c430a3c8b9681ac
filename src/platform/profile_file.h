#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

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

    // Project files are a few hundred bytes; a file far beyond that is not one.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    QString read(QStringView section, QStringView key, const QString& defaultValue) const;

    // False, and the file unchanged, when the entry could not be read back as
    // written: a line break anywhere, a key with "=" or starting like a comment
    // or a section, or a character GBK cannot hold.
    bool write(QStringView section, QStringView key, QStringView value);

    QByteArray toBytes() const;
    // Replaces the file in one step, as ReplaceFile does: a failed save leaves
    // the old file whole. The folder must exist.
    bool save(const QString& path) const;

private:
    enum class Kind { Other, Section, Entry };
    struct Line {
        Kind kind = Kind::Other;
        QByteArray raw; // as on disk, without the line end
        QString name;   // section or key name, trimmed
        QString value;  // trimmed
        bool blank = false;
    };

    static Line parseLine(const QByteArray& raw);
    // Index of the section's header line, or -1.
    qsizetype findSection(QStringView name) const;
    // One past the section's last line.
    qsizetype sectionEnd(qsizetype header) const;

    std::vector<Line> lines_;
};

// The single-entry calls: each reads, or reads and rewrites, the whole file.
QString ReadProfileString(const QString& path, const QString& section, const QString& key, const QString& defaultValue);
bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value);
