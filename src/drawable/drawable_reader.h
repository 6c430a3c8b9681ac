#pragma once

#include "drawable.h"
#include "drawable_note.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A drawable file as read: its tree, its text (for writing back what an
// editor changes) and everything the reader could not take as Android would.
struct DrawableFile {
    QString path;
    QString text;     // the decoded XML; empty for an image file
    DrawablePtr root; // null when the file could not be read at all
    std::vector<DrawableNote> notes;
};

// The largest drawable file the reader takes.
inline constexpr qsizetype DrawableFileLimit = 4 * 1024 * 1024;

// Reads the XML of a drawable. `path` names it in notes; nothing is opened.
DrawableFile ReadDrawableXml(const QByteArray& bytes, const QString& path);

// Reads the file at path: XML by its content, an image (.png, .9.png, .webp,
// .jpg, .jpeg, .gif) recorded by its name without being decoded. Only a
// regular file is opened, and never waited on.
DrawableFile ReadDrawableFile(const QString& path);

struct XmlElement;

// The items of a colour state list's <selector> element, as ColorStateList
// inflates them: android:color, android:alpha (app:alpha when there is no
// android:alpha, as AppCompat reads it), and every other attribute with a
// namespace as a state. `path` names the file in notes.
ColourStateList ReadColourStateList(const XmlElement& selector, const QString& path, std::vector<DrawableNote>& notes);

// Whether a file name is one Android takes as a bitmap drawable.
bool IsImageFileName(const QString& fileName);
