/*
 * Parses drawable XML into a small tree of elements and walks it to build the painter's
 * GradientShape, the way the preview reads back the export's own text. ParseElements turns the
 * text into Element values, refusing a DTD, a parse error or nesting deeper than DepthLimit.
 * Reader then dispatches on element names: a shape adds one layer, a layer-list or ripple walks
 * its items while adding up their insets, and a selector picks one item by the pressed state.
 * Colour and drawable references are answered by the DrawableSources callbacks, and a counter
 * bounds how deep drawable references can nest.
 */
#include "design/drawable_shape.h"

#include "xmlgen/colour_text.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Attributes count only in this namespace, so an unprefixed color="…" or one under another prefix
// is never found.
const QString AndroidNamespace = QStringLiteral("http://schemas.android.com/apk/res/android");

// A drawable nests at most a few levels; anything deeper is not one of ours.
constexpr int DepthLimit = 16;
// A companion drawable may refer on; a loop must not.
constexpr int ReferenceLimit = 4;
// Sizes the painter keeps to, whatever a document says.
constexpr int LargestDimension = 1 << 16;

// A parsed element keeps its local name, its attributes and its child elements in document order;
// text and comments are not kept.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    std::vector<Element> children;

    // Returns the first attribute that matches both the local name and the Android namespace, or
    // null when there is none.
    const QXmlStreamAttribute* find(QStringView name) const
    {
        for (const QXmlStreamAttribute& a : attributes) {
            if (a.name() == name && a.namespaceUri() == AndroidNamespace)
                return &a;
        }
        return nullptr;
    }
    // A missing attribute gives a null view. Dimension reads a null view as no value, because it
    // has no unit suffix.
    QStringView attribute(QStringView name) const
    {
        const QXmlStreamAttribute* a = find(name);
        return a ? a->value() : QStringView();
    }
    bool has(QStringView name) const { return find(name) != nullptr; }
};

// Builds the tree with an explicit stack. A start tag pushes an element; an end tag pops it and
// attaches it to its parent, or makes it the root when the stack empties. Any reader error, a DTD
// or a seventeenth open level gives nullopt, so callers draw nothing at all rather than a partial
// tree.
std::optional<Element> ParseElements(const QString& document)
{
    QXmlStreamReader reader(document);
    std::vector<Element> open;
    std::optional<Element> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // With DepthLimit elements already open, one more start tag fails the whole parse
            // rather than dropping only that subtree.
            if (open.size() >= DepthLimit)
                return std::nullopt;
            open.push_back({reader.name().toString(), reader.attributes(), {}});
            break;
        case QXmlStreamReader::EndElement: {
            Element done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().children.push_back(std::move(done));
            break;
        }
        case QXmlStreamReader::DTD:
            return std::nullopt; // ours never have one; nothing is expanded
        default:
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return root;
}

// A dimension at one pixel per dp: a number in dp, dip, px or sp.
std::optional<double> Dimension(QStringView text)
{
    // A unit is required: "12" alone gives nothing. "12.5dp" chops two characters and reads 12.5.
    // "1e9px" parses but is clamped to 65536. A non-numeric or infinite number before the unit
    // gives nothing, and so does a text with no known unit.
    static const QLatin1StringView units[] = {QLatin1StringView("dip"), QLatin1StringView("dp"),
                                              QLatin1StringView("px"), QLatin1StringView("sp")};
    for (const QLatin1StringView unit : units) {
        if (!text.endsWith(unit))
            continue;
        bool ok = false;
        const double value = text.chopped(unit.size()).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return std::nullopt;
        return std::clamp(value, double(-LargestDimension), double(LargestDimension));
    }
    return std::nullopt;
}

// Insets are pixel offsets (truncated), widths and radii pixel sizes (rounded).
int Offset(const Element& e, QStringView name)
{
    // A missing or unreadable offset is 0. Truncation goes toward zero: "2.7dp" gives 2 and
    // "-2.7dp" gives -2.
    return static_cast<int>(Dimension(e.attribute(name)).value_or(0));
}

// std::lround rounds halves away from zero: "2.5dp" gives 3. A missing or unreadable value gives
// the caller's fallback.
int Size(const Element& e, QStringView name, int fallback)
{
    const std::optional<double> value = Dimension(e.attribute(name));
    return value ? static_cast<int>(std::lround(*value)) : fallback;
}

// Gathers one GradientShape over a whole walk. pressed_ decides which selector item is chosen, and
// references_ counts the @drawable lookups now open. sources_ is held by reference, so the
// DrawableSources must outlive the reader.
class Reader {
public:
    Reader(QSize canvas, bool pressed, const DrawableSources& sources) : pressed_(pressed), sources_(sources)
    {
        shape_.width = canvas.width();
        shape_.height = canvas.height();
    }

    // An element with any other name adds nothing. A ripple's colour is set before its items are
    // walked; a ripple reached again through a reference overwrites it.
    void drawable(const Element& e, LayerInsets insets)
    {
        if (e.name == QLatin1String("shape"))
            shapeLayer(e, insets);
        else if (e.name == QLatin1String("layer-list"))
            items(e, insets);
        else if (e.name == QLatin1String("ripple")) {
            shape_.ripple = colour(e.attribute(u"color"));
            items(e, insets);
        } else if (e.name == QLatin1String("selector"))
            selectorItem(e, insets);
    }

    GradientShape take() { return std::move(shape_); }

private:
    // "@color/name" goes to the colour callback with only the name after the prefix; any other
    // text is parsed as a literal colour. With no callback, an unknown name or an unreadable
    // literal, the result is WithColourAlpha(0, 0), which is transparent.
    ColourValue colour(QStringView text) const
    {
        constexpr QLatin1StringView reference("@color/");
        std::optional<ColourValue> value;
        if (text.startsWith(reference)) {
            if (sources_.colour)
                value = sources_.colour(text.mid(reference.size()).toString());
        } else {
            value = ParseColourText(text.toString());
        }
        return value.value_or(WithColourAlpha(0, 0));
    }

    // The item's inline children are drawn first and its @drawable reference after them, both at
    // the same insets, so an item with both gives layers in that order. The counter rises around
    // the recursion: once four lookups are open, further references are ignored, which stops a
    // file that refers to itself. A fetched text that does not parse adds nothing.
    void itemContent(const Element& item, LayerInsets insets)
    {
        for (const Element& child : item.children)
            drawable(child, insets);
        constexpr QLatin1StringView reference("@drawable/");
        const QStringView named = item.attribute(u"drawable");
        if (!named.startsWith(reference) || !sources_.drawable || references_ >= ReferenceLimit)
            return;
        const std::optional<Element> root = ParseElements(sources_.drawable(named.mid(reference.size()).toString()));
        if (!root)
            return;
        ++references_;
        drawable(*root, insets);
        --references_;
    }

    // Children other than <item> are skipped. Each item's offsets add to the enclosing insets, and
    // a missing offset adds 0: an item with left="4dp" inside one with left="2dp" draws at left 6.
    void items(const Element& e, LayerInsets insets)
    {
        for (const Element& item : e.children) {
            if (item.name != QLatin1String("item"))
                continue;
            const LayerInsets inner = {insets.left + Offset(item, u"left"), insets.top + Offset(item, u"top"),
                                       insets.right + Offset(item, u"right"), insets.bottom + Offset(item, u"bottom")};
            itemContent(item, inner);
        }
    }

    // The first item whose states all hold; an item naming none always does.
    void selectorItem(const Element& e, LayerInsets insets)
    {
        for (const Element& item : e.children) {
            if (item.name != QLatin1String("item"))
                continue;
            if (item.has(u"state_pressed") && (item.attribute(u"state_pressed") == QLatin1String("true")) != pressed_)
                continue;
            itemContent(item, insets);
            return;
        }
    }

    // Adds exactly one layer for each <shape>, even one with no children, placed at the insets of
    // the items that enclose it.
    void shapeLayer(const Element& e, LayerInsets insets)
    {
        ShapeLayer layer;
        layer.insets = insets;
        // Children apply in order: a later <solid> replaces the fill, a later
        // <gradient> too but for a solid colour's alpha, which GradientDrawable
        // keeps on the paint that carries the gradient; a later <corners> all
        // four radii.
        for (const Element& child : e.children) {
            if (child.name == QLatin1String("solid")) {
                layer.solid = colour(child.attribute(u"color"));
                layer.gradient.reset();
            } else if (child.name == QLatin1String("gradient")) {
                layer.gradient = gradient(child);
            } else if (child.name == QLatin1String("stroke")) {
                ShapeStroke stroke;
                stroke.colour = colour(child.attribute(u"color"));
                // A negative or missing width becomes 0, and a stroke with width 0 removes any
                // stroke that an earlier <stroke> had set.
                stroke.width = std::max(Size(child, u"width", 0), 0);
                stroke.dash = std::max(Size(child, u"dashWidth", 0), 0);
                stroke.gap = std::max(Size(child, u"dashGap", 0), 0);
                if (stroke.width > 0)
                    layer.stroke = stroke;
                else
                    layer.stroke.reset();
            } else if (child.name == QLatin1String("corners")) {
                // radius is the fallback for each corner: radius="8dp" with topLeftRadius="2dp"
                // gives {2, 8, 8, 8}. Negative values become 0.
                const int radius = std::max(Size(child, u"radius", 0), 0);
                const auto corner = [&](QStringView name) { return std::max(Size(child, name, radius), 0); };
                layer.radii = {corner(u"topLeftRadius"), corner(u"topRightRadius"), corner(u"bottomRightRadius"),
                               corner(u"bottomLeftRadius")};
            }
        }
        shape_.layers.push_back(layer);
    }

    // Any type other than radial or sweep, a missing one included, is linear.
    GradientFill gradient(const Element& e) const
    {
        GradientFill fill;
        const QStringView type = e.attribute(u"type");
        fill.kind = type == QLatin1String("radial")  ? GradientKind::Radial
                    : type == QLatin1String("sweep") ? GradientKind::Sweep
                                                     : GradientKind::Linear;
        // Android takes the angle modulo 360 and falls back to top-left to
        // bottom-right for one that is not a multiple of 45.
        const int angle = e.attribute(u"angle").toInt();
        // The double modulo keeps negative angles in range: -90 gives ((-90 % 360) + 360) % 360 =
        // 270. 100 gives 100, which is not a multiple of 45 and so becomes 315. toInt gives 0 for
        // text that is not an integer, such as "45.0", so that angle becomes 0.
        fill.angle = ((angle % 360) + 360) % 360;
        if (fill.angle % 45 != 0)
            fill.angle = 315;
        fill.radius = std::max(Size(e, u"gradientRadius", 0), 0);
        fill.start = colour(e.attribute(u"startColor"));
        // centre is set only when the attribute is present, so without it the fill's default
        // centre stays.
        if (e.has(u"centerColor"))
            fill.centre = colour(e.attribute(u"centerColor"));
        fill.end = colour(e.attribute(u"endColor"));
        return fill;
    }

    bool pressed_;
    const DrawableSources& sources_;
    GradientShape shape_;
    int references_ = 0;
};

} // namespace

// The canvas sets only the shape's width and height. A document that does not parse still returns
// that canvas-sized shape, with no layers.
GradientShape DrawableShape(const QString& document, QSize canvas, bool pressed, const DrawableSources& sources)
{
    Reader reader(canvas, pressed, sources);
    if (const std::optional<Element> root = ParseElements(document))
        reader.drawable(*root, {});
    return reader.take();
}
