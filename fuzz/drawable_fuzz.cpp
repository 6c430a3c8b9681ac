// Arbitrary bytes as a drawable file read into the drawable layer's tree.
// Besides crashes, hangs and runaway memory, it checks that a refused file
// says why, that every value's place lies inside the text and holds what the
// value was written as (entities aside), and that every path's data parses
// without a crash.
#include "drawable/drawable_reader.h"
#include "drawable/path_parser.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckValue(const QString& text, const AttributeValue& value)
{
    Check(value.offset >= 0 && value.offset + value.length <= text.size());
    if (!text.mid(value.offset, value.length).contains(QLatin1Char('&')))
        Check(text.mid(value.offset, value.length) == value.raw || value.raw.contains(QLatin1Char(' ')));
}

void CheckSet(const QString& text, const AttributeSet& set)
{
    for (const Attribute& attribute : set.attributes)
        CheckValue(text, attribute.value);
}

void CheckVector(const QString& text, const std::vector<VectorNode>& nodes)
{
    for (const VectorNode& node : nodes) {
        CheckSet(text, node.attributes);
        if (const AttributeValue* data = node.attributes.find(u"pathData"))
            (void)ParsePathData(data->raw);
        CheckVector(text, node.children);
    }
}

void CheckDrawable(const QString& text, const Drawable& d)
{
    CheckSet(text, d.attributes);
    for (const auto* part :
         {&d.shape.gradient, &d.shape.solid, &d.shape.stroke, &d.shape.corners, &d.shape.size, &d.shape.padding})
        if (*part)
            CheckSet(text, **part);
    for (const DrawableItem& item : d.items) {
        CheckSet(text, item.attributes);
        if (item.drawable.inlined)
            CheckDrawable(text, *item.drawable.inlined);
    }
    if (d.child.inlined)
        CheckDrawable(text, *d.child.inlined);
    CheckVector(text, d.vector);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DrawableFile file = ReadDrawableXml(bytes, QStringLiteral("fuzz.xml"));
    if (!file.root) {
        Check(!file.notes.empty());
        return 0;
    }
    CheckDrawable(file.text, *file.root);
    (void)ParsePathData(QString::fromUtf8(bytes));
    return 0;
}
