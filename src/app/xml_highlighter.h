#pragma once

#include <QSyntaxHighlighter>

// Colours the parts of an XML document: tags, attribute names, quoted values
// and comments.
class XmlHighlighter final : public QSyntaxHighlighter {
    Q_OBJECT
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override;
};
