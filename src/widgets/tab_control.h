#pragma once

#include <QTabWidget>

// A tab control whose pages span the whole control, under the tab strip, so
// that a page's children sit at coordinates taken relative to the tab control
// itself. The strip runs along the top edge, or as a compact strip along the
// bottom edge, where the design pages leave their free rows.
class TabControl final : public QTabWidget {
    Q_OBJECT
public:
    enum class Strip { Top, CompactBottom };
    TabControl(Strip strip, QWidget* parent);

    // Adds a page whose background is the system's, whatever the parent's colour.
    QWidget* addPage(const QString& caption);
    void addPage(QWidget* page, const QString& caption);

protected:
    bool event(QEvent* event) override;
    void tabInserted(int index) override;

private:
    void coverWithPages();
};
