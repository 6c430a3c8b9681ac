/*
 * Keeps the design panel's option controls consistent. Small rules enable a control from the state
 * of the one it depends on. Handlers store the gradient angles and type in window.state for the
 * exports, or repaint a preview. Each On handler runs the single rule or update for the control
 * that changed. RefreshDesignOptions runs every rule and both angles after the program has set the
 * controls.
 */
#include "app/design_options.h"

#include "app/main_window.h"
#include "design/design_choices.h"
#include "platform/colour_picker.h"
#include "preview/background_preview.h"
#include "preview/click_ripple_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QString>

namespace {

// Each rule reads its source control as it is now, so running it twice changes nothing.
void ApplyShadowOffer(MainControls& c)
{
    // A drop shadow only suits a rectangle rounded on all four corners.
    c.选择框9->setEnabled(c.组合框_xml边角->currentIndex() == 0);
}

void ApplyBorderColourUse(MainControls& c)
{
    // Disabling only greys the border colour picker out; its colour stays as it is.
    c.颜色选择器_xml_4->setEnabled(c.选择框6->isChecked());
}

void ApplyShadowColourUse(MainControls& c)
{
    c.颜色选择器_xml_5->setEnabled(c.选择框9->isChecked());
}

void ApplyClickBorderColourUse(MainControls& c)
{
    // One border check box governs both the normal and the pressed border colours.
    const bool on = c.选择框_点击边框->isChecked();
    c.颜色选择器_b1->setEnabled(on);
    c.颜色选择器_b2->setEnabled(on);
}

} // namespace

int DirectionDegrees(int index)
{
    // No selection (-1) or an unknown position reads as left to right.
    return GradientAngle(DirectionFromIndex(index).value_or(Direction::LeftToRight));
}

QString GradientTypeFor(int index)
{
    // Position 0 gives linear and 2 gives sweep. Every other position, including 1 and -1, gives
    // radial.
    if (index == 0)
        return QStringLiteral("linear");
    if (index == 2)
        return QStringLiteral("sweep");
    return QStringLiteral("radial");
}

void OnBackgroundCornerSetChanged(MainWindow& window)
{
    ApplyShadowOffer(window.c);
}

void OnBorderClicked(MainWindow& window)
{
    ApplyBorderColourUse(window.c);
}

void OnShadowClicked(MainWindow& window)
{
    ApplyShadowColourUse(window.c);
}

void OnMiddleColourClicked(MainWindow& window)
{
    // This handler only repaints; it stores no state.
    PaintBackgroundPreview(window);
}

void OnClickBorderClicked(MainWindow& window)
{
    ApplyClickBorderColourUse(window.c);
}

void OnBackgroundDirectionChanged(MainWindow& window)
{
    window.state.BackgroundGradientAngle = DirectionDegrees(window.c.组合框_渐变角度->currentIndex());
}

void OnClickDirectionChanged(MainWindow& window)
{
    window.state.ClickGradientAngle = DirectionDegrees(window.c.组合框_渐变方向->currentIndex());
    // Only the click direction repaints its preview here; the background direction handler just
    // stores the angle.
    PaintClickPreview(window, false);
}

void OnGradientTypeChanged(MainWindow& window)
{
    window.state.GradientTypeName = GradientTypeFor(window.c.组合框_渐变类型->currentIndex());
}

void RefreshDesignOptions(MainWindow& window)
{
    // The shadow offer runs before the shadow colour rule. Neither rule unchecks a box, so each
    // reads the controls as they were set.
    ApplyShadowOffer(window.c);
    ApplyBorderColourUse(window.c);
    ApplyShadowColourUse(window.c);
    ApplyClickBorderColourUse(window.c);
    window.state.BackgroundGradientAngle = DirectionDegrees(window.c.组合框_渐变角度->currentIndex());
    window.state.ClickGradientAngle = DirectionDegrees(window.c.组合框_渐变方向->currentIndex());
}
