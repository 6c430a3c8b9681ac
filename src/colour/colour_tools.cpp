#include "colour/colour_tools.h"

#include "desktop/platform.h"
#include "widgets/art.h"
#include "widgets/canvas_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableWidget>
#include <optional>

namespace {

QCursor DropperCursor()
{
    // The tip of the dropper is the hot spot.
    return QCursor(QPixmap::fromImage(ArtImage(QStringLiteral("eyedropper-cursor"), 32, 32)), 8, 22);
}

// Tells where a press on the palette grid begins a drag and where it ends.
class GridDragWatch final : public QObject {
public:
    GridDragWatch(ColourTools& tools, QObject* parent) : QObject(parent), tools_(tools) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && !held_) {
            held_ = true;
            emit tools_.dragStarted();
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            // The click the release then makes picks the cell the drag ended on again: no new step.
            finish();
        } else if (event->type() == QEvent::Hide || event->type() == QEvent::UngrabMouse) {
            finish();
        }
        return false;
    }

private:
    void finish()
    {
        if (!held_)
            return;
        held_ = false;
        emit tools_.dragFinished();
    }

    ColourTools& tools_;
    bool held_ = false;
};

// Cancels picking on Escape and when the grab went away without a click
// reaching the button (another application), so the eyedropper never stays stuck.
class GrabWatch final : public QObject {
public:
    explicit GrabWatch(ColourTools& tools, QObject* parent) : QObject(parent), tools_(tools) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (tools_.eyedropperActive() && (escape || event->type() == QEvent::UngrabMouse)) {
            tools_.cancelEyedropper();
            return escape;
        }
        return false;
    }

private:
    ColourTools& tools_;
};

// Keyboard manners of the palette grid: moving the current cell only looks,
// Enter or Space picks it, and the empty row 0 is never where the keyboard lands.
class GridKeyWatch final : public QObject {
public:
    GridKeyWatch(ColourTools& tools, QTableWidget& grid) : QObject(&tools), tools_(tools), grid_(grid) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                leaveRowZero();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
            if (modifiers == Qt::NoModifier &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
                tools_.onPaletteCellEntered();
                return true;
            }
            // Focus may have come before the rows: the first move lands on row 1.
            if (Navigates(key->key()) && leaveRowZero())
                return true;
        }
        return false;
    }

private:
    static bool Navigates(int key)
    {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    }

    // Makes row 1 current when nothing past row 0 is; whether it did.
    bool leaveRowZero()
    {
        if (grid_.currentRow() >= 1 || grid_.rowCount() < 2)
            return false;
        grid_.setCurrentCell(1, qMax(grid_.currentColumn(), 0), QItemSelectionModel::NoUpdate);
        return true;
    }

    ColourTools& tools_;
    QTableWidget& grid_;
};

// The idle dropper in grey, half transparent, for a desktop that lets it read nothing.
QImage DisabledDropper()
{
    QImage image = ArtImage(QStringLiteral("eyedropper-idle"), 32, 32).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int grey = qGray(pixel);
            image.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(pixel) / 2));
        }
    return image;
}

// The colour of a palette cell; row 0 and empty cells hold none.
std::optional<ColourValue> CellColour(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* cell = grid.item(row, column);
    if (row < 1 || !cell || cell->background().style() == Qt::NoBrush)
        return std::nullopt;
    return FromQColor(cell->background().color());
}

} // namespace

ColourTools::ColourTools(Platform& platform, const Controls& controls, QObject* parent)
    : QObject(parent), platform_(platform), c_(controls)
{
    connect(c_.eyedropper, &CanvasWidget::leftPressed, this, [this](QPoint at) { onEyedropperPressed(at); });
    connect(c_.eyedropper, &CanvasWidget::mouseMoved, this, [this](QPoint at) { onEyedropperMoved(at); });
    connect(c_.eyedropper, &CanvasWidget::leftReleased, this, [this](QPoint at) { onEyedropperReleased(at); });
    c_.eyedropper->installEventFilter(new GrabWatch(*this, this));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            cancelEyedropper();
    });
    c_.eyedropper->setToolTip(
        platform_.screenReadable()
            ? tr("屏幕取色：单击此处，移到要取的颜色上再单击；\n或按住拖到那里再松开。Esc 取消。\n"
                 "取到的颜色成为样本，单击样本即用到所选目标")
            : tr("屏幕取色：单击此处，用桌面的取色工具取色。\n取到的颜色成为样本，单击样本即用到所选目标"));
    connect(c_.swatch, &CanvasWidget::leftReleased, this, [this](QPoint at) { onSwatchClicked(at); });
    c_.swatch->setToolTip(tr("样本：单击把这个颜色用到所选目标"));
    connect(c_.strip, &CanvasWidget::leftReleased, this, [this](QPoint at) { onShadePicked(at); });
    c_.grid->viewport()->installEventFilter(new GridDragWatch(*this, this));
    connect(this, &ColourTools::dragStarted, this, [this] { paletteHeld_ = true; });
    connect(this, &ColourTools::dragFinished, this, [this] { paletteHeld_ = false; });
    c_.grid->installEventFilter(new GridKeyWatch(*this, *c_.grid));
    connect(c_.grid, &QTableWidget::currentCellChanged, this, [this] { onPaletteCurrentCellChanged(); });
    connect(c_.grid, &QTableWidget::cellClicked, this,
            [this](int row, int column) { onPaletteCellClicked(row, column); });
    // Asked once at start-up and in the background, so that a desktop without a
    // picker shows a disabled eyedropper before anyone presses it, and start-up
    // never waits on the bus.
    if (!platform_.screenReadable())
        platform_.probeDesktopColourPicker(this, [this](bool offered) {
            if (!offered)
                refuseEyedropper();
        });
}

ColourTools::~ColourTools()
{
    // The controls outlive the tools by a little while the window goes.
    disconnect(c_.eyedropper, nullptr, this, nullptr);
    disconnect(c_.strip, nullptr, this, nullptr);
    disconnect(c_.swatch, nullptr, this, nullptr);
    disconnect(c_.grid, nullptr, this, nullptr);
    if (eyedropperActive_) {
        c_.eyedropper->releaseKeyboard();
        c_.eyedropper->releaseMouse();
    }
}

void ColourTools::showSample(ColourValue colour)
{
    Canvas& canvas = c_.strip->canvas();
    canvas.clear();
    canvas.fillGradient({0, 0, canvas.width(), canvas.height()}, GradientDirection::LeftToRight, 0xFFFFFF, colour,
                        0x000000);
    c_.strip->update();
    c_.swatch->setBackgroundColour(colour);
}

void ColourTools::onEyedropperPressed(QPoint at)
{
    if (eyedropperActive_) {
        // The press of the click that ends picking: whether it stays on the button tells the two ends apart.
        if (pickingUntilClick_)
            pointerLeftDropper_ = !c_.eyedropper->rect().contains(at);
        return;
    }
    if (!platform_.screenReadable()) {
        if (!desktopPickPending_ && c_.eyedropper->isEnabled())
            pickFromDesktop();
        return;
    }
    CanvasWidget& button = *c_.eyedropper;
    swatchBefore_ = c_.swatch->canvas().background();
    stripBefore_ = c_.strip->canvas();
    pointerLeftDropper_ = false;
    pickingUntilClick_ = false;
    button.setCursor(DropperCursor());
    button.setPicture(ArtImage(QStringLiteral("eyedropper-drag"), 32, 32));
    button.repaint(); // the dropper seems lifted off the button before the drag starts
    button.grabMouse();
    button.grabKeyboard();
    eyedropperActive_ = true;
}

void ColourTools::onEyedropperMoved(QPoint at)
{
    if (!eyedropperActive_)
        return;
    if (!c_.eyedropper->rect().contains(at))
        pointerLeftDropper_ = true;
    showSample(platform_.screenPixelUnderPointer());
}

void ColourTools::onEyedropperReleased(QPoint at)
{
    if (!eyedropperActive_)
        return;
    const bool onButton = c_.eyedropper->rect().contains(at);
    if (pickingUntilClick_) {
        // Clicking the eyedropper again puts it down, as Esc does; a click
        // anywhere else takes the colour under it.
        if (onButton && !pointerLeftDropper_) {
            cancelEyedropper();
            return;
        }
        showSample(platform_.screenPixelUnderPointer());
    } else if (onButton && !pointerLeftDropper_) {
        // A plain click: the user has no button held to drag with, so picking
        // goes on with the pointer until the next click.
        pickingUntilClick_ = true;
        pointerLeftDropper_ = false;
        c_.eyedropper->setMouseTracking(true); // moves without a button held
        return;
    }
    endEyedropper();
}

void ColourTools::cancelEyedropper()
{
    if (!eyedropperActive_)
        return;
    endEyedropper();
    c_.strip->canvas() = stripBefore_;
    c_.strip->update();
    c_.swatch->setBackgroundColour(swatchBefore_);
}

void ColourTools::endEyedropper()
{
    CanvasWidget& button = *c_.eyedropper;
    eyedropperActive_ = false;
    pickingUntilClick_ = false;
    button.setMouseTracking(false);
    button.releaseKeyboard();
    button.releaseMouse();
    button.unsetCursor();
    button.setPicture(ArtImage(QStringLiteral("eyedropper-idle"), 32, 32));
}

void ColourTools::pickFromDesktop()
{
    desktopPickPending_ = true;
    c_.eyedropper->setPicture(ArtImage(QStringLiteral("eyedropper-drag"), 32, 32));
    platform_.pickDesktopColour(this, [this](DesktopColour answer) {
        desktopPickPending_ = false;
        c_.eyedropper->setPicture(ArtImage(QStringLiteral("eyedropper-idle"), 32, 32));
        switch (answer.outcome) {
        case DesktopColour::Outcome::Picked:
            // As at the end of a drag: the sample shows it, no design colour changes.
            showSample(answer.colour);
            break;
        case DesktopColour::Outcome::Cancelled:
            break;
        case DesktopColour::Outcome::Failed:
            refuseEyedropper();
            break;
        }
    });
}

void ColourTools::refuseEyedropper()
{
    CanvasWidget& button = *c_.eyedropper;
    button.setEnabled(false);
    button.setPicture(DisabledDropper());
    button.setToolTip(tr("此桌面不允许读取屏幕颜色，也没有可用的取色服务"));
}

void ColourTools::onSwatchClicked(QPoint at)
{
    // Released where it was pressed: a press dragged off the swatch picks nothing.
    if (!c_.swatch->rect().contains(at))
        return;
    emit colourPicked(c_.swatch->canvas().background());
}

void ColourTools::onShadePicked(QPoint at)
{
    // Qt sends the release to the strip wherever the pointer went after the
    // press: only a release over the strip picks, so the marker never leaves it.
    const Canvas& strip = c_.strip->canvas();
    if (at.x() < 0 || at.y() < 0 || at.x() >= strip.width() || at.y() >= strip.height())
        return;
    // The strip's own pixels are what the screen shows there, and reading them
    // needs no access to the screen.
    const ColourValue shade = strip.pixel(at.x(), at.y());
    c_.marker->move(c_.strip->x() + at.x() - 4, c_.marker->y());
    c_.swatch->setBackgroundColour(shade);
    emit colourPicked(shade);
}

void ColourTools::onPaletteCurrentCellChanged()
{
    // Only the mouse chooses by moving the current cell: the keyboard walks
    // through the cells to find one and picks with Enter or Space.
    if (paletteHeld_)
        choosePaletteCell(c_.grid->currentRow(), c_.grid->currentColumn());
}

void ColourTools::onPaletteCellEntered()
{
    choosePaletteCell(c_.grid->currentRow(), c_.grid->currentColumn());
}

void ColourTools::choosePaletteCell(int row, int column)
{
    const std::optional<ColourValue> colour = CellColour(*c_.grid, row, column);
    if (!colour)
        return;
    showSample(*colour);
    emit colourPicked(*colour);
}

void ColourTools::onPaletteCellClicked(int row, int column)
{
    if (const std::optional<ColourValue> colour = CellColour(*c_.grid, row, column))
        emit colourPicked(*colour);
}
