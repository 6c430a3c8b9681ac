/*
 * Turns a drawable resource file into the Drawable tree without resolving anything. A PNG, WebP,
 * JPEG or GIF file is recognised by its extension and recorded as an Image root without reading
 * its bytes. Any other file is read up to a size limit, parsed into an XML tree and walked by a
 * Reader that dispatches on the root's kind. The Reader types each android: attribute through the
 * attribute table under a context name, collects selector states, in-place colour state lists and
 * inline gradients, and recurses into drawables written inside items and wrappers. Short of a
 * file-level error, each problem becomes a DrawableNote and reading goes on.
 */
#include "drawable_reader.h"

#include "attribute_table.h"
#include "core/file_reader.h"
#include "path_parser.h"
#include "xml_tree.h"

#include <QFileInfo>

namespace {

// Maps an attribute's namespace URI to where its name lives; an empty URI means the attribute had
// no prefix.
AttributeNamespace NamespaceOf(const QString& uri)
{
    if (uri.isEmpty())
        return AttributeNamespace::None;
    if (uri == QStringView(AndroidNamespace))
        return AttributeNamespace::Android;
    if (uri == QStringView(AaptNamespace))
        return AttributeNamespace::Aapt;
    if (uri == QStringView(ToolsNamespace))
        return AttributeNamespace::Tools;
    if (uri == QStringView(AppNamespace) || uri.startsWith(QLatin1String("http://schemas.android.com/apk/res/")))
        return AttributeNamespace::App;
    return AttributeNamespace::Other;
}

// True for an <attr> element in the aapt namespace, the wrapper used to write an attribute's value
// as a child element.
bool IsAaptAttr(const XmlElement& e)
{
    return e.name == QLatin1String("attr") && e.namespaceUri == QStringView(AaptNamespace);
}

// <aapt:attr name="android:x"><selector>: a colour state list in place of attribute x.
const XmlElement* InlineColourSelector(const XmlElement& child, QString* attribute)
{
    // Qualifies only an aapt:attr with exactly one child, a <selector>, whose name carries the
    // android: prefix. The eight characters of "android:" are cut off, so "android:fillColor" sets
    // *attribute to "fillColor". On any mismatch *attribute is left untouched and null is
    // returned.
    if (!IsAaptAttr(child) || child.children.size() != 1 || child.children.front().name != QLatin1String("selector"))
        return nullptr;
    const XmlAttribute* name = child.attribute(u"", u"name");
    if (!name || !name->value.startsWith(QLatin1String("android:")))
        return nullptr;
    *attribute = name->value.mid(8);
    return &child.children.front();
}

// Walks one file's XML tree. Every step appends its notes to the same vector, so all problems
// found while reading nested elements end up in the file's one list.
class Reader {
public:
    Reader(const QString& path, std::vector<DrawableNote>& notes) : path_(path), notes_(notes) {}

    DrawablePtr drawable(const XmlElement& e);

private:
    void note(DrawableNote::Kind kind, int line, const QString& subject, const QString& detail = {})
    {
        notes_.push_back({kind, path_, line, subject, detail});
    }

    // The element's attributes, typed by the table's `context`; what Android
    // does not read there is kept and noted, unless `states` takes it.
    AttributeSet attributes(const XmlElement& e, QStringView context, StateSpec* states = nullptr);
    DrawableSource source(const XmlElement& item, const AttributeSet& attributes, QStringView what);
    void items(const XmlElement& e, Drawable& d, QStringView itemContext, bool states);
    void shape(const XmlElement& e, Drawable& d);
    void vectorChildren(const XmlElement& e, std::vector<VectorNode>& out);
    void pathChildren(const XmlElement& e, VectorNode& path);
    void checkPathData(const AttributeSet& attributes);

    // Held by reference: ReadDrawableXml passes its own DrawableFile's path and notes, which
    // outlive the reader.
    const QString& path_;
    std::vector<DrawableNote>& notes_;
};

// Builds the element's AttributeSet in document order, then makes a second pass over its children
// to pick up in-place colour state lists.
AttributeSet Reader::attributes(const XmlElement& e, QStringView context, StateSpec* states)
{
    AttributeSet set;
    set.element = e.qualifiedName;
    set.line = e.line;
    for (const XmlAttribute& a : e.attributes) {
        Attribute attribute;
        attribute.ns = NamespaceOf(a.namespaceUri);
        attribute.name = a.name;
        attribute.qualifiedName = a.qualifiedName;
        // Only android: attributes are looked up in the table for this context. App, aapt, tools
        // and unprefixed attributes have no spec and are parsed as plain strings.
        const AttributeSpec* spec =
            attribute.ns == AttributeNamespace::Android ? FindAttributeSpec(context, a.name) : nullptr;
        attribute.value = spec ? ParseAttributeValue(a.value, spec->formats, spec->enumNames)
                               : ParseAttributeValue(a.value, StringFormat);
        // The value keeps its line, offset and length, so it can be traced back to where it sits
        // in the file's text.
        attribute.value.line = a.line;
        attribute.value.offset = a.offset;
        attribute.value.length = a.length;
        // Tools attributes are design-time only, so they are kept but never noted or read as
        // states.
        const bool design = attribute.ns == AttributeNamespace::Tools;
        // A typed attribute whose value does not parse is noted with its raw text but is still
        // added to the set.
        if (spec && !attribute.value.valid)
            note(DrawableNote::Kind::BadValue, a.line, a.qualifiedName, a.value);
        else if (!spec && !design && states && attribute.ns != AttributeNamespace::None) {
            // Every attribute with a resource id, other than the drawable and
            // the id, is a state the item asks for (StateListDrawable's
            // extractStateSet); true holds, anything else must not hold.
            const QString state =
                attribute.ns == AttributeNamespace::Android ? a.name : QStringLiteral("app:") + a.name;
            // A state holds only when its trimmed value is exactly "true", so "false", "TRUE" or a
            // reference all make it a state that must not hold. Non-android states get an "app:"
            // prefix, e.g. app:state_foo="true" gives {"app:state_foo", true}. The state branch is
            // only reached when the attribute has no spec, so attributes the table types here,
            // such as the drawable, never become states.
            states->push_back({state, a.value.trimmed() == QLatin1String("true")});
            // A framework-namespace name that is not a framework state is still recorded as a
            // state, but it is noted.
            if (attribute.ns == AttributeNamespace::Android && !IsFrameworkState(a.name))
                note(DrawableNote::Kind::UnknownAttribute, a.line, a.qualifiedName, QStringLiteral("read as a state"));
        } else if (!spec && !design) {
            // Any other unread attribute is noted with the element's name and is still kept in the
            // set.
            note(DrawableNote::Kind::UnknownAttribute, a.line, a.qualifiedName, e.qualifiedName);
        }
        set.attributes.push_back(std::move(attribute));
    }
    // Each <aapt:attr name="android:x"><selector> child becomes an in-place colour state list, but
    // only when the table says that x takes a colour in this context; otherwise it is noted and
    // dropped. All other children are left to the caller's own walk.
    for (const XmlElement& child : e.children) {
        QString name;
        if (const XmlElement* selector = InlineColourSelector(child, &name)) {
            const AttributeSpec* spec = FindAttributeSpec(context, name);
            if (!spec || !(spec->formats & ColourFormat)) {
                note(DrawableNote::Kind::UnknownAttribute, child.line, QStringLiteral("android:") + name,
                     e.qualifiedName);
                continue;
            }
            // The list is read with this file's path and notes, so its problems land in the same
            // list.
            set.inlineColours.emplace_back(name, ReadColourStateList(*selector, path_, notes_));
        }
    }
    return set;
}

// Picks the one drawable an item or wrapper uses. If android:drawable is present it wins;
// otherwise the first child element is taken, whether written directly or inside <aapt:attr
// name="android:drawable">. Each later candidate is noted as ignored. Having none at all is noted
// as a missing android:drawable, with `what` naming the parent element.
DrawableSource Reader::source(const XmlElement& item, const AttributeSet& attributes, QStringView what)
{
    DrawableSource source;
    if (const AttributeValue* value = attributes.find(u"drawable")) {
        source.hasReference = true;
        source.referenceValue = *value;
    }
    for (const XmlElement& child : item.children) {
        const XmlElement* element = &child;
        QString inlined;
        if (InlineColourSelector(child, &inlined))
            continue; // a colour of the element itself
        if (IsAaptAttr(child)) {
            const XmlAttribute* name = child.attribute(u"", u"name");
            // An aapt:attr for another attribute, or one with no children, contributes no
            // drawable. For a matching one, only its first child is used.
            if (!name || name->value != QLatin1String("android:drawable") || child.children.empty()) {
                note(DrawableNote::Kind::Ignored, child.line, child.qualifiedName, name ? name->value : QString());
                continue;
            }
            element = &child.children.front();
        }
        if (source.hasReference || source.inlined) {
            // The attribute, or the first element, is the one Android takes.
            note(DrawableNote::Kind::Ignored, element->line, element->qualifiedName, QStringLiteral("second drawable"));
            continue;
        }
        // Recurses into the nested element. An unknown element still yields an Unsupported
        // drawable, so it counts as the item's drawable and any later candidate is noted as a
        // second drawable.
        source.inlined = drawable(*element);
    }
    if (source.empty())
        note(DrawableNote::Kind::MissingAttribute, item.line, QStringLiteral("android:drawable"), what.toString());
    return source;
}

// Appends each <item> child to d.items in document order. When `states` is set, item attributes
// that are not in the table become the item's state spec instead of unknown-attribute notes.
void Reader::items(const XmlElement& e, Drawable& d, QStringView itemContext, bool states)
{
    for (const XmlElement& child : e.children) {
        QString inlined;
        if (InlineColourSelector(child, &inlined))
            continue; // a colour of the element itself
        if (child.name != QLatin1String("item")) {
            // An animated-selector is read as a Selector, and its <transition> children are known
            // but not modelled. Any other non-item child is unknown here.
            if (child.name == QLatin1String("transition") && e.name == QLatin1String("animated-selector"))
                note(DrawableNote::Kind::Unsupported, child.line, child.qualifiedName, QStringLiteral("shown at rest"));
            else
                note(DrawableNote::Kind::UnknownElement, child.line, child.qualifiedName, e.qualifiedName);
            continue;
        }
        DrawableItem item;
        // The attributes are read first so that source() can find android:drawable among them.
        item.attributes = attributes(child, itemContext, states ? &item.states : nullptr);
        // The parent's local name, e.g. "layer-list", tells a missing-drawable note which element
        // the item was in.
        item.drawable = source(child, item.attributes, e.name);
        d.items.push_back(std::move(item));
    }
}

// Matches each child by local name; the name also serves as the table context, so <stroke> is
// typed as "stroke". A repeated part overwrites the earlier one.
void Reader::shape(const XmlElement& e, Drawable& d)
{
    for (const XmlElement& child : e.children) {
        const QString& name = child.name;
        std::optional<AttributeSet>* part = name == QLatin1String("gradient")  ? &d.shape.gradient
                                            : name == QLatin1String("solid")   ? &d.shape.solid
                                            : name == QLatin1String("stroke")  ? &d.shape.stroke
                                            : name == QLatin1String("corners") ? &d.shape.corners
                                            : name == QLatin1String("size")    ? &d.shape.size
                                            : name == QLatin1String("padding") ? &d.shape.padding
                                                                               : nullptr;
        // A prefixed child is unknown even when its local name matches a part, as is any element
        // that names no part.
        if (!part || !child.namespaceUri.isEmpty()) {
            note(DrawableNote::Kind::UnknownElement, child.line, child.qualifiedName, e.qualifiedName);
            continue;
        }
        *part = attributes(child, name);
        // A shape's gradient reads no colour stops.
        QString inlined;
        // Any grandchild other than an in-place colour selector is noted as ignored; those
        // selectors were already taken by attributes() for the part.
        for (const XmlElement& grandchild : child.children)
            if (!InlineColourSelector(grandchild, &inlined))
                note(DrawableNote::Kind::Ignored, grandchild.line, grandchild.qualifiedName, child.qualifiedName);
    }
}

// Only a literal pathData is parsed and checked. A reference, another form, or an absent pathData
// gets no note here.
void Reader::checkPathData(const AttributeSet& set)
{
    const AttributeValue* data = set.find(u"pathData");
    if (!data || data->form != AttributeValue::Form::Literal)
        return;
    const ParsedPath parsed = ParsePathData(data->raw);
    if (!parsed.ok)
        note(DrawableNote::Kind::BadPathData, data->line, QStringLiteral("android:pathData"), parsed.error);
}

// Accepts only an <aapt:attr name="android:fillColor"> or "android:strokeColor" that holds exactly
// one <gradient>. The gradient is typed as "vector-gradient" and its <item> stops as
// "gradient-item".
void Reader::pathChildren(const XmlElement& e, VectorNode& path)
{
    for (const XmlElement& child : e.children) {
        QString inlined;
        if (InlineColourSelector(child, &inlined))
            continue; // read with the path's attributes
        // For a non-aapt child, name stays null, so `colour` is false and the child is noted as
        // unknown.
        const XmlAttribute* name = IsAaptAttr(child) ? child.attribute(u"", u"name") : nullptr;
        const bool colour = name && (name->value == QLatin1String("android:fillColor") ||
                                     name->value == QLatin1String("android:strokeColor"));
        if (!colour || child.children.size() != 1 || child.children.front().name != QLatin1String("gradient")) {
            note(DrawableNote::Kind::UnknownElement, child.line, child.qualifiedName, e.qualifiedName);
            continue;
        }
        const XmlElement& gradientElement = child.children.front();
        InlineGradient gradient;
        // qstrlen("android:") is 8, so "android:strokeColor" gives "strokeColor". The value is
        // known to carry that prefix because it matched one of the two names above.
        gradient.attribute = name->value.mid(int(qstrlen("android:")));
        gradient.gradient = attributes(gradientElement, u"vector-gradient");
        for (const XmlElement& item : gradientElement.children) {
            if (item.name != QLatin1String("item")) {
                note(DrawableNote::Kind::UnknownElement, item.line, item.qualifiedName, gradientElement.qualifiedName);
                continue;
            }
            gradient.items.push_back(attributes(item, u"gradient-item"));
        }
        path.gradients.push_back(std::move(gradient));
    }
}

// Walks the children recursively. Only unprefixed <group>, <path> and <clip-path> become nodes;
// anything else is noted and is not added to `out`.
void Reader::vectorChildren(const XmlElement& e, std::vector<VectorNode>& out)
{
    for (const XmlElement& child : e.children) {
        VectorNode node;
        if (child.name == QLatin1String("group") && child.namespaceUri.isEmpty()) {
            node.kind = VectorNode::Kind::Group;
            node.attributes = attributes(child, u"group");
            vectorChildren(child, node.children);
        } else if (child.name == QLatin1String("path") && child.namespaceUri.isEmpty()) {
            node.kind = VectorNode::Kind::Path;
            node.attributes = attributes(child, u"path");
            checkPathData(node.attributes);
            pathChildren(child, node);
        } else if (child.name == QLatin1String("clip-path") && child.namespaceUri.isEmpty()) {
            node.kind = VectorNode::Kind::ClipPath;
            node.attributes = attributes(child, u"clip-path");
            checkPathData(node.attributes);
            // A clip path takes no child elements, so each one is noted and skipped.
            for (const XmlElement& grandchild : child.children)
                note(DrawableNote::Kind::UnknownElement, grandchild.line, grandchild.qualifiedName,
                     child.qualifiedName);
        } else {
            note(DrawableNote::Kind::UnknownElement, child.line, child.qualifiedName, e.qualifiedName);
            continue;
        }
        out.push_back(std::move(node));
    }
}

// Builds one drawable from an element. The kind comes from the element's local name, and each kind
// then reads its attributes under a table context and handles its children its own way.
DrawablePtr Reader::drawable(const XmlElement& e)
{
    auto d = std::make_shared<Drawable>();
    bool known = false;
    // For a prefixed element, DrawableKindOfElement is not called and `known` stays false, so the
    // Unsupported case notes it as an unknown element.
    d->kind = e.namespaceUri.isEmpty() ? DrawableKindOfElement(e.name, &known) : DrawableKind::Unsupported;
    const QString& name = e.name;
    switch (d->kind) {
    case DrawableKind::Shape:
        d->attributes = attributes(e, u"shape");
        shape(e, *d);
        break;
    case DrawableKind::Selector:
        d->attributes = attributes(e, u"selector");
        items(e, *d, u"selector-item", true);
        break;
    case DrawableKind::Ripple:
    case DrawableKind::LayerList:
    case DrawableKind::Transition:
        // Ripple, layer-list and transition each use their own element name as the table context,
        // but all three read their items as "layer-item".
        d->attributes = attributes(e, name);
        items(e, *d, u"layer-item", false);
        break;
    case DrawableKind::LevelList:
        d->attributes = attributes(e, u"level-list");
        items(e, *d, u"level-item", false);
        break;
    case DrawableKind::Inset:
    case DrawableKind::Clip:
    case DrawableKind::Scale:
    case DrawableKind::Rotate:
        // The element's own name, e.g. "inset", is the table context, and the wrapped drawable is
        // found the same way as an item's.
        d->attributes = attributes(e, name);
        d->child = source(e, d->attributes, name);
        break;
    case DrawableKind::Colour:
    case DrawableKind::Bitmap:
    case DrawableKind::NinePatch:
        d->attributes = attributes(e, name);
        // These kinds take no child elements other than in-place colour selectors, which
        // attributes() already read.
        for (const XmlElement& child : e.children) {
            QString inlined;
            if (!InlineColourSelector(child, &inlined))
                note(DrawableNote::Kind::UnknownElement, child.line, child.qualifiedName, e.qualifiedName);
        }
        break;
    case DrawableKind::Vector:
        d->attributes = attributes(e, u"vector");
        vectorChildren(e, d->vector);
        break;
    // DrawableKindOfElement never returns Image, so this case is not reached from an element;
    // Image roots are built in ReadDrawableFile.
    case DrawableKind::Image:
        break;
    case DrawableKind::Unsupported:
        // An unsupported drawable keeps only the element's name and line, not its attributes,
        // except for an animation-list.
        d->attributes.element = e.qualifiedName;
        d->attributes.line = e.line;
        if (!known) {
            note(DrawableNote::Kind::UnknownElement, e.line, e.qualifiedName);
            break;
        }
        note(DrawableNote::Kind::Unsupported, e.line, e.qualifiedName);
        // The frames are read with "selector-item" as the table context but without collecting
        // states.
        if (name == QLatin1String("animation-list")) {
            // Its first frame is what shows until it is started.
            d->attributes = attributes(e, u"animation-list");
            items(e, *d, u"selector-item", false);
        }
        break;
    }
    return d;
}

} // namespace

// Reads colour items the way ColorStateList does. android:color gives the colour, and
// android:alpha or an app-namespace alpha gives the alpha. lStar is noted as unsupported, and
// every other android or app attribute becomes a state. Attributes with no prefix, in aapt or in
// tools are skipped. An item without android:color is noted and dropped, so every item in the list
// has a colour.
ColourStateList ReadColourStateList(const XmlElement& selector, const QString& path, std::vector<DrawableNote>& notes)
{
    ColourStateList list;
    list.path = path;
    for (const XmlElement& element : selector.children) {
        if (element.name != QLatin1String("item")) {
            notes.push_back({DrawableNote::Kind::UnknownElement, path, element.line, element.qualifiedName, {}});
            continue;
        }
        ColourStateItem item;
        item.line = element.line;
        bool haveColour = false;
        for (const XmlAttribute& a : element.attributes) {
            const AttributeNamespace ns = NamespaceOf(a.namespaceUri);
            const bool android = ns == AttributeNamespace::Android;
            // Any namespace other than android, none, aapt or tools counts as the app's here.
            const bool app = ns == AttributeNamespace::App || ns == AttributeNamespace::Other;
            if (!android && !app)
                continue;
            if (a.name == QLatin1String("color") || a.name == QLatin1String("alpha")) {
                AttributeValue value =
                    ParseAttributeValue(a.value, a.name == QLatin1String("color") ? ColourFormat : FloatFormat);
                value.line = a.line;
                value.offset = a.offset;
                value.length = a.length;
                // An invalid value is noted with its raw text but is still stored below.
                if (!value.valid)
                    notes.push_back({DrawableNote::Kind::BadValue, path, a.line, a.qualifiedName, a.value});
                // An app-namespace color is parsed and checked but never stored. For alpha,
                // android:alpha replaces any earlier value, while an app alpha only fills an empty
                // slot, so android:alpha wins in either order.
                if (a.name == QLatin1String("color")) {
                    if (android) {
                        item.colour = value;
                        haveColour = true;
                    }
                } else if (android || !item.alpha) {
                    item.alpha = value;
                }
                continue;
            }
            if (a.name == QLatin1String("lStar")) {
                notes.push_back({DrawableNote::Kind::Unsupported, path, a.line, a.qualifiedName, {}});
                continue;
            }
            // Every other attribute is a state, as ColorStateList reads it.
            item.states.push_back(
                {android ? a.name : QStringLiteral("app:") + a.name, a.value.trimmed() == QLatin1String("true")});
        }
        if (!haveColour) {
            notes.push_back(
                {DrawableNote::Kind::MissingAttribute, path, element.line, QStringLiteral("android:color"), {}});
            continue;
        }
        list.items.push_back(std::move(item));
    }
    return list;
}

// Linear search; when two in-place lists share a name, the first one written is returned.
const ColourStateList* AttributeSet::inlineColour(QStringView name) const
{
    for (const auto& [attribute, list] : inlineColours)
        if (attribute == name)
            return &list;
    return nullptr;
}

// True only for a reference to the framework's id named mask. An app's own @id/mask, or a literal
// or theme attribute, does not count.
bool DrawableItem::isRippleMask() const
{
    const AttributeValue* id = attributes.find(u"id");
    return id && id->form == AttributeValue::Form::Reference && id->reference.framework() &&
           id->reference.type == QLatin1String("id") && id->reference.name == QLatin1String("mask");
}

// Linear search; the first match in document order wins, e.g. when two URIs that both map to App
// carry the same local name.
const Attribute* AttributeSet::attribute(QStringView name, AttributeNamespace ns) const
{
    for (const Attribute& a : attributes)
        if (a.ns == ns && a.name == name)
            return &a;
    return nullptr;
}

const AttributeValue* AttributeSet::find(QStringView name, AttributeNamespace ns) const
{
    const Attribute* a = attribute(name, ns);
    return a ? &a->value : nullptr;
}

// Linear lookup over a fixed table. animated-selector reads as a Selector, while the animated
// kinds, adaptive-icon and drawable are known but Unsupported. When `known` is given, it is set on
// every path.
DrawableKind DrawableKindOfElement(QStringView name, bool* known)
{
    struct Entry {
        const char* element;
        DrawableKind kind;
    };
    static constexpr Entry entries[] = {
        {"shape", DrawableKind::Shape},
        {"selector", DrawableKind::Selector},
        {"animated-selector", DrawableKind::Selector},
        {"ripple", DrawableKind::Ripple},
        {"layer-list", DrawableKind::LayerList},
        {"transition", DrawableKind::Transition},
        {"inset", DrawableKind::Inset},
        {"clip", DrawableKind::Clip},
        {"scale", DrawableKind::Scale},
        {"rotate", DrawableKind::Rotate},
        {"level-list", DrawableKind::LevelList},
        {"color", DrawableKind::Colour},
        {"bitmap", DrawableKind::Bitmap},
        {"nine-patch", DrawableKind::NinePatch},
        {"vector", DrawableKind::Vector},
        // Known to Android, recorded without a model of their own.
        {"animation-list", DrawableKind::Unsupported},
        {"animated-vector", DrawableKind::Unsupported},
        {"animated-rotate", DrawableKind::Unsupported},
        {"adaptive-icon", DrawableKind::Unsupported},
        {"animated-image", DrawableKind::Unsupported},
        {"drawable", DrawableKind::Unsupported},
    };
    for (const Entry& entry : entries)
        if (name == QLatin1String(entry.element)) {
            if (known)
                *known = true;
            return entry.kind;
        }
    if (known)
        *known = false;
    return DrawableKind::Unsupported;
}

// Decides by extension alone, case-insensitively, so "icon.PNG" and "x.9.png" both count; the
// bytes are never looked at.
bool IsImageFileName(const QString& fileName)
{
    const QString lower = fileName.toLower();
    return lower.endsWith(QLatin1String(".png")) || lower.endsWith(QLatin1String(".webp")) ||
           lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")) ||
           lower.endsWith(QLatin1String(".gif"));
}

// Parses already-read bytes, with DrawableFileLimit as the XML reader's maxBytes. A parse error,
// or a root that is unknown or prefixed, yields a file that has notes but no root.
DrawableFile ReadDrawableXml(const QByteArray& bytes, const QString& path)
{
    DrawableFile file;
    file.path = path;
    XmlLimits limits;
    limits.maxBytes = DrawableFileLimit;
    XmlDocument document = ReadXmlDocument(bytes, path, limits);
    // The text is kept even when parsing fails.
    file.text = std::move(document.text);
    if (document.error) {
        file.notes.push_back(*document.error);
        return file;
    }
    Reader reader(file.path, file.notes);
    bool known = false;
    // The root is checked here rather than in drawable(). There, an unknown root would become an
    // Unsupported drawable with an unknown-element note; here it gives an unknown-root note and no
    // tree at all.
    DrawableKindOfElement(document.root->name, &known);
    if (!known || !document.root->namespaceUri.isEmpty()) {
        file.notes.push_back(
            {DrawableNote::Kind::UnknownRoot, path, document.root->line, document.root->qualifiedName, {}});
        return file;
    }
    file.root = reader.drawable(*document.root);
    return file;
}

DrawableFile ReadDrawableFile(const QString& path)
{
    // An image is only checked to exist as a regular file; it becomes an Image root named by its
    // file name and is never opened.
    if (IsImageFileName(path)) {
        DrawableFile file;
        file.path = path;
        const QFileInfo info(path);
        if (!info.exists() || !info.isFile()) {
            file.notes.push_back({DrawableNote::Kind::Unreadable, path, 0, QFileInfo(path).fileName(), {}});
            return file;
        }
        auto image = std::make_shared<Drawable>();
        image->kind = DrawableKind::Image;
        image->imagePath = path;
        image->attributes.element = info.fileName();
        file.root = image;
        return file;
    }
    // The read is bounded at one byte past DrawableFileLimit, the limit that ReadDrawableXml
    // passes to the XML reader as maxBytes.
    FileReadResult read = ReadRegularFile(path, DrawableFileLimit + 1);
    // A failed read becomes a single file-level Unreadable note, with the reason in English, and
    // the file has no text and no root.
    if (!read) {
        DrawableFile file;
        file.path = path;
        file.notes.push_back(
            {DrawableNote::Kind::Unreadable, path, 0, QFileInfo(path).fileName(), EnglishReason(read.failure)});
        return file;
    }
    return ReadDrawableXml(read.bytes, path);
}
