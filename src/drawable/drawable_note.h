#pragma once

#include <QString>

// Something a reader or the resolver met and could not take as Android
// would: where it is and why. The kind is what callers switch on (to word it
// for the user in their own language); subject names the element, attribute
// or resource, detail adds what was found.
struct DrawableNote {
    enum class Kind {
        // The file as a whole: nothing is read.
        Unreadable,      // missing, not a regular file, or the system refused it
        TooLarge,        // bigger than the reader takes
        NotUtf8,         // bytes that are not UTF-8 text
        NotXml,          // not well-formed; detail is the parser's message
        Doctype,         // a DOCTYPE or entity declaration
        TooDeep,         // elements nested deeper than the reader follows
        TooManyElements, // more elements than the reader takes
        CrowdedElement,  // an element with more attributes than the reader takes
        NoRoot,          // no element at all
        UnknownRoot,     // a root element that is no drawable
        // One part of the file: the rest is read.
        UnknownElement,   // an element Android does not know there; skipped
        UnknownAttribute, // an attribute Android does not read there; kept
        BadValue,         // a value that is not of the attribute's type; kept as written
        Unsupported,      // known to Android but not modelled (animations); recorded
        Ignored,          // Android reads the file but ignores this part
        MissingAttribute, // an attribute Android needs is absent
        BadPathData,      // pathData that Android's parser refuses
        // Resolving a value.
        MissingResource,    // no definition of @type/name for the configuration
        UndefinedAttribute, // no theme in the chain defines ?attr/name
        NoTheme,            // ?attr used but no theme is known
        UnknownParent,      // a style's parent that neither the app nor the built-in tables define
        ReferenceLoop,      // a chain of references that comes back to itself; detail names it
        ReferenceTooDeep,   // a chain longer than the resolver follows
        WrongType,          // a reference that leads to a value of another kind
        BadResourceFile,    // a values or colour file that could not be read; detail says why
    };
    Kind kind = Kind::NotXml;
    QString file;
    int line = 0; // from 1; 0 when the note is about the file as a whole
    QString subject;
    QString detail;
};

// A short stable English name of the kind ("unknown-element"), for logs and
// test messages; the words shown to users belong to the caller.
const char* NoteKindName(DrawableNote::Kind kind);
