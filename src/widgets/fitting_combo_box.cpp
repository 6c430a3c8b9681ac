#include "widgets/fitting_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Below this the Chinese captions stop being legible.
constexpr qreal SmallestPointSize = 6.5;

} // namespace

FittingComboBox::FittingComboBox(QWidget* parent) : QComboBox(parent) {}

QRect FittingComboBox::labelRect() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws the text a pixel inside the edit field on each side.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

QFont FittingComboBox::labelFont() const
{
    return labelFont(currentText());
}

QFont FittingComboBox::labelFont(const QString& text) const
{
    QFont shown = font();
    const int room = labelRect().width();
    // Fonts given in pixels shrink a pixel at a time, like 0.75 pt at 96 dpi.
    const bool inPixels = shown.pointSizeF() <= 0;
    while (QFontMetrics(shown).horizontalAdvance(text) > room) {
        if (inPixels) {
            if (shown.pixelSize() - 1 < SmallestPointSize * 4 / 3)
                break;
            shown.setPixelSize(shown.pixelSize() - 1);
        } else {
            if (shown.pointSizeF() - 0.5 < SmallestPointSize)
                break;
            shown.setPointSizeF(shown.pointSizeF() - 0.5);
        }
    }
    return shown;
}

void FittingComboBox::paintEvent(QPaintEvent*)
{
    // As QComboBox paints itself, with the label's font fitted to the box.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.setFont(labelFont());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
