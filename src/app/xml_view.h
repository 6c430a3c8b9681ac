#pragma once

#include "app/tool_window.h"

#include <QString>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// One file the export of the page on show would write: its name and its text.
struct XmlViewFile {
    QString name;
    QString text;
};

// A tool window that shows, read-only, the documents the export of the page
// on show would write, or why the export would refuse the design.
class XmlView final : public ToolWindow {
    Q_OBJECT
public:
    explicit XmlView(QWidget* owner);

    // Shows these files, one tab each; the tab chosen before stays chosen
    // when the same files come again.
    void showFiles(const std::vector<XmlViewFile>& files);
    // Shows a refusal in place of any document.
    void showRefusal(const QString& reason);

    // The text shown: the chosen file's document, or the refusal.
    QString text() const;
    int fileCount() const { return static_cast<int>(files_.size()); }
    QString fileName(int index) const;
    void chooseFile(int index);
    bool refused() const { return files_.empty(); }

    QTabBar* tabs;
    QPlainTextEdit* editor;
    QLabel* lineCount;
    QPushButton* copyButton; // 复制

private:
    void showChosenFile();

    std::vector<XmlViewFile> files_;
    QString shown_; // exactly the text the editor was given
};

// The lines of a document as an editor numbers them; a final newline ends the
// last line and starts none.
int XmlLineCount(const QString& text);
