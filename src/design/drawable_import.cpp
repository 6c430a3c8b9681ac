/*
 * Reads an Android drawable XML file back into a background, click or ripple design, and lists
 * each adaptation it makes as a change tied to a line. ParseBytes checks the size, declarations,
 * attribute count and UTF-8. ParseTree then builds a Node tree that carries line numbers and
 * leaves out tools: attributes. ImportDrawable dispatches on the root element to ReadShape,
 * ReadLayerList, ReadSelector or ReadRipple. Looking something up marks it used, so ReportUnused
 * can later report everything left unread. A refusal discards the design. Otherwise the corners of
 * a background or click are matched to the choice that regenerates the file exactly, and the
 * changes are sorted by file and line.
 */
#include "design/drawable_import.h"

#include "design/colour_names.h"
#include "design/drawable_document.h"
#include "xmlgen/colour_text.h"
#include "xmlgen/placeholders.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Attributes are matched by namespace URI rather than by prefix, so a file that binds another
// prefix to this URI is still read.
const QString AndroidNamespace = QStringLiteral("http://schemas.android.com/apk/res/android");
const QString ToolsNamespace = QStringLiteral("http://schemas.android.com/tools");

// Deeper than any drawable needs; keeps the tree and its walks small.
constexpr int MaxDepth = 32;
// ParseBytes compares this with the number of '=' bytes in the whole file, not per element.
constexpr qsizetype MaxAttributes = 10000;

// used is set whenever a reader consults the attribute; any attribute still unused at the end is
// reported as ignored.
struct Attribute {
    QString name;  // the local name for android:, else the qualified name
    QString shown; // as written
    QString value;
    int line = 0;
    bool android = false;
    bool used = false;
};

// Children are held by value, and the tree is walked through pointers into these vectors, so the
// vectors are not grown once reading has begun.
struct Node {
    QString name;
    int line = 0;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    bool used = false;
};

// Line numbers of character offsets in the decoded text.
class Lines {
public:
    // starts[k] is the offset where line k+1 begins, so the first line starts at offset 0.
    explicit Lines(const QString& text)
    {
        starts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i] == QLatin1Char('\n'))
                starts.push_back(i + 1);
    }
    int lineOf(qsizetype offset) const
    {
        return int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
    }

private:
    std::vector<qsizetype> starts;
};

struct Parsed {
    Node root;
    // Empty on success; ParseBytes refuses the file whenever it is set.
    QString error;
};

// Where an attribute's name is written inside a start tag ending at `to`,
// searching from `from`; the reader gives the attributes in the order they are
// written, so each search starts where the last one ended and a tag is read once.
qsizetype AttributeAt(const QString& text, qsizetype from, qsizetype to, const QString& qualified)
{
    // A match counts only when whitespace comes before it and '=' follows it after optional
    // spaces. So a search for "color" passes over the tail of "android:color", which has ':'
    // before it. It returns -1 when nothing matches before `to`, and the caller then uses the
    // tag's own line.
    qsizetype at = from;
    while ((at = text.indexOf(qualified, at)) >= 0 && at < to) {
        const bool startsName = at > 0 && text[at - 1].isSpace();
        qsizetype after = at + qualified.size();
        while (after < to && text[after].isSpace())
            ++after;
        if (startsName && after < to && text[after] == QLatin1Char('='))
            return at;
        at += qualified.size();
    }
    return -1;
}

// The next start tag at or after from, in text the reader has found well
// formed: comments, processing instructions, CDATA and end tags are passed over.
qsizetype NextStartTag(const QString& text, qsizetype from)
{
    const auto skipTo = [&](qsizetype at, const char* end) {
        const qsizetype found = text.indexOf(QLatin1String(end), at);
        // Returns the offset just past the terminator, or the end of the text when there is none.
        return found < 0 ? text.size() : found + qsizetype(qstrlen(end));
    };
    qsizetype at = from;
    while ((at = text.indexOf(QLatin1Char('<'), at)) >= 0) {
        const QStringView rest = QStringView(text).mid(at);
        if (rest.startsWith(QLatin1String("<!--")))
            at = skipTo(at + 4, "-->");
        else if (rest.startsWith(QLatin1String("<![CDATA[")))
            at = skipTo(at + 9, "]]>");
        else if (rest.startsWith(QLatin1String("<?")))
            at = skipTo(at + 2, "?>");
        else if (rest.startsWith(QLatin1String("</")) || rest.startsWith(QLatin1String("<!")))
            at += 2;
        else
            return at;
    }
    // With no start tag left, the end of the text is returned, and TagEnd also returns the end for
    // it.
    return text.size();
}

// The end of the tag starting at start: its '>' outside quoted values.
qsizetype TagEnd(const QString& text, qsizetype start)
{
    QChar quote;
    // A quoted value may hold '>', as in x="a>b"; only a '>' outside quotes ends the tag. The
    // result is one past that '>'.
    for (qsizetype at = start; at < text.size(); ++at) {
        const QChar c = text[at];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return at + 1;
        }
    }
    return text.size();
}

Parsed ParseTree(const QString& text)
{
    Parsed parsed;
    const Lines lines(text);
    // The reader is given the decoded text, so its tokens and the offsets found by NextStartTag
    // refer to the same characters and walk the start tags in the same order.
    QXmlStreamReader reader(text);
    std::vector<Node*> open;
    // The reader tells lines only where a token ends, so the start tags are
    // found in the text alongside it.
    qsizetype scanned = 0;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Any DTD or entity reference the reader reports refuses the whole file, whatever the
        // earlier byte search let through.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
            parsed.error = QCoreApplication::translate("DrawableImport", "文件含有 DOCTYPE 或实体声明");
            return parsed;
        }
        if (token == QXmlStreamReader::StartElement) {
            // open holds the elements still open, so its size is the depth the new element would
            // be nested under; with 32 already open, a 33rd level is refused.
            if (int(open.size()) >= MaxDepth) {
                parsed.error = QCoreApplication::translate("DrawableImport", "元素嵌套超过 %1 层").arg(MaxDepth);
                return parsed;
            }
            // scanned moves past each start tag as it is found, so the next search begins after
            // it, where the element's children and siblings follow.
            const qsizetype start = NextStartTag(text, scanned);
            const qsizetype end = TagEnd(text, start);
            scanned = end;
            Node node;
            node.name = reader.name().toString();
            node.line = lines.lineOf(start);
            qsizetype searched = start;
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                // tools: attributes are dropped here entirely, so they are neither read nor
                // reported as ignored.
                if (a.namespaceUri() == ToolsNamespace)
                    continue;
                Attribute attribute;
                attribute.android = a.namespaceUri() == AndroidNamespace;
                // android: attributes keep only their local name (such as "color"); others keep
                // their prefix. FindAttribute also requires the android flag, so it never matches
                // the others.
                attribute.name = attribute.android ? a.name().toString() : a.qualifiedName().toString();
                attribute.shown = a.qualifiedName().toString();
                attribute.value = a.value().toString();
                const qsizetype at = AttributeAt(text, searched, end, attribute.shown);
                attribute.line = lines.lineOf(at < 0 ? start : at);
                // The next attribute is searched for after this one, since the reader lists
                // attributes in the order they are written.
                if (at >= 0)
                    searched = at + attribute.shown.size();
                node.attributes.push_back(attribute);
            }
            if (open.empty()) {
                parsed.root = std::move(node);
                open.push_back(&parsed.root);
                haveRoot = true;
            } else {
                // Adding to the parent's children may move its earlier children, but those are
                // already closed and not in open. Only the parent, which lives in an unchanged
                // vector, and the new child are pointed to.
                open.back()->children.push_back(std::move(node));
                open.push_back(&open.back()->children.back());
            }
        } else if (token == QXmlStreamReader::EndElement && !open.empty()) {
            open.pop_back();
        }
    }
    // A reader error refuses the file with the reader's line and message; a file with no element
    // at all is refused separately.
    if (reader.hasError())
        parsed.error = QCoreApplication::translate("DrawableImport", "不是有效的 XML（第 %1 行：%2）")
                           .arg(reader.lineNumber())
                           .arg(reader.errorString());
    else if (!haveRoot)
        parsed.error = QCoreApplication::translate("DrawableImport", "文件里没有 XML 元素");
    return parsed;
}

// What reading a file gathers: the changes, and a refusal that stops it.
struct Reading {
    // Each change records whether it was made while the companion shape was being read; ReadRipple
    // switches the companion flag on and off around that reading.
    std::vector<DrawableChange> changes;
    QString refusal;
    bool companion = false;
    // The resolver is not owned. When it is null or empty, every @color name is reported as
    // unreadable.
    const ColourResolver* colours = nullptr;

    void change(int line, const QString& what) { changes.push_back({line, companion, what}); }
    void refuse(int line, const QString& why)
    {
        // Only the first refusal is kept. A line of 0 leaves the message without a line prefix, as
        // for refusals about the companion file.
        if (refusal.isEmpty())
            refusal = line > 0 ? QCoreApplication::translate("DrawableImport", "第 %1 行：%2").arg(line).arg(why) : why;
    }
};

Attribute* FindAttribute(Node& node, const QString& name)
{
    // Only android: attributes match, and the first match is returned. Finding one marks it used
    // even when the caller then rejects its value, so it is not also reported as ignored.
    for (Attribute& a : node.attributes)
        if (a.android && a.name == name) {
            a.used = true;
            return &a;
        }
    return nullptr;
}

std::vector<Node*> Children(Node& node, const QString& name)
{
    std::vector<Node*> found;
    // Children are matched by element name in document order, and they are not marked used here.
    for (Node& child : node.children)
        if (child.name == name)
            found.push_back(&child);
    return found;
}

// A colour attribute as read: its value, and the colour resource it names.
struct AttributeColour {
    std::optional<ColourValue> value; // none for a name with no value: its slot keeps its default
    ColourName resource;              // no name for a colour written out

    // Equality compares both the value and the resource, night value included.
    bool operator==(const AttributeColour&) const = default;
};

ColourValue ValueOr(const std::optional<AttributeColour>& colour, ColourValue fallback)
{
    // The fallback is used when the attribute was absent and also when it names a colour whose
    // value could not be found.
    return colour && colour->value ? *colour->value : fallback;
}

ColourName ResourceOf(const std::optional<AttributeColour>& colour)
{
    return colour ? colour->resource : ColourName();
}

// The values files a missing name might be in, with why each was not read:
// the first few, and how many there are.
QString SkippedFilesText(const std::vector<SkippedValuesFile>& skipped)
{
    // With five skipped files, the first three are listed with their reasons, followed by a total
    // of 5.
    constexpr std::size_t shown = 3;
    QStringList files;
    for (std::size_t i = 0; i < skipped.size() && i < shown; ++i)
        files << QCoreApplication::translate("DrawableImport", "%1（%2）")
                     .arg(QDir::toNativeSeparators(skipped[i].file), skipped[i].reason);
    QString text = files.join(QCoreApplication::translate("DrawableImport", "；"));
    if (skipped.size() > shown)
        text += QCoreApplication::translate("DrawableImport", "……共 %1 个").arg(skipped.size());
    return text;
}

// Why a colour resource has no value, as the changes say it.
QString LookupFailureText(const ColourLookupFailure& failure)
{
    switch (failure.kind) {
    case ColourLookupFailure::Kind::Missing:
        // chain.last() is the name that ended the lookup without a value.
        if (!failure.skipped.empty())
            return QCoreApplication::translate("DrawableImport", "读到的 colors 文件里没有 \"%1\"；没有读的文件：%2")
                .arg(failure.chain.last(), SkippedFilesText(failure.skipped));
        return QCoreApplication::translate("DrawableImport", "工程的 colors 文件里没有 \"%1\"")
            .arg(failure.chain.last());
    case ColourLookupFailure::Kind::Loop:
        // A long loop is named by where it starts and how long it is.
        if (failure.length > failure.chain.size())
            return QCoreApplication::translate("DrawableImport", "引用绕成了圈：%1 → … → %2，共 %3 个引用")
                .arg(failure.chain.first(failure.chain.size() - 1).join(QStringLiteral(" → ")), failure.chain.last())
                .arg(failure.length - 1);
        return QCoreApplication::translate("DrawableImport", "引用绕成了圈：%1")
            .arg(failure.chain.join(QStringLiteral(" → ")));
    case ColourLookupFailure::Kind::Unreadable:
        return QCoreApplication::translate("DrawableImport", "\"%1\" 的值 \"%2\" 不是颜色")
            .arg(failure.chain.last(), failure.value);
    }
    // Reached only for a kind outside the three handled above.
    return {};
}

// A colour as Android writes it, with its alpha, or a reference to one of the
// app's colour resources, which keeps its name. None, with a change, for what
// the design cannot hold: the slot then keeps its default.
std::optional<AttributeColour> ReadColour(const Attribute& a, Reading& reading)
{
    // The value is trimmed before parsing, so " #FF0000 " reads like "#FF0000"; the change
    // messages still quote the value as written.
    const QString text = a.value.trimmed();
    if (const std::optional<ColourValue> value = ParseColourText(text))
        return AttributeColour{value, {}};
    // Their values depend on the theme or the device, not on the app's files.
    if (text.startsWith(QLatin1Char('?')) || text.startsWith(QStringLiteral("@android:color/"))) {
        reading.change(a.line, QCoreApplication::translate(
                                   "DrawableImport", "%1 的颜色 \"%2\" 是主题属性或系统颜色，不支持，改用默认颜色")
                                   .arg(a.shown, a.value));
        return std::nullopt;
    }
    const QString prefix = QStringLiteral("@color/");
    const QString name = text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
    if (!IsColourName(name)) {
        reading.change(a.line, QCoreApplication::translate("DrawableImport", "%1 的颜色 \"%2\" 读不出，改用默认颜色")
                                   .arg(a.shown, a.value));
        return std::nullopt;
    }
    // Without a usable resolver, a failure naming only this colour is built, so the change below
    // reports it as unread.
    const ColourLookup lookup = reading.colours && *reading.colours
                                    ? (*reading.colours)(name)
                                    : ColourLookup{std::nullopt, ColourLookupFailure{{}, false, {name}, {}, 1, {}}};
    // The name is kept even when no value is found, so the design still refers to @color/name and
    // only the value falls back.
    AttributeColour colour{std::nullopt, {name, std::nullopt}};
    if (lookup.colour) {
        colour.value = lookup.colour->day;
        colour.resource.night = lookup.colour->night;
    }
    // A failure on the day value leaves the value empty, so the slot keeps its default. A failure
    // marked night keeps the day value, and the night falls back to it.
    if (lookup.failure && !lookup.failure->night)
        reading.change(a.line,
                       QCoreApplication::translate("DrawableImport", "%1 的颜色 \"%2\" 读不出（%3），改用默认颜色")
                           .arg(a.shown, a.value, LookupFailureText(*lookup.failure)));
    else if (lookup.failure)
        reading.change(a.line, QCoreApplication::translate("DrawableImport",
                                                           "%1 的颜色 \"%2\" 的夜间值读不出（%3），夜间用白天的颜色")
                                   .arg(a.shown, a.value, LookupFailureText(*lookup.failure)));
    return colour;
}

// The design with each read colour's resource bound to its slot, with its
// night value; a slot whose colour names none stays as it is.
template <typename Design>
Design WithResources(Design design, std::initializer_list<std::pair<int, ColourName>> bindings)
{
    // The design goes through AnyDesign because WithColourBound and WithNightColour work on the
    // variant; std::get then takes back the same alternative. The slot numbers follow the order
    // each caller lists.
    AnyDesign any = std::move(design);
    for (const auto& [slot, resource] : bindings) {
        if (resource.name.isEmpty())
            continue;
        any = WithColourBound(any, slot, resource.name);
        if (resource.night)
            any = WithNightColour(any, resource.name, resource.night);
    }
    return std::get<Design>(std::move(any));
}

// A dimension in dp; px is taken as dp (one pixel per dp), with a change. One
// that cannot be read is taken as unreadable, the dp the design keeps instead,
// and the change says so.
double ReadDimension(const Attribute& a, double unreadable, Reading& reading)
{
    // Accepts a non-negative decimal with an optional unit of dp, dip, px or sp, with surrounding
    // spaces. "12.5dp" gives 12.5, while "-4dp", "1e3" and "12in" are unreadable.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(dp|dip|px|sp)?\\s*$"));
    const QRegularExpressionMatch m = form.match(a.value);
    if (!m.hasMatch()) {
        reading.change(a.line, QCoreApplication::translate("DrawableImport", "%1 的尺寸 \"%2\" 读不出，按 %3dp")
                                   .arg(a.shown, a.value)
                                   .arg(unreadable));
        return unreadable;
    }
    const QString unit = m.captured(2);
    // A bare number, px or sp is taken as dp with a change; dp and dip pass without one.
    if (unit == QStringLiteral("px") || unit == QStringLiteral("sp") || unit.isEmpty())
        reading.change(a.line,
                       QCoreApplication::translate("DrawableImport", "%1=\"%2\" 按 dp 计").arg(a.shown, a.value));
    return m.captured(1).toDouble();
}

struct Corners {
    std::array<double, 4> dp = {0, 0, 0, 0}; // top left, top right, bottom left, bottom right
    int line = 0;
    // Set when any of the four per-corner attributes is written, even if it equals android:radius.
    bool perCorner = false;
};

// What a shape is read for: the ripple's shape holds no border and no gradient
// of its own, and only a background holds the gradient's type.
enum class ShapeUse { Background, Click, Ripple };

// What one <shape> holds.
struct Shape {
    int line = 0;
    bool gradient = false;
    int gradientLine = 0;
    // None when the attribute is absent or its colour cannot be held.
    std::optional<AttributeColour> start, centre, end;
    Direction direction = Direction::LeftToRight;
    GradientType gradientType = GradientType::Linear;
    int gradientRadiusDp = DefaultGradientRadiusDp;
    std::optional<AttributeColour> solid;
    int solidLine = 0;
    // The trimmed text as written, used in messages and compared with the fixed shadow colour.
    QString solidText;
    bool stroke = false;
    int strokeLine = 0;
    std::optional<AttributeColour> strokeColour;
    BorderStyle borderStyle;
    std::optional<Corners> corners;
};

// A dimension as the whole dp the design holds, within its range; a change
// when it is not one already.
int WholeDp(const Attribute& a, double dp, int min, int max, Reading& reading)
{
    // Clamped, then rounded. For a range of 1 to 10: 2.6 gives 3 with a change, 4.0 gives 4
    // without one, and 50 gives 10 with a change.
    const double bounded = std::clamp(dp, double(min), double(max));
    const int whole = int(std::lround(bounded));
    if (whole != dp)
        reading.change(a.line, QCoreApplication::translate("DrawableImport", "%1=\"%2\" 改为 %3dp")
                                   .arg(a.shown, a.value.trimmed())
                                   .arg(whole));
    return whole;
}

Direction NearestDirection(const Attribute& a, Reading& reading)
{
    struct Choice {
        int angle;
        Direction direction;
    };
    // Android takes multiples of 45 only; ties go to the smaller angle.
    static constexpr Choice choices[] = {
        {0, Direction::LeftToRight},   {45, Direction::BottomLeftToTopRight},
        {90, Direction::BottomToTop},  {135, Direction::BottomRightToTopLeft},
        {180, Direction::RightToLeft}, {225, Direction::TopRightToBottomLeft},
        {270, Direction::TopToBottom}, {315, Direction::TopLeftToBottomRight},
    };
    bool ok = false;
    const double read = a.value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(read)) {
        reading.change(
            a.line,
            QCoreApplication::translate("DrawableImport", "%1=\"%2\" 读不出，按 0（从左到右）").arg(a.shown, a.value));
        return Direction::LeftToRight;
    }
    // Normalised into [0, 360): -45 becomes 315 and 405 becomes 45.
    const double angle = std::fmod(std::fmod(read, 360.0) + 360.0, 360.0);
    const Choice* best = &choices[0];
    double bestDistance = 1e9;
    for (const Choice& c : choices) {
        // The distance goes round the circle, so 350 is 10 from 0 but 35 from 315, and it becomes
        // LeftToRight. A strict < keeps the first choice on a tie, so 22.5 becomes 0.
        const double d = std::min(std::abs(angle - c.angle), 360.0 - std::abs(angle - c.angle));
        if (d < bestDistance) {
            bestDistance = d;
            best = &c;
        }
    }
    // There is also a change when the angle was only normalised: -90 becomes 270 exactly, yet it
    // is still reported.
    if (bestDistance != 0.0 || angle != read)
        reading.change(a.line, QCoreApplication::translate("DrawableImport", "渐变角度 %1 改为 %2")
                                   .arg(a.value.trimmed())
                                   .arg(best->angle));
    return best->direction;
}

// The outermost shadow layer's colour is fixed, so it is only compared, not read.
Shape ReadShape(Node& node, ShapeUse use, Reading& reading, bool fixedSolid = false)
{
    Shape shape;
    node.used = true;
    shape.line = node.line;
    // A shape attribute other than rectangle refuses the file; a shape with no shape attribute is
    // read as a rectangle.
    if (Attribute* type = FindAttribute(node, QStringLiteral("shape"))) {
        if (type->value.trimmed() != QStringLiteral("rectangle"))
            reading.refuse(type->line,
                           QCoreApplication::translate("DrawableImport", "形状 \"%1\" 不是矩形").arg(type->value));
    }
    // Each <gradient> resets the fields before reading, so the last one in the shape wins and
    // nothing carries over from an earlier one.
    for (Node* gradient : Children(node, QStringLiteral("gradient"))) {
        gradient->used = true;
        shape.gradient = true;
        shape.gradientLine = gradient->line;
        shape.gradientType = GradientType::Linear;
        shape.gradientRadiusDp = DefaultGradientRadiusDp;
        if (Attribute* type = FindAttribute(*gradient, QStringLiteral("type"))) {
            const QString name = type->value.trimmed();
            // Radial and sweep survive only for a background. For a click or ripple shape, they
            // become linear with a change.
            if (use == ShapeUse::Background && name == QStringLiteral("radial"))
                shape.gradientType = GradientType::Radial;
            else if (use == ShapeUse::Background && name == QStringLiteral("sweep"))
                shape.gradientType = GradientType::Sweep;
            else if (name != QStringLiteral("linear"))
                reading.change(type->line,
                               QCoreApplication::translate("DrawableImport", "%1 渐变改为线性渐变").arg(type->value));
        }
        // Android ignores the radius on the other types; it is then reported as ignored.
        if (shape.gradientType == GradientType::Radial) {
            // The default radius serves as the fallback for an unreadable value; the result is
            // then rounded and clamped to the design's radius range.
            if (Attribute* radius = FindAttribute(*gradient, QStringLiteral("gradientRadius"))) {
                shape.gradientRadiusDp = WholeDp(*radius, ReadDimension(*radius, shape.gradientRadiusDp, reading),
                                                 GradientRadiusMinDp, GradientRadiusMaxDp, reading);
            } else {
                reading.change(gradient->line, QCoreApplication::translate(
                                                   "DrawableImport", "放射渐变没有 android:gradientRadius，半径用 %1dp")
                                                   .arg(DefaultGradientRadiusDp));
            }
        }
        shape.direction = Direction::LeftToRight;
        if (Attribute* angle = FindAttribute(*gradient, QStringLiteral("angle")))
            shape.direction = NearestDirection(*angle, reading);
        shape.start = shape.centre = shape.end = std::nullopt;
        if (Attribute* a = FindAttribute(*gradient, QStringLiteral("startColor")))
            shape.start = ReadColour(*a, reading);
        if (Attribute* a = FindAttribute(*gradient, QStringLiteral("centerColor")))
            shape.centre = ReadColour(*a, reading);
        if (Attribute* a = FindAttribute(*gradient, QStringLiteral("endColor")))
            shape.end = ReadColour(*a, reading);
    }
    for (Node* solid : Children(node, QStringLiteral("solid"))) {
        solid->used = true;
        // The last <solid> wins; its line is kept even when it has no color attribute.
        shape.solidLine = solid->line;
        if (Attribute* a = FindAttribute(*solid, QStringLiteral("color"))) {
            // The fixed outer shadow layer gets a placeholder value of 0, so no lookup or change
            // is made for it; solidText keeps the written text for ReadLayerList to compare.
            shape.solid = fixedSolid ? AttributeColour{ColourValue(0), {}} : ReadColour(*a, reading);
            shape.solidText = a->value.trimmed();
        }
    }
    for (Node* stroke : Children(node, QStringLiteral("stroke"))) {
        stroke->used = true;
        shape.stroke = true;
        shape.strokeLine = stroke->line;
        if (Attribute* a = FindAttribute(*stroke, QStringLiteral("color")))
            shape.strokeColour = ReadColour(*a, reading);
        // The stroke colour is still read for a ripple, so ReadRippleShape can report the border
        // it drops.
        if (use == ShapeUse::Ripple) {
            // The ripple's shape loses its border altogether; these say what it had.
            if (Attribute* a = FindAttribute(*stroke, QStringLiteral("width"))) {
                // An unreadable width falls back to 1.0 with its own change, so only a readable
                // width other than 1 gets this further change.
                if (ReadDimension(*a, 1.0, reading) != 1.0)
                    reading.change(
                        a->line,
                        QCoreApplication::translate("DrawableImport", "边框宽度 %1 改为 1dp").arg(a->value.trimmed()));
            }
            for (const char* dash : {"dashWidth", "dashGap"}) {
                if (Attribute* a = FindAttribute(*stroke, QString::fromLatin1(dash)))
                    reading.change(
                        a->line,
                        QCoreApplication::translate("DrawableImport", "虚线边框改为实线（去掉 %1）").arg(a->shown));
            }
            continue;
        }
        // Each <stroke> starts from the default style, so only its own attributes apply. The width
        // is clamped to the border range and the dashes to between 0 and the dash maximum.
        shape.borderStyle = BorderStyle();
        const struct {
            const char* name;
            int* dp;
            int min;
            int max;
        } parts[] = {
            {"width", &shape.borderStyle.widthDp, BorderWidthMinDp, BorderWidthMaxDp},
            {"dashWidth", &shape.borderStyle.dashWidthDp, 0, DashMaxDp},
            {"dashGap", &shape.borderStyle.dashGapDp, 0, DashMaxDp},
        };
        for (const auto& part : parts)
            if (Attribute* a = FindAttribute(*stroke, QString::fromLatin1(part.name)))
                *part.dp = WholeDp(*a, ReadDimension(*a, *part.dp, reading), part.min, part.max, reading);
    }
    // Like Android, a later <corners> replaces an earlier one, and a corner
    // without its own radius takes android:radius.
    for (Node* cornersNode : Children(node, QStringLiteral("corners"))) {
        cornersNode->used = true;
        Corners corners;
        corners.line = cornersNode->line;
        // With no android:radius, unwritten corners are 0. For example, radius="8dp" with
        // topLeftRadius="2dp" gives {2, 8, 8, 8}, with perCorner set.
        double radius = 0;
        if (Attribute* a = FindAttribute(*cornersNode, QStringLiteral("radius")))
            radius = ReadDimension(*a, 0, reading);
        static const char* names[4] = {"topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"};
        for (int i = 0; i < 4; ++i) {
            corners.dp[i] = radius;
            if (Attribute* a = FindAttribute(*cornersNode, QString::fromLatin1(names[i]))) {
                corners.dp[i] = ReadDimension(*a, 0, reading);
                corners.perCorner = true;
            }
        }
        shape.corners = corners;
    }
    return shape;
}

// The nearest radius the list offers.
int NearestRadius(double dp, int line, Reading& reading)
{
    // The search starts from the first choice, and a strict < keeps the earlier choice on a tie.
    int best = RadiusChoicesDp[0];
    // Beyond the list the largest choice is nearest, however far the value is.
    const double bounded = std::min(dp, 1.0e6);
    for (int choice : RadiusChoicesDp)
        if (std::abs(choice - bounded) < std::abs(best - bounded))
            best = choice;
    // A change is made only when the value is not already one of the choices.
    if (best != dp)
        reading.change(line,
                       QCoreApplication::translate("DrawableImport", "圆角半径 %1dp 改为 %2dp").arg(dp).arg(best));
    return best;
}

struct CornerChoice {
    int radiusDp = 0;
    CornerSet set = CornerSet::All;
    CornerRadii customRadii;
};

// The nearest radius the list offers, without a change: for the list to show
// when the corners are custom.
int NearestRadiusQuietly(int dp)
{
    // The throwaway Reading swallows the change.
    Reading quiet;
    return NearestRadius(dp, 0, quiet);
}

// Corners as a background or click design takes them: the corner set that
// draws them exactly, else the custom set with each radius in whole dp.
CornerChoice ReadPerCornerChoice(const Corners& corners, Reading& reading)
{
    std::array<int, 4> whole{}; // top left, top right, bottom left, bottom right
    for (std::size_t i = 0; i < whole.size(); ++i) {
        const double dp = corners.dp[i];
        // Each corner is clamped to between 0 and the maximum and then rounded; 3.4 gives 3.
        whole[i] = int(std::lround(std::clamp(dp, 0.0, double(CornerRadiusMaxDp))));
        bool noted = false;
        // A value already seen at an earlier corner was reported there, so four corners of 2.5dp
        // give one change, not four.
        for (std::size_t j = 0; j < i; ++j)
            noted = noted || corners.dp[j] == dp;
        if (whole[i] != dp && !noted)
            reading.change(
                corners.line,
                QCoreApplication::translate("DrawableImport", "圆角半径 %1dp 改为 %2dp").arg(dp).arg(whole[i]));
    }
    // The corner sets draw a single radius on chosen corners. They fit only when every corner is 0
    // or the same largest value, and RadiusIndex accepts that value.
    const int largest = *std::max_element(whole.begin(), whole.end());
    const bool twoSizes = std::all_of(whole.begin(), whole.end(), [&](int r) { return r == 0 || r == largest; });
    if (RadiusIndex(largest) && twoSizes) {
        const bool rounded[4] = {whole[0] > 0, whole[1] > 0, whole[2] > 0, whole[3] > 0};
        // Rounded to no radius, a set of corners is a square like any other.
        if (largest == 0 || (rounded[0] && rounded[1] && rounded[2] && rounded[3]))
            return {largest, CornerSet::All, {}};
        // Looks for a set whose row rounds exactly the corners that have a radius. For example,
        // {8, 8, 0, 0} matches a row that rounds only the top left and top right.
        for (int index = 1; index < CornerSetCount; ++index) {
            const std::optional<CornerSetRow> row = CornerSetCorners(index);
            if (row && row->topLeft == rounded[0] && row->topRight == rounded[1] && row->bottomLeft == rounded[2] &&
                row->bottomRight == rounded[3])
                return {largest, *CornerSetFromIndex(index), {}};
        }
    }
    // Custom otherwise. whole is ordered top left, top right, bottom left, bottom right, while
    // customRadii takes bottom right before bottom left, as DrawnRadii reads them. radiusDp keeps
    // the nearest list radius for the list to show.
    return {NearestRadiusQuietly(largest), CornerSet::Custom, {whole[0], whole[1], whole[3], whole[2]}};
}

// A ripple's corners, which have one radius from the list.
CornerChoice ReadCornerChoice(const std::optional<Corners>& corners, bool perCornerAllowed, Reading& reading)
{
    CornerChoice choice;
    // Absent corners give the default choice.
    if (!corners)
        return choice;
    if (perCornerAllowed)
        return ReadPerCornerChoice(*corners, reading);
    // A ripple takes one radius: the largest of the four, rounded to the list.
    const auto& dp = corners->dp;
    const double largest = *std::max_element(dp.begin(), dp.end());
    const bool allEqual = std::all_of(dp.begin(), dp.end(), [&](double r) { return r == dp[0]; });
    if (!allEqual) {
        bool distinct = false;
        for (double r : dp)
            distinct = distinct || (r != 0 && r != largest);
        // There is a change only when some corner has a radius that is neither 0 nor the largest.
        // {4, 8, 8, 8} gets this change and also the one below, while {0, 8, 8, 8} gets only the
        // one below.
        if (distinct)
            reading.change(corners->line,
                           QCoreApplication::translate("DrawableImport", "四个角的半径不同，都改为 %1dp").arg(largest));
    }
    choice.radiusDp = NearestRadius(largest, corners->line, reading);
    // Rounded to no radius, a set of corners is a square like any other.
    if (allEqual || choice.radiusDp == 0)
        return choice;
    reading.change(corners->line, QCoreApplication::translate("DrawableImport", "只有部分角是圆角，改为四个角都圆"));
    return choice;
}

struct Gradient {
    ColourValue start, centre, end;
    // Whether a centre colour was written. When no gradient is read it stays as the defaults give
    // it: false for a background and true for a click.
    bool hasCentre = false;
    ColourName startResource, centreResource, endResource;
};

// The gradient colours of a shape, falling back on its solid colour.
Gradient ReadGradient(const Shape& shape, const Gradient& defaults, Reading& reading)
{
    // Every colour starts from the caller's defaults, so any that cannot be read keeps its
    // default.
    Gradient g = defaults;
    if (shape.gradient) {
        g.start = ValueOr(shape.start, defaults.start);
        g.startResource = ResourceOf(shape.start);
        g.end = ValueOr(shape.end, defaults.end);
        g.endResource = ResourceOf(shape.end);
        g.hasCentre = shape.centre.has_value();
        // The shadowed layouts keep the centre colour in the solid.
        const std::optional<AttributeColour>& centre = shape.centre ? shape.centre : shape.solid;
        if (centre) {
            g.centre = ValueOr(centre, defaults.centre);
            g.centreResource = ResourceOf(centre);
        }
        // A solid is kept when the centre holds it, its name as well as its
        // value; the export writes it opaque, unnamed, under a translucent
        // centre colour, which then loses nothing either.
        const bool opaqueCentre = shape.solid && shape.centre && shape.solid->resource.name.isEmpty() &&
                                  shape.solid->value && shape.centre->value &&
                                  *shape.solid->value == OpaqueColour(*shape.centre->value);
        // There is a change when both a solid and a centre exist and differ, except in the layout
        // the export writes: an unnamed solid equal to OpaqueColour of the centre.
        if (shape.solid && shape.centre && *shape.solid != *shape.centre && !opaqueCentre)
            reading.change(
                shape.solidLine,
                QCoreApplication::translate("DrawableImport", "渐变盖住了纯色 %1，纯色不保留").arg(shape.solidText));
    } else if (shape.solid) {
        // A solid alone becomes a gradient of three equal colours, all bound to the solid's
        // resource.
        reading.change(
            shape.solidLine,
            QCoreApplication::translate("DrawableImport", "纯色 %1 改为首尾同色的渐变").arg(shape.solidText));
        g.start = ValueOr(shape.solid, defaults.start);
        g.centre = ValueOr(shape.solid, defaults.centre);
        g.end = ValueOr(shape.solid, defaults.end);
        g.startResource = g.centreResource = g.endResource = ResourceOf(shape.solid);
    } else {
        reading.change(shape.line,
                       QCoreApplication::translate("DrawableImport", "形状没有渐变也没有纯色，颜色用默认值"));
    }
    return g;
}

// A part that is passed over as a whole, with one change saying so.
void MarkRead(Node& node)
{
    // Marks a whole subtree used so that ReportUnused says nothing about it; the caller makes the
    // one change itself.
    node.used = true;
    for (Attribute& a : node.attributes)
        a.used = true;
    for (Node& child : node.children)
        MarkRead(child);
}

void ReportUnused(const Node& node, Reading& reading)
{
    // An unused node is reported once and its subtree is skipped. Within a used node, each unused
    // attribute is reported before the children are visited.
    if (!node.used) {
        reading.change(node.line, QCoreApplication::translate("DrawableImport", "忽略了 <%1>").arg(node.name));
        return;
    }
    for (const Attribute& a : node.attributes)
        if (!a.used)
            reading.change(a.line,
                           QCoreApplication::translate("DrawableImport", "忽略了 %1=\"%2\"").arg(a.shown, a.value));
    for (const Node& child : node.children)
        ReportUnused(child, reading);
}

// A layer-list or selector item's shape; refuses an item that holds another drawable.
Node* ItemShape(Node& item, Reading& reading)
{
    item.used = true;
    // Only the first <shape> is returned. Further shapes are never marked used, so they are
    // reported as ignored at the end.
    std::vector<Node*> shapes = Children(item, QStringLiteral("shape"));
    if (shapes.empty()) {
        if (Attribute* drawable = FindAttribute(item, QStringLiteral("drawable")))
            reading.refuse(item.line,
                           QCoreApplication::translate("DrawableImport", "这一项引用了另一个 drawable（%1），不是形状")
                               .arg(drawable->value));
        else if (!item.children.empty())
            reading.refuse(item.children.front().line,
                           QCoreApplication::translate("DrawableImport", "这一项是 <%1>，不是形状")
                               .arg(item.children.front().name));
        else
            reading.refuse(item.line, QCoreApplication::translate("DrawableImport", "这一项没有形状"));
        // The item's refusal ends the import, so the caller returns an empty design.
        return nullptr;
    }
    return shapes.front();
}

// Marks an item's insets used where they are what the layout puts there.
void ExpectInsets(Node& item, std::array<int, 4> leftTopRightBottom)
{
    // An inset counts as used only when it is written in whole dp or dip and equals the expected
    // value. "3px" or "4dp" where 3 is expected stays unused and is reported as ignored, and an
    // expected 0 still needs the attribute to read 0dp.
    static const char* names[4] = {"left", "top", "right", "bottom"};
    for (int i = 0; i < 4; ++i)
        for (Attribute& a : item.attributes)
            if (a.android && a.name == QLatin1String(names[i])) {
                static const QRegularExpression form(QStringLiteral("^\\s*(\\d+)\\s*(dp|dip)\\s*$"));
                const QRegularExpressionMatch m = form.match(a.value);
                a.used = m.hasMatch() && m.captured(1).toInt() == leftTopRightBottom[i];
            }
}

BackgroundDesign BackgroundFrom(const Shape& main, const Shape* strokeShape,
                                const std::optional<AttributeColour>& shadow, Reading& reading)
{
    // The design's default colours seed the gradient defaults, with no centre.
    BackgroundDesign d;
    const Gradient g = ReadGradient(main, {d.startColour, d.centreColour, d.endColour, false, {}, {}, {}}, reading);
    d.startColour = g.start;
    d.centreColour = g.centre;
    d.endColour = g.end;
    d.centre = g.hasCentre;
    d.direction = main.direction;
    d.gradientType = main.gradientType;
    d.gradientRadiusDp = main.gradientRadiusDp;
    // A background may hold per-corner radii, so the custom set is allowed.
    const CornerChoice corners = ReadCornerChoice(main.corners, true, reading);
    d.radiusDp = corners.radiusDp;
    d.corners = corners.set;
    d.customRadii = corners.customRadii;
    ColourName borderResource, shadowResource;
    // In a layer list, the border can come from a layer other than the one that gives the colours.
    if (strokeShape) {
        d.border = true;
        d.borderColour = ValueOr(strokeShape->strokeColour, d.borderColour);
        borderResource = ResourceOf(strokeShape->strokeColour);
        d.borderStyle = strokeShape->borderStyle;
    }
    if (shadow) {
        // A shadow is kept only when RoundedAlike holds for the chosen corners; otherwise it is
        // dropped with a change at the corners' line.
        if (RoundedAlike(d.corners, d.customRadii)) {
            d.shadow = true;
            d.shadowColour = ValueOr(shadow, d.shadowColour);
            shadowResource = ResourceOf(shadow);
        } else {
            reading.change(
                main.corners->line,
                d.corners == CornerSet::Custom
                    ? QCoreApplication::translate("DrawableImport", "阴影只在四个角半径相同时才有，去掉了阴影")
                    : QCoreApplication::translate("DrawableImport", "阴影只在四个角都圆时才有，去掉了阴影"));
        }
    }
    // The slots are start, centre, end, border and shadow, as 0 to 4.
    return WithResources(
        d, {{0, g.startResource}, {1, g.centreResource}, {2, g.endResource}, {3, borderResource}, {4, shadowResource}});
}

BackgroundDesign ReadLayerList(Node& root, Reading& reading)
{
    std::vector<Node*> items = Children(root, QStringLiteral("item"));
    std::vector<Node*> shapeNodes;
    // The first item that is not a shape refuses the whole file.
    for (Node* item : items) {
        Node* shape = ItemShape(*item, reading);
        if (!shape)
            return {};
        shapeNodes.push_back(shape);
    }
    if (shapeNodes.empty()) {
        reading.refuse(root.line, QCoreApplication::translate("DrawableImport", "图层列表里没有形状"));
        return {};
    }
    const auto solidOnly = [](Node& shape) {
        return !Children(shape, QStringLiteral("solid")).empty() && Children(shape, QStringLiteral("gradient")).empty();
    };
    // The shadow layout needs exactly three items, the first two solid with no gradient. The first
    // layer's colour is then not read, since that layer is fixed.
    const bool shadowLayers = shapeNodes.size() == 3 && solidOnly(*shapeNodes[0]) && solidOnly(*shapeNodes[1]);
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < shapeNodes.size(); ++i)
        shapes.push_back(ReadShape(*shapeNodes[i], ShapeUse::Background, reading, shadowLayers && i == 0));

    // Shadowed: an offset dark layer, the shadow colour, then the design.
    const bool shadowed = shadowLayers && shapes[0].solid && shapes[1].solid && (shapes[2].gradient || shapes[2].solid);
    if (shadowed) {
        // These are the offsets the shadow layout writes. Insets that match are marked used, and
        // any others are reported as ignored.
        ExpectInsets(*items[0], {3, 3, 0, 0});
        ExpectInsets(*items[1], {2, 2, 1, 1});
        ExpectInsets(*items[2], {0, 0, 3, 3});
        // The text is upper-cased before the compare, so lower-case hex also matches.
        if (shapes[0].solidText.toUpper() != QStringLiteral("#55000000"))
            reading.change(shapes[0].solidLine,
                           QCoreApplication::translate("DrawableImport", "最外层阴影色 %1 改为固定的 #55000000")
                               .arg(shapes[0].solidText));
        // The middle layer's solid is the shadow colour, and the last layer gives both the design
        // and its border.
        return BackgroundFrom(shapes[2], shapes[2].stroke ? &shapes[2] : nullptr, shapes[1].solid, reading);
    }
    // main is the first layer with a gradient, else the first with a solid, else the first layer.
    // For the layers [stroke only, solid, gradient], main is 2.
    std::size_t main = shapes.size();
    for (std::size_t i = 0; i < shapes.size() && main == shapes.size(); ++i)
        if (shapes[i].gradient)
            main = i;
    for (std::size_t i = 0; i < shapes.size() && main == shapes.size(); ++i)
        if (shapes[i].solid)
            main = i;
    if (main == shapes.size())
        main = 0;
    const Shape* strokeShape = nullptr;
    // Every layer is expected to have zero insets. The first layer with a stroke gives the border,
    // and every other layer apart from main gets an ignored-layer change.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        ExpectInsets(*items[i], {0, 0, 0, 0});
        if (shapes[i].stroke && !strokeShape)
            strokeShape = &shapes[i];
        else if (i != main)
            reading.change(items[i]->line, QCoreApplication::translate("DrawableImport", "忽略了这一层"));
    }
    return BackgroundFrom(shapes[main], strokeShape, std::nullopt, reading);
}

// Selector items as a click design reads them.
bool IsPressedItem(Node& item)
{
    // Only state_pressed="true" (after trimming) counts. The attribute is not marked used here.
    for (Attribute& a : item.attributes)
        if (a.android && a.name == QStringLiteral("state_pressed") && a.value.trimmed() == QStringLiteral("true"))
            return true;
    return false;
}

bool IsNormalItem(Node& item)
{
    // An item is normal when it has no android state_ attribute except state_pressed="false". An
    // item with no attributes is normal; one with state_enabled="false" is neither pressed nor
    // normal.
    for (Attribute& a : item.attributes)
        if (a.android && a.name.startsWith(QStringLiteral("state_")) &&
            !(a.name == QStringLiteral("state_pressed") && a.value.trimmed() == QStringLiteral("false")))
            return false;
    return true;
}

// A click state's colours and the resources they name.
struct ReadState {
    ClickState colours;
    ColourName start, centre, end, border;
};

ReadState ClickStateFrom(const Shape& shape, const ClickState& defaults, Reading& reading)
{
    // A click state's default has a centre, so a state with no centre written still keeps one.
    const Gradient g = ReadGradient(shape, {defaults.start, defaults.centre, defaults.end, true, {}, {}, {}}, reading);
    ReadState state{{g.start, g.centre, g.end, ValueOr(shape.strokeColour, defaults.border)},
                    g.startResource,
                    g.centreResource,
                    g.endResource,
                    ResourceOf(shape.strokeColour)};
    // A gradient with neither a centre nor a solid gets a centre averaged byte by byte, using
    // integer division: the bytes 0x00 and 0xFF average to 0x7F.
    if (shape.gradient && !shape.centre && !shape.solid) {
        // Alpha too: the transparency byte averages like the others.
        const auto mid = [&](int shift) {
            const auto component = [shift](ColourValue c) { return (static_cast<std::uint32_t>(c) >> shift) & 0xFFu; };
            return ((component(g.start) + component(g.end)) / 2) << shift;
        };
        state.colours.centre = static_cast<ColourValue>(mid(0) | mid(8) | mid(16) | mid(24));
        // The averaged centre names no resource.
        state.centre = ColourName();
        reading.change(shape.gradientLine,
                       QCoreApplication::translate("DrawableImport", "渐变加上了中间色（起止色的平均）"));
    }
    return state;
}

// The click design with each state's colours and their resources.
ClickDesign WithStates(ClickDesign d, const ReadState& normal, const ReadState& pressed)
{
    d.normal = normal.colours;
    d.pressed = pressed.colours;
    // The slots run from the normal start to the normal end, then the pressed ones, then the
    // normal border and the pressed border.
    return WithResources(d, {{0, normal.start},
                             {1, normal.centre},
                             {2, normal.end},
                             {3, pressed.start},
                             {4, pressed.centre},
                             {5, pressed.end},
                             {6, normal.border},
                             {7, pressed.border}});
}

AnyDesign ReadSelector(Node& root, Reading& reading, DesignKind& kind)
{
    std::vector<Node*> items = Children(root, QStringLiteral("item"));
    Node* pressed = nullptr;
    Node* normal = nullptr;
    // The first pressed item and the first normal item are taken. FindAttribute marks their
    // state_pressed used so it is not reported; a normal item may have none.
    for (Node* item : items) {
        if (!pressed && IsPressedItem(*item)) {
            pressed = item;
            FindAttribute(*item, QStringLiteral("state_pressed"));
        } else if (!normal && IsNormalItem(*item)) {
            normal = item;
            FindAttribute(*item, QStringLiteral("state_pressed"));
        }
        // Any other item stays unread and is reported as ignored.
    }
    // With no pressed item, the selector is read as a background from the normal item's shape.
    if (!pressed) {
        kind = DesignKind::Background;
        if (!normal) {
            reading.refuse(root.line, QCoreApplication::translate("DrawableImport", "选择器里没有常态或按下的一项"));
            return BackgroundDesign{};
        }
        Node* shapeNode = ItemShape(*normal, reading);
        if (!shapeNode)
            return BackgroundDesign{};
        const Shape shape = ReadShape(*shapeNode, ShapeUse::Background, reading);
        return BackgroundFrom(shape, shape.stroke ? &shape : nullptr, std::nullopt, reading);
    }
    kind = DesignKind::Click;
    // Both items are checked before either is read. A refusal from either means ImportDrawable
    // discards the design returned here.
    Node* pressedShapeNode = ItemShape(*pressed, reading);
    Node* normalShapeNode = normal ? ItemShape(*normal, reading) : nullptr;
    if (!pressedShapeNode || (normal && !normalShapeNode))
        return ClickDesign{};
    // The pressed state sets the direction, corners and border style, and the normal state is
    // compared against it.
    const Shape pressedShape = ReadShape(*pressedShapeNode, ShapeUse::Click, reading);
    ClickDesign d;
    const ReadState pressedState = ClickStateFrom(pressedShape, d.pressed, reading);
    d.direction = pressedShape.direction;
    const CornerChoice corners = ReadCornerChoice(pressedShape.corners, true, reading);
    d.radiusDp = corners.radiusDp;
    d.corners = corners.set;
    d.customRadii = corners.customRadii;
    d.border = pressedShape.stroke;
    d.borderStyle = pressedShape.borderStyle;
    if (normalShapeNode) {
        const Shape normalShape = ReadShape(*normalShapeNode, ShapeUse::Click, reading);
        const ReadState normalState = ClickStateFrom(normalShape, d.normal, reading);
        // Only a gradient has a direction: a solid state leaves it to the other.
        if (!pressedShape.gradient && normalShape.gradient)
            d.direction = normalShape.direction;
        else if (pressedShape.gradient && normalShape.gradient && normalShape.direction != pressedShape.direction)
            reading.change(normalShape.gradientLine,
                           QCoreApplication::translate("DrawableImport", "常态的渐变方向改为和按下时一样"));
        // The normal corners are read into a throwaway Reading, so their rounding makes no changes
        // of its own; only one change is made when they differ from the pressed corners.
        Reading quiet;
        const CornerChoice normalCorners = ReadCornerChoice(normalShape.corners, true, quiet);
        if (normalCorners.radiusDp != corners.radiusDp || normalCorners.set != corners.set ||
            normalCorners.customRadii != corners.customRadii)
            reading.change(normalShape.corners ? normalShape.corners->line : normalShape.line,
                           QCoreApplication::translate("DrawableImport", "常态的圆角改为和按下时一样"));
        // Both states share one border style: the pressed one's, or the only one there is.
        if (!pressedShape.stroke)
            d.borderStyle = normalShape.borderStyle;
        else if (normalShape.stroke && normalShape.borderStyle != pressedShape.borderStyle)
            reading.change(normalShape.strokeLine,
                           QCoreApplication::translate("DrawableImport", "常态的边框样式改为和按下时一样"));
        // When only one state has a border, both get one; the change points at the state that
        // lacked it.
        if (normalShape.stroke != pressedShape.stroke) {
            d.border = true;
            reading.change(normalShape.stroke ? pressedShape.line : normalShape.line,
                           QCoreApplication::translate("DrawableImport", "只有一个状态有边框，两个状态都加上边框"));
        }
        return WithStates(d, normalState, pressedState);
    }
    // With no normal item, both states take the pressed colours and resources.
    reading.change(root.line, QCoreApplication::translate("DrawableImport", "没有常态的一项，常态用按下时的颜色"));
    return WithStates(d, pressedState, pressedState);
}

struct RippleContent {
    std::optional<AttributeColour> colour;
    std::optional<Corners> corners;
};

RippleContent ReadRippleShape(Node& shapeNode, Reading& reading)
{
    // A solid wins over a gradient; with only a gradient, its start colour is used. A gradient
    // without startColor leaves no colour.
    const Shape shape = ReadShape(shapeNode, ShapeUse::Ripple, reading);
    RippleContent content;
    content.corners = shape.corners;
    if (shape.solid) {
        content.colour = shape.solid;
        if (shape.gradient)
            reading.change(shape.gradientLine, QCoreApplication::translate("DrawableImport", "水波下的渐变改为纯色"));
    } else if (shape.gradient && shape.start) {
        content.colour = shape.start;
        reading.change(shape.gradientLine, QCoreApplication::translate("DrawableImport", "水波下的渐变改为它的起始色"));
    }
    if (shape.stroke)
        reading.change(shape.strokeLine, QCoreApplication::translate("DrawableImport", "水波下的形状去掉了边框"));
    return content;
}

std::optional<Parsed> ParseBytes(const QByteArray& bytes, QString& refusal)
{
    // The cheap byte checks come before decoding and parsing.
    if (bytes.size() > ImportSizeLimit) {
        refusal = QCoreApplication::translate("DrawableImport", "文件超过 1 MiB，不是 drawable");
        return std::nullopt;
    }
    // This is a plain byte search for these spellings, before any decoding.
    if (bytes.contains("<!DOCTYPE") || bytes.contains("<!doctype") || bytes.contains("<!ENTITY")) {
        refusal = QCoreApplication::translate("DrawableImport", "文件含有 DOCTYPE 或实体声明");
        return std::nullopt;
    }
    // The reader checks each attribute against the others of its element, so
    // tens of thousands on one element would take minutes; no drawable needs them.
    if (bytes.count('=') > MaxAttributes) {
        refusal =
            QCoreApplication::translate("DrawableImport", "文件里的属性超过 %1 个，不是 drawable").arg(MaxAttributes);
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Invalid UTF-8 refuses the file rather than having characters replaced.
    if (decoder.hasError()) {
        refusal = QCoreApplication::translate("DrawableImport", "文件不是 UTF-8 文本");
        return std::nullopt;
    }
    // The reader is given text, so an encoding declaration cannot make it reread the bytes.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Parsed parsed = ParseTree(text);
    if (!parsed.error.isEmpty()) {
        refusal = parsed.error;
        return std::nullopt;
    }
    return parsed;
}

QString DrawableName(const QString& reference)
{
    // "@drawable/btn2" gives "btn2", and any other form gives an empty name.
    const QString prefix = QStringLiteral("@drawable/");
    return reference.trimmed().startsWith(prefix) ? reference.trimmed().mid(prefix.size()) : QString();
}

RippleDesign ReadRipple(Node& root, const QByteArray& companionBytes, Reading& reading, QString& reference)
{
    RippleDesign d;
    ColourName rippleResource;
    // Without android:color the ripple keeps its default colour, with a change.
    if (Attribute* a = FindAttribute(root, QStringLiteral("color"))) {
        const std::optional<AttributeColour> colour = ReadColour(*a, reading);
        d.rippleColour = ValueOr(colour, d.rippleColour);
        rippleResource = ResourceOf(colour);
    } else
        reading.change(root.line,
                       QCoreApplication::translate("DrawableImport", "水波纹没有 android:color，用默认水波色"));
    std::optional<RippleContent> inline_;
    // A mask item, one with an id, is passed over whole with one change. A drawable item records
    // the first valid name in reference and is not read here. Any other item must hold a shape, or
    // the file is refused.
    for (Node* item : Children(root, QStringLiteral("item"))) {
        item->used = true;
        if (Attribute* id = FindAttribute(*item, QStringLiteral("id"))) {
            reading.change(id->line, QCoreApplication::translate("DrawableImport", "忽略了蒙版（%1）").arg(id->value));
            MarkRead(*item);
            continue;
        }
        if (Attribute* drawable = FindAttribute(*item, QStringLiteral("drawable"))) {
            const QString name = DrawableName(drawable->value);
            if (name.isEmpty())
                reading.change(drawable->line,
                               QCoreApplication::translate("DrawableImport", "忽略了引用 %1").arg(drawable->value));
            else if (reference.isEmpty())
                reference = name;
            continue;
        }
        std::vector<Node*> shapes = Children(*item, QStringLiteral("shape"));
        if (shapes.empty()) {
            reading.refuse(item->line, QCoreApplication::translate("DrawableImport", "水波纹的内容不是形状"));
            return d;
        }
        // Only the first inline shape is read; later items that hold shapes each get a change.
        if (!inline_)
            inline_ = ReadRippleShape(*shapes.front(), reading);
        else
            reading.change(item->line, QCoreApplication::translate("DrawableImport", "忽略了第二个内嵌形状"));
    }
    std::optional<RippleContent> content = inline_;
    // The companion is read only when there is no inline shape and companion bytes were given. Its
    // changes are flagged as companion ones, and its unused parts are reported here, because
    // ImportDrawable walks only the main tree.
    if (!content && !companionBytes.isEmpty()) {
        QString refusal;
        std::optional<Parsed> companion = ParseBytes(companionBytes, refusal);
        if (!companion) {
            reading.refuse(
                0, QCoreApplication::translate("DrawableImport", "配套形状 %1.xml：%2").arg(reference, refusal));
            return d;
        }
        if (companion->root.name != QStringLiteral("shape")) {
            reading.refuse(
                0, QCoreApplication::translate("DrawableImport", "配套形状 %1.xml 的根元素是 <%2>，不是 <shape>")
                       .arg(reference, companion->root.name));
            return d;
        }
        reading.companion = true;
        content = ReadRippleShape(companion->root, reading);
        ReportUnused(companion->root, reading);
        reading.companion = false;
    }
    if (!content) {
        reading.change(root.line,
                       QCoreApplication::translate("DrawableImport", "水波纹下没有形状，背景色和圆角用默认值"));
        // With no shape, only the ripple colour is bound to a resource.
        return WithResources(d, {{0, rippleResource}});
    }
    if (content->colour)
        d.backgroundColour = ValueOr(content->colour, d.backgroundColour);
    else
        reading.change(root.line,
                       QCoreApplication::translate("DrawableImport", "水波下的形状没有颜色，背景色用默认值"));
    // A ripple holds one radius, so per-corner radii are not allowed.
    d.radiusDp = ReadCornerChoice(content->corners, false, reading).radiusDp;
    return WithResources(d, {{0, rippleResource}, {1, ResourceOf(content->colour)}});
}

// The radii a design draws: top left, top right, bottom right, bottom left.
template <typename Design> CornerRadii DrawnRadii(const Design& d)
{
    if (d.corners == CornerSet::Custom)
        return d.customRadii;
    // With no row for the set, every corner takes radiusDp; otherwise the rounded corners take it
    // and the rest take 0.
    const std::optional<CornerSetRow> row = CornerSetCorners(CornerSetIndex(d.corners));
    const auto radius = [&](bool rounded) { return !row || rounded ? d.radiusDp : 0; };
    return row ? CornerRadii{radius(row->topLeft), radius(row->topRight), radius(row->bottomRight),
                             radius(row->bottomLeft)}
               : CornerRadii{d.radiusDp, d.radiusDp, d.radiusDp, d.radiusDp};
}

// Several corner choices draw the same corners but are written differently:
// every per-corner set at 0dp, and the custom set with radii some set also
// draws. A file this program wrote comes back as the choice that writes it
// again byte for byte; for any other file the nearest choice stands.
template <typename Design> Design WithWrittenCorners(Design d, const QString& text, QString (*document)(const Design&))
{
    if (document(d) == text)
        return d;
    const CornerRadii radii = DrawnRadii(d);
    // The candidates are the custom set with the drawn radii first, then every other set at every
    // list radius that draws the same corners.
    std::vector<Design> candidates;
    Design custom = d;
    custom.corners = CornerSet::Custom;
    custom.customRadii = radii;
    candidates.push_back(custom);
    for (int index = 0; index < CornerSetCount; ++index) {
        const CornerSet set = *CornerSetFromIndex(index);
        if (set == CornerSet::Custom)
            continue;
        for (int radius : RadiusChoicesDp) {
            Design candidate = d;
            candidate.corners = set;
            candidate.radiusDp = radius;
            candidate.customRadii = Design{}.customRadii;
            if (DrawnRadii(candidate) == radii)
                candidates.push_back(candidate);
        }
    }
    // The first candidate, other than the nearest choice itself, that writes the text exactly
    // wins. So a file written from the custom set with four equal radii comes back as custom
    // rather than as the all-corners set.
    for (const Design& candidate : candidates)
        if (candidate != d && document(candidate) == text)
            return candidate;
    return d;
}

} // namespace

ImportResult ImportDrawable(const QByteArray& bytes, const QByteArray& companionShape, const ColourResolver& colours)
{
    ImportResult result;
    std::optional<Parsed> parsed = ParseBytes(bytes, result.refusal);
    if (!parsed)
        return result;
    Node& root = parsed->root;
    // The root is marked used here, since the readers look up only its attributes and children.
    root.used = true;
    Reading reading;
    reading.colours = &colours;
    DrawableImport& imported = result.imported;
    if (root.name == QStringLiteral("shape")) {
        imported.kind = DesignKind::Background;
        const Shape shape = ReadShape(root, ShapeUse::Background, reading);
        imported.design = BackgroundFrom(shape, shape.stroke ? &shape : nullptr, std::nullopt, reading);
    } else if (root.name == QStringLiteral("layer-list")) {
        imported.kind = DesignKind::Background;
        imported.design = ReadLayerList(root, reading);
    } else if (root.name == QStringLiteral("selector")) {
        // ReadSelector sets the kind: a click when there is a pressed item, otherwise a
        // background.
        imported.design = ReadSelector(root, reading, imported.kind);
    } else if (root.name == QStringLiteral("ripple")) {
        imported.kind = DesignKind::Ripple;
        imported.design = ReadRipple(root, companionShape, reading, imported.companionReference);
    } else {
        result.refusal = QCoreApplication::translate("DrawableImport",
                                                     "根元素 <%1> 不是形状、图层列表、选择器或水波纹，不能打开为设计")
                             .arg(root.name);
        return result;
    }
    // A refusal from any reader discards the design and every change.
    if (!reading.refusal.isEmpty()) {
        result.refusal = reading.refusal;
        return result;
    }
    // ParseBytes has already accepted the bytes as UTF-8.
    const QString text = QString::fromUtf8(bytes);
    if (auto* background = std::get_if<BackgroundDesign>(&imported.design))
        *background = WithWrittenCorners(*background, text, BackgroundDocument);
    else if (auto* click = std::get_if<ClickDesign>(&imported.design))
        *click = WithWrittenCorners(*click, text, ClickDocument);
    // Reported last, after every reader has marked what it consulted.
    ReportUnused(root, reading);
    // A stable sort on (companion, line) puts the main file's changes first, each file's changes
    // in line order, and keeps the order in which changes on the same line were made.
    std::stable_sort(reading.changes.begin(), reading.changes.end(), [](const auto& a, const auto& b) {
        return std::make_pair(a.inCompanion, a.line) < std::make_pair(b.inCompanion, b.line);
    });
    imported.changes = std::move(reading.changes);
    // refused is cleared only here, on the one path that yields a design.
    result.refused = false;
    return result;
}

QString RippleCompanionReference(const QByteArray& bytes)
{
    QString refusal;
    // Returns empty when the file is refused or its root is not a ripple.
    std::optional<Parsed> parsed = ParseBytes(bytes, refusal);
    if (!parsed || parsed->root.name != QStringLiteral("ripple"))
        return {};
    // Mask items are skipped. The first drawable item decides the result, so an unusable reference
    // gives an empty name even if a later item holds a usable one.
    for (Node* item : Children(parsed->root, QStringLiteral("item"))) {
        if (FindAttribute(*item, QStringLiteral("id")))
            continue;
        if (Attribute* drawable = FindAttribute(*item, QStringLiteral("drawable")))
            return DrawableName(drawable->value);
    }
    return {};
}

QString DescribeChanges(const std::vector<DrawableChange>& changes)
{
    QStringList lines;
    // One line per change, its line number labelled as the companion shape's or the file's own; an
    // empty list gives an empty string.
    for (const DrawableChange& c : changes)
        lines << (c.inCompanion ? QCoreApplication::translate("DrawableImport", "配套形状第 %1 行：%2")
                                : QCoreApplication::translate("DrawableImport", "第 %1 行：%2"))
                     .arg(c.line)
                     .arg(c.what);
    return lines.join(QLatin1Char('\n'));
}
