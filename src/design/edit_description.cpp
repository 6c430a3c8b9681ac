/*
 * Builds the text that undo and redo show for an edit by comparing two designs of one kind. Each
 * kind has a static table of Field entries, each pairing an untranslated caption with a function
 * that renders one choice as text. DescribeEdit renders every field of both designs, keeps those
 * whose text differs, and DescribeNames then adds changes to colour names and night values. All of
 * these are joined with a translated separator. Values are compared as rendered text, so two
 * values that render alike count as unchanged.
 */
#include "design/edit_description.h"

#include "design/colour_names.h"
#include "design/design_lists.h"
#include "xmlgen/colour_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

// The tables hold captions marked with QT_TRANSLATE_NOOP in the same "DesignEdit" context. They
// are extracted for translation but translated only here, each time a description is built.
QString Tr(const char* text)
{
    return QCoreApplication::translate("DesignEdit", text);
}

// One choice of a design: its name and its value as text.
template <typename Design> struct Field {
    const char* name;
    std::function<QString(const Design&)> value;
};

QString OnOff(bool on)
{
    return on ? QCoreApplication::translate("DesignEdit", "开") : QCoreApplication::translate("DesignEdit", "关");
}

// An index outside the list shows as the number itself: index 7 of a four-item list gives "7", and
// -1 gives "-1".
QString Item(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items[index] : QString::number(index);
}

// Corners in the order top-left, top-right, bottom-right, bottom-left, for example "8/8/0/0".
QString Radii(const CornerRadii& r)
{
    return QStringLiteral("%1/%2/%3/%4").arg(r.topLeft).arg(r.topRight).arg(r.bottomRight).arg(r.bottomLeft);
}

// A dash width of 0 reads as a solid line, and the gap is then not shown.
QString Border(const BorderStyle& style)
{
    if (style.dashWidthDp == 0)
        return QCoreApplication::translate("DesignEdit", "%1dp 实线").arg(style.widthDp);
    return QCoreApplication::translate("DesignEdit", "%1dp 虚线 %2/%3").arg(style.widthDp).arg(style.dashWidthDp).arg(style.dashGapDp);
}

// A value outside the three enumerators renders as empty text.
QString GradientTypeName(GradientType type)
{
    switch (type) {
    case GradientType::Linear:
        return QCoreApplication::translate("DesignEdit", "线性");
    case GradientType::Radial:
        return QCoreApplication::translate("DesignEdit", "放射");
    case GradientType::Sweep:
        return QCoreApplication::translate("DesignEdit", "扫描");
    }
    return {};
}

// The choices of a shape with corners and a direction, in both designs that have them.
template <typename Design> std::vector<Field<Design>> ShapeFields()
{
    return {
        {QT_TRANSLATE_NOOP("DesignEdit", "半径"), [](const Design& d) { return QString::number(d.radiusDp); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "圆角"),
         [](const Design& d) { return Item(CornerSetItems(), CornerSetIndex(d.corners)); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "各角半径"), [](const Design& d) { return Radii(d.customRadii); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "方向"),
         [](const Design& d) { return Item(DirectionItems(), DirectionIndex(d.direction)); }},
    };
}

// The border switch and its style, shared by the background and click tables.
template <typename Design> std::vector<Field<Design>> BorderFields()
{
    return {
        {QT_TRANSLATE_NOOP("DesignEdit", "边框"), [](const Design& d) { return OnOff(d.border); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "边框样式"), [](const Design& d) { return Border(d.borderStyle); }},
    };
}

// Concatenates the groups in the order given, which is the order in which changes appear in a
// description.
template <typename Design> std::vector<Field<Design>> Joined(std::initializer_list<std::vector<Field<Design>>> parts)
{
    std::vector<Field<Design>> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The pointer argument only selects the overload; DescribeEdit passes a null pointer of the design
// type and it is never dereferenced. The table is built once, on the first call.
const std::vector<Field<BackgroundDesign>>& FieldsOf(const BackgroundDesign*)
{
    using D = BackgroundDesign;
    static const std::vector<Field<D>> fields = Joined<D>({
        ShapeFields<D>(),
        {
            {QT_TRANSLATE_NOOP("DesignEdit", "渐变类型"), [](const D& d) { return GradientTypeName(d.gradientType); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "渐变半径"), [](const D& d) { return QString::number(d.gradientRadiusDp); }},
        },
        BorderFields<D>(),
        {
            {QT_TRANSLATE_NOOP("DesignEdit", "阴影"), [](const D& d) { return OnOff(d.shadow); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "中色"), [](const D& d) { return OnOff(d.centre); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "渐变颜色一"), [](const D& d) { return ColourToText(d.startColour); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "渐变颜色二"), [](const D& d) { return ColourToText(d.centreColour); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "渐变颜色三"), [](const D& d) { return ColourToText(d.endColour); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "边框颜色"), [](const D& d) { return ColourToText(d.borderColour); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "阴影颜色"), [](const D& d) { return ColourToText(d.shadowColour); }},
        },
    });
    return fields;
}

// No gradient type, radius or shadow entries; the normal state's colours come first, then the
// pressed state's.
const std::vector<Field<ClickDesign>>& FieldsOf(const ClickDesign*)
{
    using D = ClickDesign;
    static const std::vector<Field<D>> fields = Joined<D>({
        ShapeFields<D>(),
        BorderFields<D>(),
        {
            {QT_TRANSLATE_NOOP("DesignEdit", "通常-渐变颜色一"), [](const D& d) { return ColourToText(d.normal.start); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "通常-渐变颜色二"), [](const D& d) { return ColourToText(d.normal.centre); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "通常-渐变颜色三"), [](const D& d) { return ColourToText(d.normal.end); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "通常边框颜色"), [](const D& d) { return ColourToText(d.normal.border); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "点击-渐变颜色一"), [](const D& d) { return ColourToText(d.pressed.start); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "点击-渐变颜色二"), [](const D& d) { return ColourToText(d.pressed.centre); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "点击-渐变颜色三"), [](const D& d) { return ColourToText(d.pressed.end); }},
            {QT_TRANSLATE_NOOP("DesignEdit", "按下边框颜色"), [](const D& d) { return ColourToText(d.pressed.border); }},
        },
    });
    return fields;
}

// A ripple has a radius and two colours only, with no corner, direction or border fields.
const std::vector<Field<RippleDesign>>& FieldsOf(const RippleDesign*)
{
    static const std::vector<Field<RippleDesign>> fields = {
        {QT_TRANSLATE_NOOP("DesignEdit", "半径"), [](const auto& d) { return QString::number(d.radiusDp); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "水波背景色"), [](const auto& d) { return ColourToText(d.backgroundColour); }},
        {QT_TRANSLATE_NOOP("DesignEdit", "点击动态水波色"), [](const auto& d) { return ColourToText(d.rippleColour); }},
    };
    return fields;
}

// Colour names and night values, which every kind keeps alike.
void DescribeNames(const AnyDesign& before, const AnyDesign& after, QStringList& changes)
{
    const DesignKind kind = KindOf(after);
    const auto shown = [](const QString& name) { return name.isEmpty() ? QCoreApplication::translate("DesignEdit", "无") : name; };
    for (int slot = 0; slot < static_cast<int>(ColourSlotsOf(kind).size()); ++slot) {
        const QString from = SlotName(before, slot);
        const QString to = SlotName(after, slot);
        if (from != to)
            changes << QCoreApplication::translate("DesignEdit", "%1 颜色名 %2 → %3").arg(SlotCaption(kind, slot), shown(from), shown(to));
    }
    const std::vector<ColourResource> old = ColourResourcesOf(before);
    const auto night = [](const ColourResource& r) { return r.night ? ColourToText(*r.night) : QCoreApplication::translate("DesignEdit", "同日间"); };
    for (const ColourResource& resource : ColourResourcesOf(after))
        for (const ColourResource& was : old)
            if (was.name == resource.name && was.night != resource.night)
                changes << QCoreApplication::translate("DesignEdit", "%1 夜间 %2 → %3").arg(resource.name, night(was), night(resource));
}

} // namespace

// Designs of different variant alternatives give an empty description. Otherwise std::get on after
// cannot fail, because both hold the same alternative. When nothing differs the list is empty, and
// joining it gives the empty text that marks an edit which changed nothing.
QString DescribeEdit(const AnyDesign& before, const AnyDesign& after)
{
    if (before.index() != after.index())
        return {};
    return std::visit(
        [&before, &after](const auto& old) {
            using Design = std::decay_t<decltype(old)>;
            const Design& now = std::get<Design>(after);
            QStringList changes;
            for (const Field<Design>& field : FieldsOf(static_cast<const Design*>(nullptr))) {
                const QString from = field.value(old);
                const QString to = field.value(now);
                if (from != to)
                    changes << QCoreApplication::translate("DesignEdit", "%1 %2 → %3").arg(Tr(field.name), from, to);
            }
            DescribeNames(before, after, changes);
            return changes.join(QCoreApplication::translate("DesignEdit", "，"));
        },
        before);
}
