/*
 * Colours XML one block at a time, since QSyntaxHighlighter hands each block's text to
 * highlightBlock. Four patterns are matched over that text, and each match's span gets a fixed
 * format. Later passes overwrite earlier ones. Patterns and formats are static, so they are built
 * on the first call only.
 */
#include "app/xml_highlighter.h"

#include <QRegularExpression>

namespace {

QTextCharFormat Coloured(const QColor& colour, bool bold = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold)
        format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

void XmlHighlighter::highlightBlock(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("</?[A-Za-z_?][\\w:.-]*|/?>|\\?>"));
    // Group 1 is the name alone, so the "=" and any space before it keep their colour.
    static const QRegularExpression attribute(QStringLiteral("([\\w:.-]+)\\s*="));
    static const QRegularExpression value(QStringLiteral("\"[^\"]*\""));
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"));
    static const QTextCharFormat tagFormat = Coloured(QColor(0x80, 0x00, 0x80), true);
    static const QTextCharFormat attributeFormat = Coloured(QColor(0xB0, 0x40, 0x00));
    static const QTextCharFormat valueFormat = Coloured(QColor(0x00, 0x70, 0x20));
    static const QTextCharFormat commentFormat = Coloured(QColor(0x80, 0x80, 0x80));

    // group picks the capture that is coloured: 0 for the whole match, 1 for just the attribute
    // name.
    const auto apply = [this, &text](const QRegularExpression& pattern, const QTextCharFormat& format, int group) {
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            setFormat(static_cast<int>(match.capturedStart(group)), static_cast<int>(match.capturedLength(group)),
                      format);
        }
    };
    // Later formats win where they overlap: a value's text is never a tag.
    apply(tag, tagFormat, 0);
    apply(attribute, attributeFormat, 1);
    // In <a t="x>y">, the tag pass colours the ">" inside the quotes, and this pass recolours it
    // as a value. The comment pass runs last, so any tag inside a comment turns grey.
    apply(value, valueFormat, 0);
    apply(comment, commentFormat, 0);
}
