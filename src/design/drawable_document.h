#pragma once

#include "design/designs.h"
#include "xmlgen/drawable_templates.h"

#include <QString>

// The drawable documents of a design: which template, and the template with
// every placeholder filled.

struct RippleDocuments {
    QString ripple; // name.xml, referring to the shape as @drawable/name2
    QString shape;  // name2.xml
};

// Whether the background's drawable carries the shadow layers: the shadow
// asked for, with all four corners rounded alike (the all-corners set, or the
// custom set with four equal radii).
bool HasShadowLayers(const BackgroundDesign& design);

// The custom corner set takes the all-corners templates and rewrites their
// corners; for it, shadow is whether HasShadowLayers holds.
DrawableTemplate ChooseBackgroundTemplate(CornerSet corners, bool shadow, bool border, bool centre);
DrawableTemplate ChooseBackgroundTemplate(const BackgroundDesign& design);
DrawableTemplate ChooseClickTemplate(CornerSet corners, bool border);

QString BackgroundDocument(const BackgroundDesign& design);
QString ClickDocument(const ClickDesign& design);
// The pair for the name as typed; the files are name.xml and name2.xml.
RippleDocuments RippleDocumentsFor(const RippleDesign& design, const QString& name);

// The text with & < > " ' written as entities, safe inside an attribute value.
QString XmlEscaped(const QString& text);

// A typed ripple name that would put a file outside the folder it is meant
// for: one holding a path separator, or naming the folder or its parent.
bool RippleNameLeavesFolder(const QString& name);
