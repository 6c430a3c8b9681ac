/*
 * Draws a push-button bevel holding a rounded swatch, a corner tag when a colour name is bound,
 * and a drop-down arrow. A click asks the Platform for a colour and passes the result to
 * chooseColour, which emits colourChosen only on a change. The tooltip has two parts: ownToolTip_
 * records the program's text from ToolTipChange events, and setBoundName rebuilds the shown tip
 * from it and the name. settingToolTip_ keeps that rebuild from being recorded as the program's
 * own text.
 */
#include "widgets/colour_picker.h"

#include "desktop/platform.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>

ColourPicker::ColourPicker(Platform& platform, QWidget* parent) : QAbstractButton(parent), platform_(platform)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // clicked fires for keyboard activation as well as the mouse, since the button takes strong
    // focus.
    connect(this, &QAbstractButton::clicked, this, &ColourPicker::chooseByUser);
}

void ColourPicker::setColour(ColourValue colour)
{
    colour_ = colour;
    update();
}

void ColourPicker::setBoundName(const QString& name)
{
    if (name == boundName_)
        return;
    boundName_ = name;
    // setToolTip delivers a ToolTipChange event to event(); the flag stops the composed tip from
    // replacing ownToolTip_.
    settingToolTip_ = true;
    // For example, an own tip "Fill" with the name "accent" shows "Fill", a line break, then
    // "@color/accent"; with no own tip only "@color/accent" shows, and an empty name restores the
    // own tip.
    setToolTip(name.isEmpty() ? ownToolTip_
                              : (ownToolTip_.isEmpty() ? QString() : ownToolTip_ + QLatin1Char('\n')) +
                                    QStringLiteral("@color/") + name);
    settingToolTip_ = false;
    update();
}

bool ColourPicker::event(QEvent* event)
{
    // A tooltip set from outside is the program's own; the name is added to it.
    if (event->type() == QEvent::ToolTipChange && !settingToolTip_ && boundName_.isEmpty())
        ownToolTip_ = toolTip();
    return QAbstractButton::event(event);
}

QSize ColourPicker::sizeHint() const
{
    return {58, 24};
}

void ColourPicker::chooseByUser()
{
    // An empty result leaves the colour as it was and emits nothing.
    if (const std::optional<ColourValue> chosen = platform_.chooseColour(window(), colour_))
        chooseColour(*chosen);
}

void ColourPicker::chooseColour(ColourValue colour)
{
    // Choosing the current colour again is silent.
    if (colour == colour_)
        return;
    setColour(colour);
    emit colourChosen(colour_);
}

void ColourPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    if (isDown())
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // Swatch on the left, a small drop-down arrow on the right.
    const int arrowWidth = width() >= 40 ? 12 : 0;
    // Insets of 4.5 put the 1 px pen on pixel centres, so the antialiased border covers single
    // pixels instead of blurring over two.
    const QRectF swatch = QRectF(rect()).adjusted(4.5, 4.5, -4.5 - arrowWidth, -4.5);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = ToQColor(colour_);
    QColor edge = palette().color(QPalette::Mid);
    if (!isEnabled()) {
        fill.setAlpha(90);
        edge.setAlpha(90);
    }
    QPainterPath path;
    path.addRoundedRect(swatch, 2.5, 2.5);
    // Disabled colours are dimmed to alpha 90 but get no checkerboard, so only a colour's own
    // translucency shows checks.
    if (fill.alpha() < 255 && isEnabled()) {
        // A translucent colour over a checkerboard, as colour dialogs show one.
        painter.save();
        painter.setClipPath(path);
        // Whole pixels, so that each cell is one flat grey.
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Rounded outward to whole pixels; the clip path trims the cells to the rounded shape.
        const QRect cells = swatch.toAlignedRect();
        painter.fillRect(cells, Qt::white);
        const int cell = 4;
        for (int y = 0; y * cell < cells.height(); ++y)
            for (int x = (y % 2); x * cell < cells.width(); x += 2)
                painter.fillRect(QRect(cells.left() + x * cell, cells.top() + y * cell, cell, cell),
                                 QColor(0xCC, 0xCC, 0xCC));
        painter.restore();
    }
    painter.fillPath(path, fill);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(path);
    if (!boundName_.isEmpty()) {
        // A bound colour: a tag in the swatch's top-left corner.
        QPainterPath tag;
        // A right triangle with 9 px legs, drawn after the swatch so it sits on top of it.
        tag.moveTo(swatch.topLeft());
        tag.lineTo(swatch.topLeft() + QPointF(9, 0));
        tag.lineTo(swatch.topLeft() + QPointF(0, 9));
        tag.closeSubpath();
        painter.fillPath(tag, palette().color(QPalette::Highlight));
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 1));
        painter.drawPath(tag);
    }

    if (arrowWidth > 0) {
        // With a width of 58 and a height of 24, the centre is at (48, 13): in the 12 px right of
        // the swatch, one pixel below the middle. The triangle is 7 px wide and 4 px tall and
        // points down.
        const QPointF centre(width() - 4.0 - arrowWidth / 2.0, height() / 2.0 + 1.0);
        QPainterPath arrow;
        arrow.moveTo(centre + QPointF(-3.5, -2));
        arrow.lineTo(centre + QPointF(3.5, -2));
        arrow.lineTo(centre + QPointF(0, 2));
        arrow.closeSubpath();
        painter.fillPath(arrow,
                         palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    }
}
