/*
 * Maps each note kind to a fixed lowercase, hyphenated English name that stays the same across
 * runs, for logs and test messages. Callers that show notes to users switch on the kind and supply
 * their own wording.
 */
#include "drawable_note.h"

// The switch has no default, so a kind added to the enumeration without a case here can draw the
// compiler's switch-coverage warning. Each of the enumeration's kinds has its own case.
const char* NoteKindName(DrawableNote::Kind kind)
{
    using K = DrawableNote::Kind;
    switch (kind) {
    case K::Unreadable:
        return "unreadable";
    case K::TooLarge:
        return "too-large";
    case K::NotUtf8:
        return "not-utf8";
    case K::NotXml:
        return "not-xml";
    case K::Doctype:
        return "doctype";
    case K::TooDeep:
        return "too-deep";
    case K::TooManyElements:
        return "too-many-elements";
    case K::CrowdedElement:
        return "crowded-element";
    case K::NoRoot:
        return "no-root";
    case K::UnknownRoot:
        return "unknown-root";
    case K::UnknownElement:
        return "unknown-element";
    case K::UnknownAttribute:
        return "unknown-attribute";
    case K::BadValue:
        return "bad-value";
    case K::Unsupported:
        return "unsupported";
    case K::Ignored:
        return "ignored";
    case K::MissingAttribute:
        return "missing-attribute";
    case K::BadPathData:
        return "bad-path-data";
    case K::MissingResource:
        return "missing-resource";
    case K::UndefinedAttribute:
        return "undefined-attribute";
    case K::NoTheme:
        return "no-theme";
    case K::UnknownParent:
        return "unknown-parent";
    case K::ReferenceLoop:
        return "reference-loop";
    case K::ReferenceTooDeep:
        return "reference-too-deep";
    case K::WrongType:
        return "wrong-type";
    case K::BadResourceFile:
        return "bad-resource-file";
    }
    // Reached only for a value that matches no enumerator, such as one cast from an integer, since
    // every case above returns.
    return "unknown";
}
