#pragma once

#include "attribute_value.h"
#include "state_set.h"

#include <QString>
#include <memory>
#include <vector>

// The tree of a drawable file as Android inflates it. Every attribute keeps
// how it was written (see AttributeValue); nothing is resolved or drawn here.
// Sizes are only numbers: a 100000 x 100000 <size> allocates nothing.

// Where an attribute's name lives.
enum class AttributeNamespace {
    Android, // http://schemas.android.com/apk/res/android
    App,     // http://schemas.android.com/apk/res-auto or an app's own package
    Aapt,    // http://schemas.android.com/aapt
    Tools,   // http://schemas.android.com/tools: design-time only, never read on a device
    None,    // no prefix
    Other,
};

struct Attribute {
    AttributeNamespace ns = AttributeNamespace::Android;
    QString name;          // local name: "shape", "state_pressed"
    QString qualifiedName; // as written: "android:shape"
    AttributeValue value;
};

// A colour state list: a <selector> of res/color, or one written in place
// with <aapt:attr name="android:color">. Items with a colour, an alpha and
// the states they ask for, as ColorStateList reads them.
struct ColourStateItem {
    StateSpec states;
    AttributeValue colour;               // android:color as written
    std::optional<AttributeValue> alpha; // android:alpha, or app:alpha as AppCompat reads it
    int line = 0;
};
struct ColourStateList {
    QString path;
    std::vector<ColourStateItem> items;
};

// One element's attributes in document order, with the element's name and line.
struct AttributeSet {
    QString element; // qualified name as written
    int line = 0;
    std::vector<Attribute> attributes;
    // Colour state lists written in place of a colour attribute, by the
    // attribute's local name ("color", "fillColor").
    std::vector<std::pair<QString, ColourStateList>> inlineColours;

    const ColourStateList* inlineColour(QStringView name) const;

    // The attribute with this local name in the namespace, or null.
    const Attribute* attribute(QStringView name, AttributeNamespace ns = AttributeNamespace::Android) const;
    // Its value, or null.
    const AttributeValue* find(QStringView name, AttributeNamespace ns = AttributeNamespace::Android) const;
};

enum class DrawableKind {
    Shape,       // <shape>: GradientDrawable
    Selector,    // <selector>: StateListDrawable
    Ripple,      // <ripple>: RippleDrawable (items as layer-list items)
    LayerList,   // <layer-list>: LayerDrawable
    Inset,       // <inset>
    Clip,        // <clip>
    Scale,       // <scale>
    Rotate,      // <rotate>
    LevelList,   // <level-list>
    Colour,      // <color>: ColorDrawable
    Bitmap,      // <bitmap>
    NinePatch,   // <nine-patch>
    Image,       // a PNG, WebP, JPEG or GIF file (or .9.png): recorded, not decoded
    Vector,      // <vector>
    Transition,  // <transition>: drawn as a layer list at rest
    Unsupported, // animated-selector, animation-list, animated-vector, ...: recorded only
};

struct Drawable;
using DrawablePtr = std::shared_ptr<const Drawable>;

// A drawable given either by reference (android:drawable="@drawable/x", or a
// colour) or by an element written in place (possibly through <aapt:attr
// name="android:drawable">).
struct DrawableSource {
    const AttributeValue* reference() const { return hasReference ? &referenceValue : nullptr; }
    bool hasReference = false;
    AttributeValue referenceValue;
    DrawablePtr inlined;
    bool empty() const { return !hasReference && !inlined; }
};

// An <item> of a selector, level list, layer list, ripple or animation list.
struct DrawableItem {
    AttributeSet attributes;
    StateSpec states; // selector items: every state attribute, as StateListDrawable reads them
    DrawableSource drawable;
    bool isRippleMask() const; // android:id="@android:id/mask"
};

// A gradient written inside <aapt:attr name="android:fillColor"> (or
// strokeColor, or another colour attribute) of a vector path.
struct InlineGradient {
    QString attribute; // the attribute it stands for, local name: "fillColor"
    AttributeSet gradient;
    std::vector<AttributeSet> items; // <item android:offset android:color>
};

// A <group>, <path> or <clip-path> of a vector.
struct VectorNode {
    enum class Kind { Group, Path, ClipPath };
    Kind kind = Kind::Path;
    AttributeSet attributes;
    std::vector<InlineGradient> gradients; // paths only
    std::vector<VectorNode> children;      // groups only
};

struct Drawable {
    DrawableKind kind = DrawableKind::Unsupported;
    AttributeSet attributes; // the element's own

    // Shape: each part present when written (the last one when written twice,
    // as GradientDrawable keeps the last).
    struct ShapeParts {
        std::optional<AttributeSet> gradient, solid, stroke, corners, size, padding;
    } shape;

    // Selector, ripple, layer list, level list, transition, animation list.
    std::vector<DrawableItem> items;

    // Inset, clip, scale, rotate: the wrapped drawable.
    DrawableSource child;

    // Vector: the groups, paths and clip paths under <vector>.
    std::vector<VectorNode> vector;

    // Image: the file; Bitmap and NinePatch take theirs from android:src.
    QString imagePath;
};

// Finds the root's kind from an element's local name; Unsupported for
// anything else, with `known` false for a name Android does not inflate.
DrawableKind DrawableKindOfElement(QStringView name, bool* known = nullptr);
