#pragma once

#include "attribute_value.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The attributes Android reads on each element of a drawable, with the
// formats it takes (from the framework's attrs.xml styleables). One table
// serves the reader's typing, its notes on unknown attributes, and tests.
struct AttributeSpec {
    AttributeFormats formats = 0;
    QStringList enumNames; // for Enum and Flags formats
};

// The spec of android:`name` on an element in `context` ("shape", "gradient",
// "layer-item", "path", ...), or null when Android does not read it there.
const AttributeSpec* FindAttributeSpec(QStringView context, QStringView name);

// Every context the table knows, for tests.
QStringList AttributeContexts();
