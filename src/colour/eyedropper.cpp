/*
 * Drives the screen eyedropper on 画板5 and the shade strip 画板2 through free functions that all work
 * on one MainWindow. A press grabs mouse and keyboard and swaps the cursor and picture. Each move
 * then samples the screen pixel under the pointer. A release, Escape, a lost grab or the
 * application going inactive all end the drag through OnEyedropperReleased.
 * window.EyedropperActive is the shared state, and every handler checks it so that repeated or
 * late events do nothing. DisconnectColourTools undoes the filter and the application connection
 * that ConnectColourTools made.
 */
#include "colour/eyedropper.h"

#include "app/art.h"
#include "app/main_window.h"
#include "colour/palette_grid.h"
#include "colour/pick_targets.h"
#include "platform/canvas_widget.h"
#include "platform/platform.h"
#include "platform/tab_control.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>

namespace {

QCursor DropperCursor()
{
    // The tip of the dropper is the hot spot.
    return QCursor(QPixmap::fromImage(ArtImage(QStringLiteral("eyedropper-cursor"), 32, 32)), 8, 22);
}

// The object name lets DisconnectColourTools find and delete this filter among 画板5's direct
// children without keeping a pointer to it.
constexpr char GrabWatchName[] = "eyedropper-grab-watch";

// Ends a drag whose grab went away without a release reaching the button.
class GrabWatch final : public QObject {
public:
    // Parented to 画板5, so Qt destroys the filter with the button if nothing deleted it first.
    explicit GrabWatch(MainWindow& window) : QObject(window.c.画板5), window_(window)
    {
        setObjectName(QLatin1String(GrabWatchName));
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool escape =
            event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // Outside a drag, Escape and UngrabMouse pass through untouched.
        if (window_.EyedropperActive && (escape || event->type() == QEvent::UngrabMouse)) {
            OnEyedropperReleased(window_);
            // Escape is consumed so no other handler sees it; UngrabMouse is left to go on.
            return escape;
        }
        return false;
    }

private:
    MainWindow& window_;
};

} // namespace

void OnEyedropperPressed(MainWindow& window)
{
    // A second press during a drag changes nothing, so the cursor, picture and grabs are set only
    // once.
    if (window.EyedropperActive)
        return;
    CanvasWidget& button = *window.c.画板5;
    button.setCursor(DropperCursor());
    button.setPicture(ArtImage(QStringLiteral("eyedropper-drag"), 32, 32));
    button.repaint(); // the dropper seems lifted off the button before the drag starts
    // With the mouse grabbed, every move and the release reach the button even far off it, which
    // is how moves sample the whole screen.
    button.grabMouse();
    button.grabKeyboard();
    window.EyedropperActive = true;
}

void OnEyedropperMoved(MainWindow& window)
{
    if (!window.EyedropperActive)
        return;
    // Nothing is routed to a design colour here; only the sample follows the pointer.
    ShowSample(window, window.platform.screenPixelUnderPointer());
}

// Ending routes nothing: the last sampled colour simply stays shown.
void OnEyedropperReleased(MainWindow& window)
{
    if (!window.EyedropperActive)
        return;
    CanvasWidget& button = *window.c.画板5;
    // The flag is cleared before the grab is released, so an UngrabMouse caused by that release
    // finds the drag already over.
    window.EyedropperActive = false;
    button.releaseKeyboard();
    button.releaseMouse();
    button.unsetCursor();
    button.setPicture(ArtImage(QStringLiteral("eyedropper-idle"), 32, 32));
}

void OnShadePicked(MainWindow& window, QPoint at)
{
    // Qt sends the release to the strip wherever the pointer went after the
    // press: only a release over the strip picks, so the marker never leaves it.
    const Canvas& strip = window.c.画板2->canvas();
    // For example, on a strip 200 wide, a release at x = 200 or x = -3 returns here.
    if (at.x() < 0 || at.y() < 0 || at.x() >= strip.width() || at.y() >= strip.height())
        return;
    // The strip's own pixels are what the screen shows there, and reading them
    // needs no screen access.
    const ColourValue shade = strip.pixel(at.x(), at.y());
    QLabel& marker = *window.c.图片框_倒三角;
    // The marker is placed four pixels left of the point and keeps its height. A strip at x = 40
    // clicked at 10 puts it at 46.
    marker.move(window.c.画板2->x() + at.x() - 4, marker.y());
    window.c.画板4->setBackgroundColour(shade);
    // The swatch shows the shade first, then RoutePickedColour takes it.
    RoutePickedColour(window, shade);
}

void ConnectColourTools(MainWindow& window)
{
    MainControls& c = window.c;
    // These lambdas drop the point they are given; only the strip's release below uses it.
    QObject::connect(c.画板5, &CanvasWidget::leftPressed, &window, [&window] { OnEyedropperPressed(window); });
    QObject::connect(c.画板5, &CanvasWidget::mouseMoved, &window, [&window] { OnEyedropperMoved(window); });
    QObject::connect(c.画板5, &CanvasWidget::leftReleased, &window, [&window] { OnEyedropperReleased(window); });
    c.画板5->installEventFilter(new GrabWatch(window));
    // Another application taking focus ends the drag as a release would.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &window, [&window](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            OnEyedropperReleased(window);
    });
    QObject::connect(c.画板2, &CanvasWidget::leftReleased, &window,
                     [&window](QPoint at) { OnShadePicked(window, at); });

    QObject::connect(c.高级选择夹6, &QTabWidget::currentChanged, &window,
                     [&window](int page) { RebuildPickTargets(window, page); });
    QObject::connect(c.高级表格1, &QTableWidget::currentCellChanged, &window,
                     [&window] { OnPaletteCurrentCellChanged(window); });
    QObject::connect(c.高级表格1, &QTableWidget::cellClicked, &window,
                     [&window](int row, int column) { OnPaletteCellClicked(window, row, column); });
}

void DisconnectColourTools(MainWindow& window)
{
    // With the flag cleared, OnEyedropperMoved and OnEyedropperReleased return at once.
    window.EyedropperActive = false;
    // If no such child is found, deleting the null pointer does nothing.
    delete window.c.画板5->findChild<QObject*>(QLatin1String(GrabWatchName), Qt::FindDirectChildrenOnly);
    // This removes every connection from qGuiApp to the window, including the application-state
    // one.
    QObject::disconnect(qGuiApp, nullptr, &window, nullptr);
}
