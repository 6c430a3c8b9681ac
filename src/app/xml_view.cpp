/*
 * A read-only tool window shows one tab per export file, or a refusal in place of them. showFiles
 * and showRefusal replace the held files_. showChosenFile copies the current tab's document into
 * the editor and shown_, then updates the line count. It is called directly by showFiles and on
 * the tab bar's currentChanged signal. shown_ is kept equal to the editor's text, because text()
 * and the copy button hand it out.
 */
#include "app/xml_view.h"

#include "app/xml_highlighter.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

XmlView::XmlView(QWidget* owner) : ToolWindow(owner)
{
    setObjectName(QStringLiteral("xml视图"));
    setWindowTitle(tr("XML视图"));
    resize(460, 520);

    tabs = new QTabBar(this);
    tabs->setObjectName(QStringLiteral("xml视图_文件"));
    tabs->setExpanding(false);
    tabs->setDocumentMode(true);
    editor = new QPlainTextEdit(this);
    editor->setObjectName(QStringLiteral("xml视图_文本"));
    editor->setReadOnly(true);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Parented to the editor's document, the highlighter lives as long as that document and needs
    // no other owner.
    new XmlHighlighter(editor->document());
    lineCount = new QLabel(this);
    lineCount->setObjectName(QStringLiteral("xml视图_行数"));
    copyButton = new QPushButton(tr("复制"), this);
    copyButton->setObjectName(QStringLiteral("xml视图_复制"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lineCount, 1);
    bottom->addWidget(copyButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(tabs);
    layout->addWidget(editor, 1);
    layout->addLayout(bottom);

    // Every change of tab, whether by the user or by chooseFile, shows that tab's file.
    connect(tabs, &QTabBar::currentChanged, this, [this] { showChosenFile(); });
    connect(copyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
}

void XmlView::showFiles(const std::vector<XmlViewFile>& files)
{
    // Names are compared by position: the same names in another order count as different and
    // rebuild the tabs.
    bool sameNames = files.size() == files_.size();
    for (std::size_t i = 0; sameNames && i < files.size(); ++i)
        sameNames = files[i].name == files_[i].name;
    files_ = files;
    if (!sameNames) {
        // Signals are blocked while the tabs are rebuilt, so showChosenFile runs once below rather
        // than for each tab added.
        const QSignalBlocker quiet(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (const XmlViewFile& file : files_)
            tabs->addTab(file.name);
        tabs->setCurrentIndex(0);
    }
    tabs->setVisible(true);
    copyButton->setEnabled(true);
    // This runs even when the tabs stayed, since the same names can carry new texts.
    showChosenFile();
}

void XmlView::showRefusal(const QString& reason)
{
    files_.clear();
    {
        const QSignalBlocker quiet(tabs);
        while (tabs->count() > 0)
            tabs->removeTab(0);
    }
    tabs->setVisible(false);
    copyButton->setEnabled(false);
    // shown_ takes the reason, so a later showFiles finds it differs from any document and sets
    // the editor again.
    shown_ = reason;
    editor->setPlainText(reason);
    lineCount->clear();
}

QString XmlView::text() const
{
    return shown_;
}

QString XmlView::fileName(int index) const
{
    // An index out of range, including any index while a refusal is shown, gives an empty name.
    return index >= 0 && index < fileCount() ? files_[static_cast<std::size_t>(index)].name : QString();
}

void XmlView::chooseFile(int index)
{
    tabs->setCurrentIndex(index);
}

void XmlView::showChosenFile()
{
    const int index = tabs->currentIndex();
    if (index < 0 || index >= fileCount())
        return;
    const QString& document = files_[static_cast<std::size_t>(index)].text;
    // Only a changed document is set again, so that the reader keeps their place.
    if (shown_ != document) {
        shown_ = document;
        editor->setPlainText(document);
    }
    lineCount->setText(tr("共 %1 行").arg(XmlLineCount(document)));
}

int XmlLineCount(const QString& text)
{
    // The newline that ends the last line opens no line of its own.
    const auto breaks = static_cast<int>(text.count(QLatin1Char('\n')));
    // For example, "a\nb" has one break and counts 2, "a\nb\n" has two breaks and counts 2, and
    // empty text counts 0.
    return text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? breaks : breaks + 1;
}
