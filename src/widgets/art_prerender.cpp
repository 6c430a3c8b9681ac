// Build tool: draws the pictures shown at start-up and writes them as a C++
// table, so that the program starts without parsing and drawing SVG files.
//   art_prerender OUTPUT.cpp ART_FOLDER NAME:WIDTHxHEIGHT...
#include "widgets/art_drawing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    // Needs the output, the art folder and at least one entry. Status 2 marks a bad command line;
    // status 1 marks a picture that cannot be drawn or a file that cannot be written.
    if (argc < 4) {
        std::fprintf(stderr, "usage: art_prerender OUTPUT.cpp ART_FOLDER NAME:WIDTHxHEIGHT...\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QDir art(QString::fromLocal8Bit(argv[2]));
    // Captures the name (lower-case letters, digits and hyphens), the width and the height, as in
    // "tool-new:24x24".
    static const QRegularExpression entryPattern(QStringLiteral("^([a-z0-9-]+):([0-9]+)x([0-9]+)$"));

    QString pictures;
    QString table;
    int count = 0;
    for (int i = 3; i < argc; ++i) {
        const QString entry = QString::fromLocal8Bit(argv[i]);
        const QRegularExpressionMatch match = entryPattern.match(entry);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "art_prerender: not NAME:WIDTHxHEIGHT: %s\n", argv[i]);
            return 2;
        }
        const QString name = match.captured(1);
        // Only digits reach toInt, but a number too large for int converts to 0, so the size is
        // empty and the entry is refused just below.
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        QSvgRenderer renderer(art.filePath(name + QStringLiteral(".svg")));
        if (!renderer.isValid() || size.isEmpty()) {
            std::fprintf(stderr, "art_prerender: cannot draw %s\n", argv[i]);
            return 1;
        }
        // An icon fits its picture into the size asked for, keeping its shape,
        // and a picture is stretched to it; only where the two agree can one
        // drawing stand for both.
        QSize fitted = renderer.defaultSize();
        // For example, a picture whose default size is 24x24 asked for at 48x48 fits to 48x48 and
        // passes; asked for at 48x24 it fits to 24x24, differs, and is refused.
        fitted.scale(size, Qt::KeepAspectRatio);
        if (fitted != size) {
            std::fprintf(stderr, "art_prerender: %s is not the picture's shape\n", argv[i]);
            return 1;
        }
        // Each scan line is read as quint32s, which holds because the image is 32-bit ARGB;
        // exactly width values are written per row, matching the row length PrerenderedImage gives
        // the data.
        const QImage image = DrawSvgPicture(renderer, size);
        // Arrays are numbered picture0, picture1 and so on in argument order; count ties each
        // table row to its array.
        pictures += QStringLiteral("const quint32 picture%1[] = {").arg(count);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            pictures += QStringLiteral("\n   ");
            for (int x = 0; x < image.width(); ++x)
                pictures += QStringLiteral(" 0x%1,").arg(row[x], 8, 16, QLatin1Char('0'));
        }
        pictures += QStringLiteral("\n};\n");
        // The key is the resource path the program uses, since PrerenderedImage matches on that
        // string and the exact size. If an entry is repeated, both rows are written and the lookup
        // finds the first.
        table += QStringLiteral("    {\":/art/%1.svg\", %2, %3, picture%4},\n")
                     .arg(name)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(count);
        ++count;
    }

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed run
    // leaves the previous table in place.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "art_prerender: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    // The table and count are declared extern before they are defined because a const object at
    // namespace scope would otherwise have internal linkage, and prerendered_lookup.cpp could not
    // see it.
    out << "// Written by art_prerender from the program's art; not to be edited.\n"
        << "#include \"widgets/art_drawing.h\"\n\n"
        << "namespace {\n\n"
        << pictures << "\n} // namespace\n\n"
        << "extern const PrerenderedPicture PrerenderedPictures[];\n"
        << "extern const int PrerenderedPictureCount;\n"
        << "const PrerenderedPicture PrerenderedPictures[] = {\n"
        << table << "};\n"
        << "const int PrerenderedPictureCount = " << count << ";\n";
    // Flushed before commit so the stream's buffered text is in the file when it replaces the
    // output.
    out.flush();
    if (!file.commit()) {
        std::fprintf(stderr, "art_prerender: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
