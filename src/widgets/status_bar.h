#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

// A status bar of fixed panes, each an optional image and a text.
class StatusBar final : public QWidget {
    Q_OBJECT
public:
    struct Pane {
        int width;
        QIcon image; // null for none
        QString text;
    };

    StatusBar(std::vector<Pane> panes, QWidget* parent);

    int paneCount() const { return static_cast<int>(panes_.size()); }
    const Pane& pane(int index) const { return panes_.at(static_cast<std::size_t>(index)); }
    QString paneText(int index) const { return pane(index).text; }
    void setPaneText(int index, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Pane> panes_;
};
