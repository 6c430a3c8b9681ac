#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

// A palette cell: its colour as the cell's background, its colour text in
// white. Both are answered from what it was made with rather than stored as
// three item values, whose setting was a third of the palette fill's cost. A
// value set on it afterwards is kept and answered as any cell's would be.
class PaletteCell final : public QTableWidgetItem {
public:
    PaletteCell(const QString& text, const QColor& colour);

    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
    QTableWidgetItem* clone() const override;

private:
    QString text_;
    QColor colour_;
    bool textSet_ = false;
    bool backgroundSet_ = false;
    bool foregroundSet_ = false;
};

// Paints the palette grid's cells as the style paints item view cells, by a
// shorter way for a plain cell (not selected, current or under the pointer,
// one line that fits): the background filled, the text laid out once. The
// style's own way lays each text out twice and measures it thrice, which made
// painting the grid cost more than painting the rest of the window.
class PaletteCellPainter final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
