#pragma once

#include <QFrame>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

// A status bar of fixed panes, each an optional image and a text. A text too
// long for its pane is cut with "…" and shown whole in the pane's tooltip; a
// text of several lines shows them side by side. The pane that keeps its
// recent texts lists them, whole and newest first, when clicked.
class StatusBar final : public QWidget {
    Q_OBJECT
public:
    struct Pane {
        int width;
        QIcon image; // null for none
        QString text;
        bool keepsRecent = false; // its texts are listed when it is clicked
    };

    // How many texts a pane keeps.
    static constexpr int RecentLimit = 20;

    StatusBar(std::vector<Pane> panes, QWidget* parent);

    int paneCount() const { return static_cast<int>(panes_.size()); }
    const Pane& pane(int index) const { return panes_.at(static_cast<std::size_t>(index)); }
    QString paneText(int index) const { return pane(index).text; }
    void setPaneText(int index, const QString& text);
    // The pane's area in the bar.
    QRect paneRect(int index) const;
    // The one line the pane shows: its text's lines side by side, cut to fit.
    QString shownText(int index) const;
    // The pane's texts, newest first, for a pane that keeps them.
    QStringList recentTexts(int index) const;

    // Lists the recent texts of the pane in a small window above it; the
    // window, or nothing when the pane keeps none.
    QFrame* showRecentTexts(int index);
    // The window that lists them while it is open.
    QFrame* recentWindow() const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int paneAt(QPoint at) const;
    QRect textRect(int index) const;

    std::vector<Pane> panes_;
    std::vector<QStringList> recent_; // per pane, newest first
    // Cleared by Qt when the popup goes, including while the bar itself goes.
    QPointer<QFrame> recentWindow_;
};
