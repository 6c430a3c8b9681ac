/*
 * Turns a vector's pathData text into commands, then into a QPainterPath. ParsePathCommands splits
 * the text at command letters and reads each command's numbers through Floats and ReadFloat.
 * ParsePathData checks every command's count against NumbersPerRepetition, then replays the
 * commands into a PathBuilder while it tracks the pen, the last control point and the subpath
 * start as floats. Arcs go through DrawArc, which finds the ellipse's centre and angles, and then
 * ArcToBezier, which emits cubic segments. The builder notes any non-finite point, and one such
 * point fails the whole result and leaves the path empty.
 */
#include "path_parser.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Letters split the text into commands. e and E are left out because they belong to a number's
// exponent, so "1e5" stays one number. Any other letter starts a command, valid verb or not, and
// IsVerb judges it later.
bool IsCommandLetter(char16_t c)
{
    return ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) && c != u'e' && c != u'E';
}

// The verbs ParsePathData can draw. Any other letter fails its command with an invalid-command
// error.
bool IsVerb(char16_t c)
{
    switch (c) {
    case u'a':
    case u'A':
    case u'c':
    case u'C':
    case u'h':
    case u'H':
    case u'l':
    case u'L':
    case u'm':
    case u'M':
    case u'q':
    case u'Q':
    case u's':
    case u'S':
    case u't':
    case u'T':
    case u'v':
    case u'V':
    case u'z':
    case u'Z':
        return true;
    default:
        return false;
    }
}

// The white space that C's isspace accepts in the C locale. It is used only to skip leading white
// space; Floats separates numbers on ' ' and ',' alone.
bool IsCSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// strtof on the C locale over one number's text: leading white space, a
// sign, then the longest decimal number. Within a command's text strtof
// stops where the number ends (at a separator, a second '.', a '-' not after
// an exponent), save a hexadecimal "0x", whose 'x' makes the command invalid
// anyway. Returns false when nothing converts or the value overflows a float.
bool ReadFloat(QStringView token, float* out)
{
    // At most 128 characters are copied, and copying stops at the first non-ASCII character,
    // because from_chars reads only char text.
    char ascii[128];
    size_t size = 0;
    qsizetype at = 0;
    while (at < token.size() && IsCSpace(token[at].unicode()))
        ++at;
    for (; at < token.size() && size < sizeof ascii; ++at) {
        const char16_t c = token[at].unicode();
        if (c >= 0x80)
            break;
        ascii[size++] = char(c);
    }
    const char* begin = ascii;
    const char* end = ascii + size;
    bool negative = false;
    // from_chars takes no leading '+', so the sign is stripped here and applied at the end. A
    // second sign, as in "--1", is refused.
    if (begin < end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    if (begin == end || *begin == '+' || *begin == '-')
        return false;
    double value = 0;
    // Parsed as a double and range-checked against FLT_MAX below. from_chars stops at the first
    // character that cannot continue the number, which gives the longest-prefix reading described
    // above.
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ptr == begin)
        return false;
    // from_chars leaves value unset when the result is out of range, so a negative exponent in the
    // text is what separates underflow from overflow. "1e-50" becomes 0 and "1e400" is refused.
    if (ec == std::errc::result_out_of_range) {
        // Overflow is refused; underflow is zero, as strtof gives it.
        const std::string_view number(begin, size_t(ptr - begin));
        const bool underflow =
            number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
        if (!underflow)
            return false;
        value = 0;
    }
    // A value that fits a double but not a float, such as "1e39", is refused like an overflow.
    if (std::fabs(value) > double(FLT_MAX))
        return false;
    *out = float(negative ? -value : value);
    return true;
}

// The numbers of the command starting at `start` and ending before `end`.
bool Floats(QStringView text, qsizetype start, qsizetype end, std::vector<float>* numbers, QString* error)
{
    // z and Z take no numbers, so any text after them up to the next command letter is ignored.
    const char16_t verb = text[start].unicode();
    if (verb == u'z' || verb == u'Z')
        return true;
    // Trace of "M1.5.5-2e-3,4": the scan stops at the second '.', keeps it and yields 1.5. Then .5
    // ends at the '-', which is kept as the next number's sign. Then -2e-3 keeps the '-' that
    // follows e and ends at ','. The comma is skipped, and 4 runs to the end of the command.
    qsizetype position = start + 1;
    while (position < end) {
        // The number runs to a space, a comma, a '-' not after an exponent, or a second '.'.
        qsizetype at = position;
        bool separator = false;
        bool keepSeparator = false;
        bool secondDot = false;
        bool exponential = false;
        // previousExponential lets only the character right after e or E be a '-' inside the
        // number. secondDot starts afresh for each number.
        for (; at < end; ++at) {
            const bool previousExponential = exponential;
            exponential = false;
            const char16_t c = text[at].unicode();
            if (c == u' ' || c == u',') {
                separator = true;
            } else if (c == u'-') {
                if (at != position && !previousExponential) {
                    separator = true;
                    keepSeparator = true;
                }
            } else if (c == u'.') {
                if (!secondDot) {
                    secondDot = true;
                } else {
                    separator = true;
                    keepSeparator = true;
                }
            } else if (c == u'e' || c == u'E') {
                exponential = true;
            }
            if (separator)
                break;
        }
        // An empty stretch, as between two commas, adds no number.
        if (position < at) {
            float value = 0;
            if (!ReadFloat(text.sliced(position, at - position), &value)) {
                *error = QStringLiteral("cannot read a number at position %1").arg(position);
                return false;
            }
            numbers->push_back(value);
        }
        // A space or comma is consumed. A '-' or '.' that ended a number is kept as the first
        // character of the next one.
        position = keepSeparator ? at : at + 1;
    }
    return true;
}

// The count of numbers one drawing of a verb takes. m, l and t use the default of two, and
// ParsePathData requires each command's numbers to be a whole multiple of this count.
int NumbersPerRepetition(char verb)
{
    switch (verb) {
    case 'h':
    case 'H':
    case 'v':
    case 'V':
        return 1;
    case 'c':
    case 'C':
        return 6;
    case 's':
    case 'S':
    case 'q':
    case 'Q':
        return 4;
    case 'a':
    case 'A':
        return 7;
    case 'z':
    case 'Z':
        return 0;
    default:
        return 2;
    }
}

// Builds the path as Skia's SkPath does for VectorDrawableUtils::verbsToPath:
// the relative forms are relative to the path's last point (which an arc that
// draws nothing leaves where it was), and points that are not finite are
// refused (QPainterPath would drop them one by one; Skia draws no such path).
class PathBuilder {
public:
    // The path built so far. ParsePathData keeps it only while finite stays true.
    QPainterPath path;
    // Turns false at the first refused point and stays false. The refused segment is left out, and
    // the last point does not move.
    bool finite = true;

    void moveTo(double x, double y)
    {
        if (check(x, y)) {
            path.moveTo(x, y);
            last(x, y);
        }
    }
    void lineTo(double x, double y)
    {
        if (check(x, y)) {
            path.lineTo(x, y);
            last(x, y);
        }
    }
    void quadTo(double x1, double y1, double x2, double y2)
    {
        if (check(x1, y1) && check(x2, y2)) {
            path.quadTo(x1, y1, x2, y2);
            last(x2, y2);
        }
    }
    void cubicTo(double x1, double y1, double x2, double y2, double x3, double y3)
    {
        if (check(x1, y1) && check(x2, y2) && check(x3, y3)) {
            path.cubicTo(x1, y1, x2, y2, x3, y3);
            last(x3, y3);
        }
    }
    // Skia keeps its points as floats: a relative point is the float sum.
    void rMoveTo(float dx, float dy) { moveTo(lastX_ + dx, lastY_ + dy); }
    // Relative forms add to lastX_/lastY_. These follow only the points the builder accepted, not
    // ParsePathData's own pen.
    void rLineTo(float dx, float dy) { lineTo(lastX_ + dx, lastY_ + dy); }
    void rQuadTo(float x1, float y1, float x2, float y2) { quadTo(lastX_ + x1, lastY_ + y1, lastX_ + x2, lastY_ + y2); }
    void rCubicTo(float x1, float y1, float x2, float y2, float x3, float y3)
    {
        cubicTo(lastX_ + x1, lastY_ + y1, lastX_ + x2, lastY_ + y2, lastX_ + x3, lastY_ + y3);
    }
    void close() { path.closeSubpath(); }

private:
    // A refused segment is dropped whole, even when only one of its points is not finite.
    bool check(double x, double y)
    {
        if (std::isfinite(x) && std::isfinite(y))
            return true;
        finite = false;
        return false;
    }
    // Stored as floats, so the next relative sum is float arithmetic.
    void last(double x, double y)
    {
        lastX_ = float(x);
        lastY_ = float(y);
    }
    float lastX_ = 0;
    float lastY_ = 0;
};

// Walks the arc from angle start through sweep in equal steps and draws each step as one cubic.
// Each cubic's control points lie along the ellipse's tangents at both ends, scaled by alpha.
// (e1x, e1y) must already be the arc's start point, because it is used as the first end point and
// never recomputed.
void ArcToBezier(PathBuilder& p, double cx, double cy, double a, double b, double e1x, double e1y, double theta,
                 double start, double sweep)
{
    // A sweep that is not a number (a zero radius divides by zero) makes no
    // segment, as the conversion to int gives none on a device.
    if (!std::isfinite(sweep))
        return;
    // Each segment covers at most a quarter of pi, rounded up: a half turn (pi) gives 4 segments
    // and a tiny sweep still gives 1. A count above 64 draws nothing.
    const int segments = int(std::ceil(std::fabs(sweep * 4 / M_PI)));
    if (segments <= 0 || segments > 64)
        return;
    double eta1 = start;
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    const double cosEta1 = std::cos(eta1);
    const double sinEta1 = std::sin(eta1);
    // ep1 is the ellipse's derivative at eta1, the tangent direction at the start of the segment.
    double ep1x = (-a * cosTheta * sinEta1) - (b * sinTheta * cosEta1);
    double ep1y = (-a * sinTheta * sinEta1) + (b * cosTheta * cosEta1);
    const double anglePerSegment = sweep / segments;
    for (int i = 0; i < segments; ++i) {
        const double eta2 = eta1 + anglePerSegment;
        const double sinEta2 = std::sin(eta2);
        const double cosEta2 = std::cos(eta2);
        const double e2x = cx + (a * cosTheta * cosEta2) - (b * sinTheta * sinEta2);
        const double e2y = cy + (a * sinTheta * cosEta2) + (b * cosTheta * sinEta2);
        const double ep2x = -a * cosTheta * sinEta2 - b * sinTheta * cosEta2;
        const double ep2y = -a * sinTheta * sinEta2 + b * cosTheta * cosEta2;
        const double tanDiff2 = std::tan((eta2 - eta1) / 2);
        // alpha turns the tangents into control-point offsets. For a step of a quarter of pi it is
        // about 0.265.
        const double alpha = std::sin(eta2 - eta1) * (std::sqrt(4 + (3 * tanDiff2 * tanDiff2)) - 1) / 3;
        // Skia keeps the points as floats.
        p.cubicTo(float(e1x + alpha * ep1x), float(e1y + alpha * ep1y), float(e2x - alpha * ep2x),
                  float(e2y - alpha * ep2y), float(e2x), float(e2y));
        // Each segment's end becomes the next segment's start, so the cubics join exactly.
        eta1 = eta2;
        e1x = e2x;
        e1y = e2y;
        ep1x = ep2x;
        ep1y = ep2y;
    }
}

// Converts an endpoint arc (start, end, radii, rotation in degrees, two flags) into a centre plus
// start and sweep angles, then passes them to ArcToBezier.
void DrawArc(PathBuilder& p, float x0, float y0, float x1, float y1, float a, float b, float theta, bool largeArc,
             bool sweepPositive, int depth = 0)
{
    const double thetaD = theta * M_PI / 180;
    const double cosTheta = std::cos(thetaD);
    const double sinTheta = std::sin(thetaD);
    // The end points in the unit space of the ellipse.
    const double x0p = (x0 * cosTheta + y0 * sinTheta) / a;
    const double y0p = (-x0 * sinTheta + y0 * cosTheta) / b;
    const double x1p = (x1 * cosTheta + y1 * sinTheta) / a;
    const double y1p = (-x1 * sinTheta + y1 * cosTheta) / b;
    const double dx = x0p - x1p;
    const double dy = y0p - y1p;
    const double xm = (x0p + x1p) / 2;
    const double ym = (y0p + y1p) / 2;
    // The chord's squared length in unit space. A unit circle can hold the chord only when this is
    // at most 4, a diameter of 2.
    const double dsq = dx * dx + dy * dy;
    if (dsq == 0.0)
        return; // the points coincide
    // disc is the squared distance from the chord's midpoint to the centre, over the squared chord
    // length, since 1/dsq - 1/4 equals (1 - dsq/4)/dsq.
    const double disc = 1.0 / dsq - 1.0 / 4.0;
    if (disc < 0.0) {
        // Too far apart for the radii: scaled up until they reach, as on a device.
        if (depth > 8)
            return;
        // Dividing by 1.99999 rather than 2 makes the chord just under a diameter. With radii 1
        // and points 4 apart, dsq is 16 and adjust is about 2.00001, so the retry finds disc just
        // above zero. depth caps the retries in case float rounding keeps disc negative.
        const float adjust = float(std::sqrt(dsq) / 1.99999);
        DrawArc(p, x0, y0, x1, y1, a * adjust, b * adjust, theta, largeArc, sweepPositive, depth + 1);
        return;
    }
    const double s = std::sqrt(disc);
    const double sdx = s * dx;
    const double sdy = s * dy;
    double cx;
    double cy;
    // The flags pick which of the two centres on the chord's perpendicular bisector is used. Equal
    // flags put it on one side and differing flags on the other.
    if (largeArc == sweepPositive) {
        cx = xm - sdy;
        cy = ym + sdx;
    } else {
        cx = xm + sdy;
        cy = ym - sdx;
    }
    const double eta0 = std::atan2((y0p - cy), (x0p - cx));
    const double eta1 = std::atan2((y1p - cy), (x1p - cx));
    // atan2 gives angles in (-pi, pi]. When the sign of the sweep disagrees with the sweep flag, a
    // full turn is added or taken away. For example, eta0 = 0.5 and eta1 = -0.5 with a positive
    // flag give -1 + 2pi.
    double sweep = eta1 - eta0;
    if (sweepPositive != (sweep >= 0))
        sweep += sweep > 0 ? -2 * M_PI : 2 * M_PI;
    // Back from unit space: the centre is scaled by the radii, then rotated by theta into path
    // coordinates.
    cx *= a;
    cy *= b;
    const double tcx = cx;
    cx = cx * cosTheta - cy * sinTheta;
    cy = tcx * sinTheta + cy * cosTheta;
    ArcToBezier(p, cx, cy, a, b, x0, y0, thetaD, eta0, sweep);
}

} // namespace

// Each command runs from its letter to just before the next command letter. The text after any
// leading white space is taken as the first command, so text that does not start with a verb fails
// as invalid. For "M1 2L3 4z", the loop adds M over [0,4) and L over [4,8), and the one-letter z
// is added after the loop.
ParsedPath ParsePathCommands(QStringView text)
{
    ParsedPath result;
    const qsizetype length = text.size();
    qsizetype start = 0;
    while (start < length && IsCSpace(text[start].unicode()))
        ++start;
    // Empty or all-white-space text is refused before anything is read.
    if (start == length) {
        result.error = QStringLiteral("path string is empty");
        return result;
    }
    qsizetype end = start + 1;
    const auto add = [&](qsizetype from, qsizetype to) {
        const char16_t verb = text[from].unicode();
        PathCommand command;
        // Numbers are read before the verb is checked, so a bad number under an unknown letter is
        // reported as a number error.
        if (!Floats(text, from, to, &command.numbers, &result.error))
            return false;
        if (!IsVerb(verb)) {
            result.error = QStringLiteral("invalid command at position %1").arg(from);
            return false;
        }
        command.verb = char(verb);
        result.commands.push_back(std::move(command));
        return true;
    };
    while (end < length) {
        while (end < length && !IsCommandLetter(text[end].unicode()))
            ++end;
        if (!add(start, end))
            return result;
        start = end;
        ++end;
    }
    // Only a one-letter last command is still unadded here, such as a trailing z. When the last
    // command had numbers, end has gone past length and this step is skipped.
    if (end - start == 1 && start < length && !add(start, end))
        return result;
    if (result.commands.empty()) {
        result.error = QStringLiteral("no command in the path");
        return result;
    }
    result.ok = true;
    return result;
}

// The counts of all commands are checked before any drawing, so a bad count returns no path at
// all.
ParsedPath ParsePathData(QStringView pathData)
{
    ParsedPath result = ParsePathCommands(pathData);
    if (!result.ok)
        return result;
    for (const PathCommand& command : result.commands) {
        const int per = NumbersPerRepetition(command.verb);
        // For example, L with 3 numbers fails, because 3 % 2 is not 0. A per of 0 marks z, which
        // is skipped.
        if (per > 0 && command.numbers.size() % per != 0) {
            result.ok = false;
            result.error = QStringLiteral("'%1' has %2 numbers, not a multiple of %3")
                               .arg(QLatin1Char(command.verb))
                               .arg(command.numbers.size())
                               .arg(per);
            return result;
        }
    }

    PathBuilder out;
    // currentX/Y is the pen and ctrlX/Y the last control point, used to reflect for s, S, t and T.
    // segmentX/Y is the start of the current subpath.
    float currentX = 0, currentY = 0, ctrlX = 0, ctrlY = 0, segmentX = 0, segmentY = 0;
    char previous = 'm';
    for (const PathCommand& command : result.commands) {
        const char verb = command.verb;
        const std::vector<float>& p = command.numbers;
        // Closing moves the pen and the control point back to the subpath start. The extra moveTo
        // makes the next relative command start from there.
        if (verb == 'z' || verb == 'Z') {
            out.close();
            currentX = ctrlX = segmentX;
            currentY = ctrlY = segmentY;
            out.moveTo(currentX, currentY);
            previous = verb;
            continue;
        }
        const size_t per = size_t(NumbersPerRepetition(verb));
        // One pass per repetition. The count check above keeps every p[k + per - 1] in range.
        for (size_t k = 0; k < p.size(); k += per) {
            switch (verb) {
            case 'm':
                currentX += p[k];
                currentY += p[k + 1];
                // Pairs after the first draw lines: "m1 1 2 2" moves to (1,1), then draws a line
                // to (3,3), and (1,1) stays the subpath start.
                if (k > 0) {
                    out.rLineTo(p[k], p[k + 1]);
                } else {
                    out.rMoveTo(p[k], p[k + 1]);
                    segmentX = currentX;
                    segmentY = currentY;
                }
                break;
            case 'M':
                currentX = p[k];
                currentY = p[k + 1];
                if (k > 0) {
                    out.lineTo(currentX, currentY);
                } else {
                    out.moveTo(currentX, currentY);
                    segmentX = currentX;
                    segmentY = currentY;
                }
                break;
            case 'l':
                out.rLineTo(p[k], p[k + 1]);
                currentX += p[k];
                currentY += p[k + 1];
                break;
            case 'L':
                out.lineTo(p[k], p[k + 1]);
                currentX = p[k];
                currentY = p[k + 1];
                break;
            case 'h':
                out.rLineTo(p[k], 0);
                currentX += p[k];
                break;
            case 'H':
                out.lineTo(p[k], currentY);
                currentX = p[k];
                break;
            case 'v':
                out.rLineTo(0, p[k]);
                currentY += p[k];
                break;
            case 'V':
                out.lineTo(currentX, p[k]);
                currentY = p[k];
                break;
            case 'c':
                out.rCubicTo(p[k], p[k + 1], p[k + 2], p[k + 3], p[k + 4], p[k + 5]);
                ctrlX = currentX + p[k + 2];
                ctrlY = currentY + p[k + 3];
                currentX += p[k + 4];
                currentY += p[k + 5];
                break;
            case 'C':
                out.cubicTo(p[k], p[k + 1], p[k + 2], p[k + 3], p[k + 4], p[k + 5]);
                currentX = p[k + 4];
                currentY = p[k + 5];
                ctrlX = p[k + 2];
                ctrlY = p[k + 3];
                break;
            case 's': {
                float rx = 0, ry = 0;
                // When the previous verb is not a cubic, the first control point is the pen
                // itself, an offset of zero.
                if (previous == 'c' || previous == 's' || previous == 'C' || previous == 'S') {
                    rx = currentX - ctrlX;
                    ry = currentY - ctrlY;
                }
                out.rCubicTo(rx, ry, p[k], p[k + 1], p[k + 2], p[k + 3]);
                ctrlX = currentX + p[k];
                ctrlY = currentY + p[k + 1];
                currentX += p[k + 2];
                currentY += p[k + 3];
                break;
            }
            case 'S': {
                float rx = currentX, ry = currentY;
                if (previous == 'c' || previous == 's' || previous == 'C' || previous == 'S') {
                    // The last control point reflected about the pen: a pen at (10,10) with a
                    // control at (8,6) gives (12,14).
                    rx = 2 * currentX - ctrlX;
                    ry = 2 * currentY - ctrlY;
                }
                out.cubicTo(rx, ry, p[k], p[k + 1], p[k + 2], p[k + 3]);
                ctrlX = p[k];
                ctrlY = p[k + 1];
                currentX = p[k + 2];
                currentY = p[k + 3];
                break;
            }
            case 'q':
                out.rQuadTo(p[k], p[k + 1], p[k + 2], p[k + 3]);
                ctrlX = currentX + p[k];
                ctrlY = currentY + p[k + 1];
                currentX += p[k + 2];
                currentY += p[k + 3];
                break;
            case 'Q':
                out.quadTo(p[k], p[k + 1], p[k + 2], p[k + 3]);
                ctrlX = p[k];
                ctrlY = p[k + 1];
                currentX = p[k + 2];
                currentY = p[k + 3];
                break;
            case 't': {
                float rx = 0, ry = 0;
                if (previous == 'q' || previous == 't' || previous == 'Q' || previous == 'T') {
                    rx = currentX - ctrlX;
                    ry = currentY - ctrlY;
                }
                out.rQuadTo(rx, ry, p[k], p[k + 1]);
                // The reflected control is stored in absolute terms for a following t or T.
                ctrlX = currentX + rx;
                ctrlY = currentY + ry;
                currentX += p[k];
                currentY += p[k + 1];
                break;
            }
            case 'T': {
                float rx = currentX, ry = currentY;
                if (previous == 'q' || previous == 't' || previous == 'Q' || previous == 'T') {
                    rx = 2 * currentX - ctrlX;
                    ry = 2 * currentY - ctrlY;
                }
                out.quadTo(rx, ry, p[k], p[k + 1]);
                ctrlX = rx;
                ctrlY = ry;
                currentX = p[k];
                currentY = p[k + 1];
                break;
            }
            case 'a':
                // An arc's numbers are rx, ry, rotation, the large-arc flag, the sweep flag, then
                // the end point. Any nonzero flag counts as set.
                DrawArc(out, currentX, currentY, p[k + 5] + currentX, p[k + 6] + currentY, p[k], p[k + 1], p[k + 2],
                        p[k + 3] != 0, p[k + 4] != 0);
                currentX += p[k + 5];
                currentY += p[k + 6];
                // An arc leaves the control point at its own end point.
                ctrlX = currentX;
                ctrlY = currentY;
                break;
            case 'A':
                DrawArc(out, currentX, currentY, p[k + 5], p[k + 6], p[k], p[k + 1], p[k + 2], p[k + 3] != 0,
                        p[k + 4] != 0);
                currentX = p[k + 5];
                currentY = p[k + 6];
                ctrlX = currentX;
                ctrlY = currentY;
                break;
            default:
                break;
            }
            // Because previous is set on every repetition, a repeated s or t reflects the control
            // point of its own earlier repetition.
            previous = verb;
        }
        // Set here as well, so a command with no numbers still becomes the previous verb.
        previous = verb;
    }
    result.path = out.path;
    // The commands stay in the result even when a non-finite point fails the path.
    if (!out.finite) {
        result.ok = false;
        result.error = QStringLiteral("a point of the path is not finite");
        result.path = QPainterPath();
    }
    return result;
}
