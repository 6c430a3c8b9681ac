/*
 * Tests the drawable reader. ReadDrawableXml turns XML text into a DrawableFile holding the text,
 * a root Drawable tree and notes on anything it could not read as Android would; ReadDrawableFile
 * reads a path, choosing by extension. Fixtures are bodies behind a shared XML declaration, read
 * under the name "fixture.xml". Checks go through small helpers that find attributes by name and
 * print the notes when an assertion fails. The tests cover every element kind, selector matching,
 * positions kept for writing back, notes on unknown, bad and animated input, and image files.
 */
#include "drawable/drawable_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

const char* const Head = R"(<?xml version="1.0" encoding="utf-8"?>
)";

QByteArray Xml(const char* body)
{
    return QByteArray(Head) + body;
}

DrawableFile Read(const char* body)
{
    // The name given here is what every note carries as its file.
    return ReadDrawableXml(Xml(body), QStringLiteral("fixture.xml"));
}

// One line per note, giving kind, line, subject and detail, for assertion messages.
std::string NotesText(const DrawableFile& file)
{
    std::string text;
    for (const DrawableNote& note : file.notes)
        text += std::string(NoteKindName(note.kind)) + " line " + std::to_string(note.line) + " " +
                note.subject.toStdString() + " " + note.detail.toStdString() + "\n";
    return text;
}

// An empty subject matches a note of that kind on any subject.
bool HasNote(const DrawableFile& file, DrawableNote::Kind kind, const QString& subject = {})
{
    for (const DrawableNote& note : file.notes)
        if (note.kind == kind && (subject.isEmpty() || note.subject == subject))
            return true;
    return false;
}

// Android attributes are found by their local name, without "android:". A missing one throws, so
// the case stops with the attribute's name, since GoogleTest reports an uncaught exception as a
// failure.
const AttributeValue& Value(const AttributeSet& set, const char* name)
{
    const AttributeValue* value = set.find(QString::fromUtf8(name));
    if (!value)
        throw std::runtime_error(std::string("no attribute ") + name);
    return *value;
}

// One table row per element kind: a fixture and what must come of it. Every
// fixture here is one Android inflates without complaint, so the reader must
// read it without a note.
struct ElementCase {
    const char* name;
    const char* xml;
    std::function<void(const Drawable&)> check;
};

const char* const Android = R"(xmlns:android="http://schemas.android.com/apk/res/android")";

// Each fixture must yield a root and no notes before its own check runs.
TEST(DrawableReader, EachElementAndAttributeKindIsReadAsWritten)
{
    const std::vector<ElementCase> cases = {
        {"ring", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android" android:shape="ring"
    android:innerRadiusRatio="2.5" android:thickness="4dp" android:useLevel="false">
    <solid android:color="#80FF0000"/>
</shape>)",
         [](const Drawable& d) {
             // A ring shape: the shape enum keeps its name, useLevel="false" reads as number 0,
             // and the solid child is its own attribute set.
             EXPECT_EQ(d.kind, DrawableKind::Shape);
             EXPECT_EQ(Value(d.attributes, "shape").names, QStringList{QStringLiteral("ring")});
             EXPECT_DOUBLE_EQ(Value(d.attributes, "innerRadiusRatio").number, 2.5);
             EXPECT_EQ(Value(d.attributes, "thickness").unit, DimensionUnit::Dp);
             EXPECT_EQ(Value(d.attributes, "useLevel").number, 0);
             ASSERT_TRUE(d.shape.solid);
             EXPECT_EQ(Value(*d.shape.solid, "color").colour, 0x80FF0000u);
         }},
        {"ring ratios", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android" android:shape="ring"
    android:innerRadius="@dimen/inner" android:thicknessRatio="9"/>)",
         [](const Drawable& d) {
             // A reference to a dimen stays a reference; nothing is resolved here.
             EXPECT_EQ(Value(d.attributes, "innerRadius").form, AttributeValue::Form::Reference);
             EXPECT_EQ(Value(d.attributes, "innerRadius").reference.type, QStringLiteral("dimen"));
             EXPECT_EQ(Value(d.attributes, "thicknessRatio").number, 9);
         }},
        {"gradient", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android" android:shape="oval">
    <gradient android:type="radial" android:gradientRadius="50%p" android:centerX="0.3" android:centerY="70%"
        android:angle="90" android:useLevel="true" android:startColor="?attr/colorPrimary"
        android:centerColor="@color/middle" android:endColor="@android:color/white"/>
</shape>)",
         [](const Drawable& d) {
             // One attribute can take different types. "50%p" is a fraction of the parent, "0.3" a
             // float and "70%" a fraction. A colour can be a theme attribute, an app reference or
             // a framework reference, and framework() is true for the android package.
             ASSERT_TRUE(d.shape.gradient);
             const AttributeSet& g = *d.shape.gradient;
             EXPECT_EQ(Value(g, "type").names, QStringList{QStringLiteral("radial")});
             EXPECT_EQ(Value(g, "gradientRadius").type, AttributeValue::Type::Fraction);
             EXPECT_EQ(Value(g, "gradientRadius").base, FractionBase::Parent);
             EXPECT_DOUBLE_EQ(Value(g, "gradientRadius").number, 50);
             EXPECT_EQ(Value(g, "centerX").type, AttributeValue::Type::Float);
             EXPECT_EQ(Value(g, "centerY").type, AttributeValue::Type::Fraction);
             EXPECT_DOUBLE_EQ(Value(g, "angle").number, 90);
             EXPECT_EQ(Value(g, "startColor").form, AttributeValue::Form::ThemeAttribute);
             EXPECT_EQ(Value(g, "startColor").reference.name, QStringLiteral("colorPrimary"));
             EXPECT_EQ(Value(g, "centerColor").reference.name, QStringLiteral("middle"));
             EXPECT_TRUE(Value(g, "endColor").reference.framework());
         }},
        {"gradient radius in dp", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android">
    <gradient android:type="sweep" android:gradientRadius="24dp"/></shape>)",
         [](const Drawable& d) {
             // The same gradientRadius typed as a Dimension when written in dp.
             EXPECT_EQ(Value(*d.shape.gradient, "gradientRadius").type, AttributeValue::Type::Dimension);
         }},
        {"stroke corners size padding", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android">
    <stroke android:width="1dp" android:color="#33000000" android:dashWidth="4dp" android:dashGap="2.5dp"/>
    <corners android:radius="8dp" android:topLeftRadius="1dp" android:topRightRadius="2dp"
        android:bottomLeftRadius="3dp" android:bottomRightRadius="@dimen/corner"/>
    <size android:width="100000dp" android:height="100000dp"/>
    <padding android:left="1dp" android:top="2dp" android:right="3dp" android:bottom="4dp"/>
</shape>)",
         [](const Drawable& d) {
             // Each shape child is an optional set, present only when its element is written, so
             // the unwritten gradient tests false. The 100000dp size is kept as written.
             ASSERT_TRUE(d.shape.stroke && d.shape.corners && d.shape.size && d.shape.padding);
             EXPECT_DOUBLE_EQ(Value(*d.shape.stroke, "dashGap").number, 2.5);
             EXPECT_EQ(Value(*d.shape.stroke, "color").colour, 0x33000000u);
             EXPECT_DOUBLE_EQ(Value(*d.shape.corners, "topRightRadius").number, 2);
             EXPECT_EQ(Value(*d.shape.corners, "bottomRightRadius").reference.name, QStringLiteral("corner"));
             EXPECT_DOUBLE_EQ(Value(*d.shape.size, "width").number, 100000);
             EXPECT_DOUBLE_EQ(Value(*d.shape.padding, "bottom").number, 4);
             EXPECT_FALSE(d.shape.gradient);
         }},
        {"line", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android" android:shape="line">
    <stroke android:width="2dp" android:color="?android:attr/colorControlNormal"/></shape>)",
         [](const Drawable& d) {
             EXPECT_EQ(Value(d.attributes, "shape").names, QStringList{QStringLiteral("line")});
             EXPECT_TRUE(Value(*d.shape.stroke, "color").reference.framework());
         }},
        {"selector", R"(<selector xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:app="http://schemas.android.com/apk/res-auto">
    <item android:state_pressed="true" android:state_enabled="true" android:drawable="@drawable/pressed"/>
    <item android:state_checked="false" android:drawable="@color/unchecked"/>
    <item app:state_error="true" android:drawable="#FF0000"/>
    <item android:state_selected="true" android:state_focused="false" android:state_activated="true"
        android:state_hovered="true" android:state_window_focused="false">
        <shape><solid android:color="#fff"/></shape>
    </item>
    <item android:drawable="@drawable/normal"/>
</selector>)",
         [](const Drawable& d) {
             // Items keep their order. Android states lose their prefix, while the app's state
             // keeps "app:". A literal colour as the item's drawable reads as 0xFFFF0000, with
             // alpha added. A child element gives an inlined drawable, and the last item has no
             // states.
             EXPECT_EQ(d.kind, DrawableKind::Selector);
             ASSERT_EQ(d.items.size(), 5u);
             EXPECT_EQ(d.items[0].states,
                       (StateSpec{{QStringLiteral("state_pressed"), true}, {QStringLiteral("state_enabled"), true}}));
             // reference() gives the drawable attribute's parsed value.
             EXPECT_EQ(d.items[0].drawable.reference()->reference.name, QStringLiteral("pressed"));
             EXPECT_EQ(d.items[1].states, (StateSpec{{QStringLiteral("state_checked"), false}}));
             EXPECT_EQ(d.items[2].states, (StateSpec{{QStringLiteral("app:state_error"), true}}));
             EXPECT_EQ(d.items[2].drawable.reference()->colour, 0xFFFF0000u);
             EXPECT_EQ(d.items[3].states.size(), 5u);
             ASSERT_TRUE(d.items[3].drawable.inlined);
             EXPECT_EQ(d.items[3].drawable.inlined->kind, DrawableKind::Shape);
             EXPECT_TRUE(d.items[4].states.empty());
         }},
        {"ripple", R"(<ripple xmlns:android="http://schemas.android.com/apk/res/android"
    android:color="?attr/colorControlHighlight" android:radius="20dp">
    <item android:id="@android:id/mask"><shape android:shape="oval"><solid android:color="#fff"/></shape></item>
</ripple>)",
         [](const Drawable& d) {
             // An item whose id is @android:id/mask is the ripple's mask.
             EXPECT_EQ(d.kind, DrawableKind::Ripple);
             EXPECT_EQ(Value(d.attributes, "color").reference.name, QStringLiteral("colorControlHighlight"));
             EXPECT_DOUBLE_EQ(Value(d.attributes, "radius").number, 20);
             ASSERT_EQ(d.items.size(), 1u);
             EXPECT_TRUE(d.items[0].isRippleMask());
         }},
        {"ripple without layers", R"(<ripple xmlns:android="http://schemas.android.com/apk/res/android"
    android:color="#20000000"/>)",
         [](const Drawable& d) {
             // A ripple may have no layers at all; its colour alone is read.
             EXPECT_TRUE(d.items.empty());
             EXPECT_EQ(Value(d.attributes, "color").colour, 0x20000000u);
         }},
        {"layer list", R"(<layer-list xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:id="@+id/background" android:drawable="@drawable/base"/>
    <item android:top="1dp" android:bottom="2dp" android:left="3dp" android:right="4dp" android:start="5dp"
        android:end="6dp" android:width="24dp" android:height="@dimen/h" android:gravity="center|top">
        <clip android:clipOrientation="horizontal" android:gravity="left">
            <shape><solid android:color="#0f0"/></shape>
        </clip>
    </item>
</layer-list>)",
         [](const Drawable& d) {
             // An item's @+id is kept as an id reference, and that id alone does not make a mask.
             // Every edge and size attribute is a Dimension, gravity flags keep their written
             // order, and a clip's child sits in its own child slot.
             EXPECT_EQ(d.kind, DrawableKind::LayerList);
             ASSERT_EQ(d.items.size(), 2u);
             EXPECT_FALSE(d.items[0].isRippleMask());
             EXPECT_EQ(Value(d.items[0].attributes, "id").reference.name, QStringLiteral("background"));
             const AttributeSet& a = d.items[1].attributes;
             for (const char* edge : {"top", "bottom", "left", "right", "start", "end", "width"})
                 EXPECT_EQ(Value(a, edge).type, AttributeValue::Type::Dimension) << edge;
             EXPECT_EQ(Value(a, "gravity").names, (QStringList{QStringLiteral("center"), QStringLiteral("top")}));
             ASSERT_TRUE(d.items[1].drawable.inlined);
             const Drawable& clip = *d.items[1].drawable.inlined;
             EXPECT_EQ(clip.kind, DrawableKind::Clip);
             ASSERT_TRUE(clip.child.inlined);
             EXPECT_EQ(clip.child.inlined->kind, DrawableKind::Shape);
         }},
        {"inset", R"(<inset xmlns:android="http://schemas.android.com/apk/res/android" android:drawable="@drawable/x"
    android:insetLeft="4dp" android:insetTop="10%" android:inset="1dp"/>)",
         [](const Drawable& d) {
             // The inset's child comes from its drawable attribute, and an inset can be a
             // fraction.
             EXPECT_EQ(d.kind, DrawableKind::Inset);
             EXPECT_EQ(d.child.reference()->reference.name, QStringLiteral("x"));
             EXPECT_EQ(Value(d.attributes, "insetTop").type, AttributeValue::Type::Fraction);
         }},
        {"scale", R"(<scale xmlns:android="http://schemas.android.com/apk/res/android" android:drawable="@drawable/x"
    android:scaleWidth="50%" android:scaleHeight="25%" android:scaleGravity="center" android:level="5000"/>)",
         [](const Drawable& d) {
             // A scale can take percentages and a level.
             EXPECT_EQ(d.kind, DrawableKind::Scale);
             EXPECT_DOUBLE_EQ(Value(d.attributes, "scaleHeight").number, 25);
             EXPECT_DOUBLE_EQ(Value(d.attributes, "level").number, 5000);
         }},
        {"rotate", R"(<rotate xmlns:android="http://schemas.android.com/apk/res/android" android:fromDegrees="45"
    android:toDegrees="45" android:pivotX="50%" android:pivotY="0.5">
    <shape><solid android:color="#000"/></shape></rotate>)",
         [](const Drawable& d) {
             // "50%" and "0.5" for the pivots give a Fraction and a Float; the child shape is
             // inlined.
             EXPECT_EQ(d.kind, DrawableKind::Rotate);
             EXPECT_EQ(Value(d.attributes, "pivotX").type, AttributeValue::Type::Fraction);
             EXPECT_EQ(Value(d.attributes, "pivotY").type, AttributeValue::Type::Float);
             ASSERT_TRUE(d.child.inlined);
         }},
        {"level list", R"(<level-list xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:maxLevel="0" android:drawable="@drawable/off"/>
    <item android:minLevel="1" android:maxLevel="10000" android:drawable="@drawable/on"/></level-list>)",
         [](const Drawable& d) {
             // Level bounds are read as numbers up to 10000.
             EXPECT_EQ(d.kind, DrawableKind::LevelList);
             ASSERT_EQ(d.items.size(), 2u);
             EXPECT_DOUBLE_EQ(Value(d.items[1].attributes, "maxLevel").number, 10000);
         }},
        {"color", R"(<color xmlns:android="http://schemas.android.com/apk/res/android" android:color="#7f00ff00"/>)",
         [](const Drawable& d) {
             // Eight digits are read as ARGB: 0x7F00FF00.
             EXPECT_EQ(d.kind, DrawableKind::Colour);
             EXPECT_EQ(Value(d.attributes, "color").colour, 0x7F00FF00u);
         }},
        {"bitmap", R"(<bitmap xmlns:android="http://schemas.android.com/apk/res/android" android:src="@drawable/tile"
    android:tileMode="repeat" android:gravity="center" android:antialias="true"/>)",
         [](const Drawable& d) {
             // A bitmap reads its source as a reference and its tile mode as an enum name.
             EXPECT_EQ(d.kind, DrawableKind::Bitmap);
             EXPECT_EQ(Value(d.attributes, "src").reference.name, QStringLiteral("tile"));
             EXPECT_EQ(Value(d.attributes, "tileMode").names, QStringList{QStringLiteral("repeat")});
         }},
        {"nine patch", R"(<nine-patch xmlns:android="http://schemas.android.com/apk/res/android"
    android:src="@drawable/frame" android:tint="#80000000"/>)",
         [](const Drawable& d) { EXPECT_EQ(d.kind, DrawableKind::NinePatch); }},
        {"vector", R"(<vector xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:aapt="http://schemas.android.com/aapt"
    android:width="24dp" android:height="24dp" android:viewportWidth="24.0" android:viewportHeight="24.0"
    android:tint="?attr/colorControlNormal" android:alpha="0.8" android:autoMirrored="true">
    <group android:name="g" android:rotation="45" android:pivotX="12" android:pivotY="12" android:scaleX="0.5"
        android:scaleY="2" android:translateX="1" android:translateY="-1">
        <clip-path android:pathData="M0,0h24v24h-24z"/>
        <path android:pathData="M12,2L2,22h20z" android:fillColor="#FF000000" android:fillAlpha="0.5"
            android:strokeColor="@color/edge" android:strokeAlpha=".3" android:strokeWidth="2"
            android:strokeLineCap="round" android:strokeLineJoin="bevel" android:strokeMiterLimit="8"
            android:fillType="evenOdd" android:trimPathStart="0.1" android:trimPathEnd="0.9"
            android:trimPathOffset="0.2"/>
        <group><path android:pathData="M1 1h2"/></group>
    </group>
    <path android:pathData="M0 0L24 24">
        <aapt:attr name="android:fillColor">
            <gradient android:type="linear" android:startX="0" android:startY="0" android:endX="24" android:endY="24"
                android:tileMode="clamp">
                <item android:offset="0" android:color="#FFFF0000"/>
                <item android:offset="1" android:color="@color/end"/>
            </gradient>
        </aapt:attr>
    </path>
</vector>)",
         [](const Drawable& d) {
             // The vector's top-level nodes are the group and the gradient path. The group holds a
             // clip-path, a path and a nested group with one path. ".3" reads as 0.3. An aapt:attr
             // child becomes a gradient on its path, named without "android:", with its own
             // attributes and color items.
             EXPECT_EQ(d.kind, DrawableKind::Vector);
             EXPECT_DOUBLE_EQ(Value(d.attributes, "viewportWidth").number, 24);
             EXPECT_EQ(Value(d.attributes, "tint").form, AttributeValue::Form::ThemeAttribute);
             ASSERT_EQ(d.vector.size(), 2u);
             const VectorNode& group = d.vector[0];
             EXPECT_EQ(group.kind, VectorNode::Kind::Group);
             EXPECT_DOUBLE_EQ(Value(group.attributes, "translateY").number, -1);
             ASSERT_EQ(group.children.size(), 3u);
             EXPECT_EQ(group.children[0].kind, VectorNode::Kind::ClipPath);
             const VectorNode& path = group.children[1];
             EXPECT_EQ(path.kind, VectorNode::Kind::Path);
             EXPECT_EQ(Value(path.attributes, "strokeLineJoin").names, QStringList{QStringLiteral("bevel")});
             EXPECT_EQ(Value(path.attributes, "fillType").names, QStringList{QStringLiteral("evenOdd")});
             EXPECT_DOUBLE_EQ(Value(path.attributes, "trimPathOffset").number, 0.2);
             EXPECT_DOUBLE_EQ(Value(path.attributes, "strokeAlpha").number, 0.3);
             EXPECT_EQ(group.children[2].children.size(), 1u);
             const VectorNode& gradientPath = d.vector[1];
             ASSERT_EQ(gradientPath.gradients.size(), 1u);
             EXPECT_EQ(gradientPath.gradients[0].attribute, QStringLiteral("fillColor"));
             EXPECT_DOUBLE_EQ(Value(gradientPath.gradients[0].gradient, "endX").number, 24);
             ASSERT_EQ(gradientPath.gradients[0].items.size(), 2u);
             EXPECT_EQ(Value(gradientPath.gradients[0].items[1], "color").reference.name, QStringLiteral("end"));
         }},
        {"item drawable through aapt", R"(<layer-list xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:aapt="http://schemas.android.com/aapt">
    <item><aapt:attr name="android:drawable"><color android:color="#123"/></aapt:attr></item></layer-list>)",
         [](const Drawable& d) {
             // An aapt:attr named android:drawable inside an item gives an inlined drawable, just
             // as a child element would.
             ASSERT_EQ(d.items.size(), 1u);
             ASSERT_TRUE(d.items[0].drawable.inlined);
             EXPECT_EQ(d.items[0].drawable.inlined->kind, DrawableKind::Colour);
         }},
        {"colour state list in place", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:aapt="http://schemas.android.com/aapt">
    <solid>
        <aapt:attr name="android:color">
            <selector><item android:state_enabled="false" android:alpha="0.1" android:color="?attr/icon_red"/>
                <item android:color="#FF0000FF"/></selector>
        </aapt:attr>
    </solid>
</shape>)",
         [](const Drawable& d) {
             // An aapt:attr named android:color on solid gives an inline colour state list. Each
             // item has states, an optional alpha and a colour value that may be a theme
             // attribute.
             ASSERT_TRUE(d.shape.solid);
             const ColourStateList* list = d.shape.solid->inlineColour(u"color");
             ASSERT_TRUE(list);
             ASSERT_EQ(list->items.size(), 2u);
             EXPECT_EQ(list->items[0].states, (StateSpec{{QStringLiteral("state_enabled"), false}}));
             EXPECT_DOUBLE_EQ(list->items[0].alpha->number, 0.1);
             EXPECT_EQ(list->items[0].colour.reference.name, QStringLiteral("icon_red"));
             EXPECT_EQ(list->items[1].colour.colour, 0xFF0000FFu);
         }},
        {"design-time attributes", R"(<shape xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:tools="http://schemas.android.com/tools" tools:ignore="UnusedResource"/>)",
         [](const Drawable& d) { EXPECT_EQ(d.kind, DrawableKind::Shape); }},
    };
    // SCOPED_TRACE names the failing row, and NotesText shows whatever notes spoiled it.
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawableFile file = Read(c.xml);
        ASSERT_TRUE(file.root) << NotesText(file);
        EXPECT_TRUE(file.notes.empty()) << NotesText(file);
        c.check(*file.root);
    }
}

// The items of a selector, read and matched, pick what StateListDrawable picks.
TEST(DrawableReader, SelectorItemsPickAsStateListDrawable)
{
    // The first item whose every state matches wins, so order decides. With no states, the
    // unchecked item b wins over c even when pressed, since unchecked already matches. Checked and
    // pressed gives a. Checked alone matches none of the first three and falls to d. An item
    // without states matches anything, so the focused item after it is never reached.
    const DrawableFile file = Read(R"(<selector xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:state_checked="true" android:state_pressed="true" android:drawable="@color/a"/>
    <item android:state_checked="false" android:drawable="@color/b"/>
    <item android:state_pressed="true" android:drawable="@color/c"/>
    <item android:drawable="@color/d"/>
    <item android:state_focused="true" android:drawable="@color/never"/>
</selector>)");
    ASSERT_TRUE(file.root);
    std::vector<StateSpec> specs;
    for (const DrawableItem& item : file.root->items)
        specs.push_back(item.states);
    // Names are given without "state_"; a negative index means no item matched and gives an empty
    // name.
    const auto pick = [&](QStringList states) {
        const int index = FirstMatchingSpec(specs, StateSetFromNames(states));
        return index < 0 ? QString() : file.root->items[size_t(index)].drawable.reference()->reference.name;
    };
    EXPECT_EQ(pick({}), QStringLiteral("b"));
    EXPECT_EQ(pick({QStringLiteral("pressed")}), QStringLiteral("b"));
    EXPECT_EQ(pick({QStringLiteral("checked"), QStringLiteral("pressed")}), QStringLiteral("a"));
    EXPECT_EQ(pick({QStringLiteral("checked")}), QStringLiteral("d"));
    EXPECT_EQ(pick({QStringLiteral("checked"), QStringLiteral("focused")}), QStringLiteral("d"));
}

TEST(DrawableReader, EachValueKeepsWhereItWasWrittenSoItCanBeWrittenBack)
{
    const QByteArray xml = Xml(R"(<shape xmlns:android="http://schemas.android.com/apk/res/android"
    android:shape='oval'>
    <solid
        android:color="&#35;FF00ff00" />
    <stroke android:width = "2dp"   android:color="@color/edge"/>
</shape>)");
    const DrawableFile file = ReadDrawableXml(xml, QStringLiteral("fixture.xml"));
    ASSERT_TRUE(file.root);
    const AttributeValue& shape = Value(file.root->attributes, "shape");
    EXPECT_EQ(shape.line, 3);
    EXPECT_EQ(file.text.mid(shape.offset, shape.length), QStringLiteral("oval"));
    const AttributeValue& colour = Value(*file.root->shape.solid, "color");
    EXPECT_EQ(colour.line, 5);
    EXPECT_EQ(colour.raw, QStringLiteral("#FF00ff00"));
    EXPECT_EQ(file.text.mid(colour.offset, colour.length), QStringLiteral("&#35;FF00ff00"));
    EXPECT_EQ(colour.colour, 0xFF00FF00u);
    const AttributeValue& width = Value(*file.root->shape.stroke, "width");
    EXPECT_EQ(width.line, 6);
    EXPECT_EQ(file.text.mid(width.offset, width.length), QStringLiteral("2dp"));
    const AttributeValue& edge = Value(*file.root->shape.stroke, "color");
    EXPECT_EQ(file.text.mid(edge.offset, edge.length), QStringLiteral("@color/edge"));
    EXPECT_EQ(file.root->shape.stroke->line, 6);
}

// An unknown attribute, in the android or app namespace, is noted with its full prefixed name but
// kept. So is an unknown element. An item inside a shape's gradient is noted as ignored, and an
// unreadable width as a bad value. Glow sits on the fifth line of the text and the stroke on the
// seventh.
TEST(DrawableReader, UnknownThingsAreKeptAndNotedWithTheirLine)
{
    const DrawableFile file = Read(R"(<shape xmlns:android="http://schemas.android.com/apk/res/android"
    xmlns:app="http://schemas.android.com/apk/res-auto" android:shape="rectangle" android:shadow="2dp">
    <solid android:color="#fff" app:tint="#000"/>
    <glow android:radius="3dp"/>
    <gradient android:startColor="#000" android:endColor="#fff"><item android:color="#f00"/></gradient>
    <stroke android:width="wide" android:color="#000"/>
</shape>)");
    ASSERT_TRUE(file.root) << NotesText(file);
    EXPECT_TRUE(HasNote(file, DrawableNote::Kind::UnknownAttribute, QStringLiteral("android:shadow")));
    EXPECT_TRUE(HasNote(file, DrawableNote::Kind::UnknownAttribute, QStringLiteral("app:tint")));
    EXPECT_TRUE(HasNote(file, DrawableNote::Kind::UnknownElement, QStringLiteral("glow")));
    EXPECT_TRUE(HasNote(file, DrawableNote::Kind::Ignored, QStringLiteral("item")));
    EXPECT_TRUE(HasNote(file, DrawableNote::Kind::BadValue, QStringLiteral("android:width")));
    for (const DrawableNote& note : file.notes) {
        EXPECT_EQ(note.file, QStringLiteral("fixture.xml"));
        if (note.subject == QStringLiteral("glow")) {
            EXPECT_EQ(note.line, 5);
        }
        if (note.subject == QStringLiteral("android:width")) {
            EXPECT_EQ(note.line, 7);
        }
    }
    // Kept as written all the same.
    EXPECT_EQ(file.root->attributes.find(u"shadow")->raw, QStringLiteral("2dp"));
    EXPECT_EQ(Value(*file.root->shape.stroke, "width").raw, QStringLiteral("wide"));
    EXPECT_FALSE(Value(*file.root->shape.stroke, "width").valid);
}

// An animated selector is read as a plain selector at rest, keeping its two items and noting the
// transition as unsupported. An animation list gets an Unsupported root, but its items are still
// read.
TEST(DrawableReader, AnimatedDrawablesAreRecordedAsUnsupported)
{
    const DrawableFile animated = Read(R"(<animated-selector xmlns:android="http://schemas.android.com/apk/res/android">
    <item android:id="@+id/on" android:state_checked="true" android:drawable="@drawable/on"/>
    <item android:id="@+id/off" android:drawable="@drawable/off"/>
    <transition android:fromId="@id/off" android:toId="@id/on" android:drawable="@drawable/anim"/>
</animated-selector>)");
    ASSERT_TRUE(animated.root);
    EXPECT_EQ(animated.root->kind, DrawableKind::Selector); // shown at rest
    EXPECT_EQ(animated.root->items.size(), 2u);
    EXPECT_TRUE(HasNote(animated, DrawableNote::Kind::Unsupported, QStringLiteral("transition")));

    const DrawableFile frames = Read(R"(<animation-list xmlns:android="http://schemas.android.com/apk/res/android"
    android:oneshot="false">
    <item android:drawable="@drawable/f1" android:duration="100"/></animation-list>)");
    ASSERT_TRUE(frames.root);
    EXPECT_EQ(frames.root->kind, DrawableKind::Unsupported);
    EXPECT_EQ(frames.root->items.size(), 1u);
    EXPECT_TRUE(HasNote(frames, DrawableNote::Kind::Unsupported, QStringLiteral("animation-list")));
}

// "L 1" lacks its second coordinate. The single note gives the pathData attribute's line, the
// fifth, not the path element's line.
TEST(DrawableReader, BadPathDataIsNotedWithItsLine)
{
    const DrawableFile file = Read(R"(<vector xmlns:android="http://schemas.android.com/apk/res/android"
    android:width="24dp" android:height="24dp" android:viewportWidth="24" android:viewportHeight="24">
    <path android:fillColor="#000"
        android:pathData="M0 0 L 1"/>
</vector>)");
    ASSERT_TRUE(file.root);
    ASSERT_EQ(file.notes.size(), 1u) << NotesText(file);
    EXPECT_EQ(file.notes[0].kind, DrawableNote::Kind::BadPathData);
    EXPECT_EQ(file.notes[0].line, 5);
}

TEST(DrawableReader, ImageFilesAreRecordedByNameWithoutDecoding)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"photo.png", "frame.9.png", "pic.webp", "shot.jpg", "shot2.jpeg"}) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not really an image");
        f.close();
        const DrawableFile file = ReadDrawableFile(path);
        ASSERT_TRUE(file.root) << name;
        EXPECT_EQ(file.root->kind, DrawableKind::Image);
        EXPECT_EQ(file.root->imagePath, path);
        EXPECT_TRUE(file.notes.empty());
    }
    const DrawableFile missing = ReadDrawableFile(dir.filePath(QStringLiteral("gone.png")));
    EXPECT_FALSE(missing.root);
    EXPECT_TRUE(HasNote(missing, DrawableNote::Kind::Unreadable));

    const QString xmlPath = dir.filePath(QStringLiteral("bg.xml"));
    QFile xml(xmlPath);
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(Xml(R"(<color xmlns:android="http://schemas.android.com/apk/res/android" android:color="#fff"/>)"));
    xml.close();
    const DrawableFile read = ReadDrawableFile(xmlPath);
    ASSERT_TRUE(read.root);
    EXPECT_EQ(read.root->kind, DrawableKind::Colour);
    EXPECT_EQ(read.path, xmlPath);
}

} // namespace
