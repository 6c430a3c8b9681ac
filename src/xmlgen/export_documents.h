#pragma once

#include "platform/colour_value.h"
#include "xmlgen/drawable_templates.h"

#include <QString>

// The three exports as pure functions of the values the design panel holds:
// which template, and the filled document. The handlers only gather the values.

struct BackgroundDesign {
    int cornerSet = 0; // index of the corner-set list; 0 rounds all four corners
    bool shadow = false;
    bool border = false;
    bool centre = false; // a centre colour in the gradient
    ColourValue startColour = 0;
    ColourValue centreColour = 0;
    ColourValue endColour = 0;
    ColourValue borderColour = 0;
    ColourValue shadowColour = 0;
    QString radiusItem; // item text of the radius list, without unit
    int angle = 0;      // android:angle in degrees
};

struct ClickDesign {
    int cornerSet = 0;
    bool border = false; // both states get a border
    ColourValue pressedStart = 0;
    ColourValue pressedCentre = 0;
    ColourValue pressedEnd = 0;
    ColourValue normalStart = 0;
    ColourValue normalCentre = 0;
    ColourValue normalEnd = 0;
    ColourValue normalBorder = 0;
    ColourValue pressedBorder = 0;
    QString radiusItem;
    int angle = 0;
};

struct RippleDesign {
    ColourValue rippleColour = 0;     // the ripple itself
    ColourValue backgroundColour = 0; // the shape under it
    QString radiusItem;
    QString name; // as typed; the files are name.xml and name2.xml
};

struct RippleDocuments {
    QString ripple; // name.xml, referring to the shape as @drawable/name2
    QString shape;  // name2.xml
};

DrawableTemplate ChooseBackgroundTemplate(int cornerSet, bool shadow, bool border, bool centre);
DrawableTemplate ChooseClickTemplate(int cornerSet, bool border);

QString BuildBackgroundDocument(const BackgroundDesign& design);
QString BuildClickDocument(const ClickDesign& design);
RippleDocuments BuildRippleDocuments(const RippleDesign& design);

// The text with & < > " ' written as entities, safe inside an attribute value.
QString XmlEscaped(const QString& text);

// A typed ripple name that would put a file outside the folder it is meant
// for: one holding a path separator, or naming the folder or its parent.
bool RippleNameLeavesFolder(const QString& name);
