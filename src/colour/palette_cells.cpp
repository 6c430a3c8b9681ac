/*
 * PaletteCell is a table item that reports its own text, its colour as background and white as
 * foreground until someone sets one of those roles. Three sticky flags record which roles have
 * been set, and clone keeps them. PaletteCellPainter hands marked cells (selected, focused or
 * hovered), cells with a check or decoration, and empty or multi-line text to the style's usual
 * painting. On the focused cell it adds a two-pixel frame. A one-line text that fits its cell is
 * instead laid out once and drawn straight over the cell's background.
 */
#include "colour/palette_cells.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

// The style's dotted focus line is lost on a coloured cell: the keyboard's
// cell gets a frame two pixels wide, black on a light cell and white on a dark one.
void PaintFocusFrame(QPainter& painter, const QStyleOptionViewItem& cell)
{
    // Without a background brush the frame is judged against the palette's Base colour.
    const QColor under =
        cell.backgroundBrush.style() != Qt::NoBrush ? cell.backgroundBrush.color() : cell.palette.color(QPalette::Base);
    // Pure blue (0,0,255) gives qGray 39, below 128, so its frame is white.
    const QColor frame = qGray(under.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    const QRect r = cell.rect;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 2), frame);
    // QRect::bottom() is top + height - 1. For top 0 and height 20 this bar covers rows 18 and 19,
    // inside the cell.
    painter.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), frame);
    painter.fillRect(QRect(r.left(), r.top(), 2, r.height()), frame);
    painter.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), frame);
}

} // namespace

PaletteCell::PaletteCell(const QString& text, const QColor& colour)
    : QTableWidgetItem(UserType), text_(text), colour_(colour)
{
}

QVariant PaletteCell::data(int role) const
{
    // The edit role shares the display value, so an editor opens on the shown text.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole; // one value, as for any cell
    // Each default applies only until setData has touched its role.
    if (role == Qt::DisplayRole && !textSet_)
        return text_;
    if (role == Qt::BackgroundRole && !backgroundSet_)
        return QBrush(colour_);
    if (role == Qt::ForegroundRole && !foregroundSet_)
        return QBrush(QColor(255, 255, 255));
    return QTableWidgetItem::data(role);
}

void PaletteCell::setData(int role, const QVariant& value)
{
    // The flags never clear: setting a role to an empty value still keeps its default from coming
    // back.
    textSet_ = textSet_ || role == Qt::DisplayRole || role == Qt::EditRole;
    backgroundSet_ = backgroundSet_ || role == Qt::BackgroundRole;
    foregroundSet_ = foregroundSet_ || role == Qt::ForegroundRole;
    QTableWidgetItem::setData(role, value);
}

QTableWidgetItem* PaletteCell::clone() const
{
    // The copy takes the defaults and the flags along.
    return new PaletteCell(*this);
}

void PaletteCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    constexpr QStyle::State Marked = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    constexpr QStyleOptionViewItem::ViewItemFeatures Extras =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // Any of these cases goes to the style, which also handles highlight, icons and multi-line
    // text.
    if ((cell.state & Marked) || (cell.features & Extras) || cell.text.isEmpty() ||
        cell.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(painter, option, index);
        // The frame is painted after the style's painting so that it lies on top.
        if (cell.state & QStyle::State_HasFocus)
            PaintFocusFrame(*painter, cell);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();

    // The text's place, as the style finds it for one line.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    // The margin is taken off both sides, as the style does for one line.
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode((cell.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                            : QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    QTextLayout layout(cell.text, cell.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    // The text counts as one fitting line only when no second line is created (no word wrap) and
    // its natural width fits. With a width of 40, a text 52 wide goes to the style.
    const bool oneLineThatFits = !layout.createLine().isValid() && line.naturalTextWidth() <= textRect.width();
    layout.endLayout();
    if (!oneLineThatFits) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Only the vertical alignment is applied here, over the line's height rounded up; horizontal
    // alignment comes from the layout's own text option.
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment & Qt::AlignVertical_Mask,
                                             QSize(textRect.width(), qCeil(line.height())), textRect);

    if (cell.backgroundBrush.style() != Qt::NoBrush) {
        const QPointF origin = painter->brushOrigin();
        // The brush origin is moved to the cell, so a patterned brush starts at the cell's corner,
        // and it is restored afterwards.
        painter->setBrushOrigin(cell.rect.topLeft());
        painter->fillRect(cell.rect, cell.backgroundBrush);
        painter->setBrushOrigin(origin);
    }
    QPalette::ColorGroup group = (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // An enabled cell in an inactive window uses the Inactive group.
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPen pen = painter->pen();
    // initStyleOption has put the ForegroundRole brush into the palette's Text role, so the cell's
    // white default shows here.
    painter->setPen(cell.palette.color(group, QPalette::Text));
    layout.draw(painter, QPointF(textRect.x(), placed.y()));
    painter->setPen(pen);
}
