#pragma once

#include "preview/preview_shapes.h"
#include "support/window_fixture.h"
#include "widgets/canvas_widget.h"
#include "widgets/colour_picker.h"
#include "widgets/tab_control.h"

#include <QCheckBox>
#include <QComboBox>

// A main window whose palette worker has finished (so that its first preview
// cannot land in the middle of a test), with the preview canvas at hand.
class PreviewTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        settle();
    }

    Canvas& canvas() { return window->c.preview->canvas(); }
    MainControls& c() { return window->c; }
    // The page shown, with what the test put into the controls taken as edited.
    void showPage(int page)
    {
        TakeControlsAsEdited(*window);
        window->c.designTabs->setCurrentIndex(page);
    }

    // What a pick from the list's popup does: the selection, then the user's signal.
    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // Covers the canvas with one colour no preview paints, to see whether anything repaints it.
    static constexpr ColourValue Marker = 0x010203;
    void markCanvas()
    {
        canvas().fillGradient({0, 0, canvas().width(), canvas().height()}, GradientDirection::LeftToRight, Marker,
                              std::nullopt, Marker);
    }
    bool canvasStillMarked()
    {
        for (int y = 0; y < canvas().height(); ++y)
            for (int x = 0; x < canvas().width(); ++x)
                if (canvas().pixel(x, y) != Marker)
                    return false;
        return true;
    }
};
