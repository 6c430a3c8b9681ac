// The small dialogs for custom corner radii and the border style: their
// spin boxes, and the answers the desktop's dialogs give.
#include "app/border_style_dialog.h"
#include "app/corner_radii_dialog.h"
#include "desktop/qt_platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One expected spin box, found by object name, with its range.
struct SpinRecord {
    const char* name;
    int minimum;
    int maximum;
};

// For each record, asserts that the named box exists. A missing box returns from this helper, so
// later records go unchecked.
void ExpectSpinBoxes(const QDialog& dialog, std::initializer_list<SpinRecord> records)
{
    for (const SpinRecord& r : records) {
        auto* box = dialog.findChild<QSpinBox*>(QString::fromUtf8(r.name));
        ASSERT_NE(box, nullptr) << r.name;
        EXPECT_EQ(box->minimum(), r.minimum) << r.name;
        EXPECT_EQ(box->maximum(), r.maximum) << r.name;
        EXPECT_TRUE(box->isEnabled()) << r.name;
    }
}

// Typed over what was there: the spin box holds its range, keystroke by keystroke.
int Typed(QSpinBox* box, const QString& text)
{
    // Selecting everything first makes the typed text replace the value instead of adding digits
    // to it. Enter commits the text, and the returned value is what the box kept.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
    return box->value();
}

// Runs the desktop's dialog, answering it as soon as it shows.
template <typename Answer, typename Ask>
std::optional<Answer> AnswerModal(Ask ask, const std::function<void(QDialog&)>& user)
{
    bool answered = false;
    // A zero-delay timer fires only once an event loop runs, which is inside the modal dialog that
    // ask() opens. So the active modal widget is that dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no modal dialog is active when the timer fires, the callback is skipped and answered
        // stays false, which the check after ask() reports.
        if (!dialog)
            return;
        answered = true;
        user(*dialog);
    });
    // Blocks in the dialog's own event loop until the user callback closes it.
    std::optional<Answer> answer = ask();
    EXPECT_TRUE(answered);
    return answer;
}

QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // Gives null when the dialog has no button box; QDialogButtonBox::button likewise gives null
    // for a button the box lacks.
    return buttons ? buttons->button(which) : nullptr;
}

} // namespace

TEST(CornerRadiiDialog, FourSpinBoxesOfZeroToFiveHundredDpStartAtTheRadiiGiven)
{
    // Radii are passed in the order top left, top right, bottom right, bottom left, matching the
    // object names checked below.
    CornerRadiiDialog dialog({1, 22, 333, 500});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("自定义圆角"));
    ExpectSpinBoxes(
        dialog, {{"调节框_左上", 0, 500}, {"调节框_右上", 0, 500}, {"调节框_右下", 0, 500}, {"调节框_左下", 0, 500}});
    EXPECT_EQ(dialog.topLeft->value(), 1);
    EXPECT_EQ(dialog.topRight->value(), 22);
    EXPECT_EQ(dialog.bottomRight->value(), 333);
    EXPECT_EQ(dialog.bottomLeft->value(), 500);
    EXPECT_EQ(dialog.radii(), (CornerRadii{1, 22, 333, 500}));
    EXPECT_EQ(dialog.topLeft->suffix(), QStringLiteral(" dp"));
}

TEST(CornerRadiiDialog, EachSpinBoxIsItsOwnCornerAndHoldsTheRange)
{
    CornerRadiiDialog dialog({});
    const struct {
        QSpinBox* box;
        const char* typed;
        int value;
        CornerRadii radii;
    } cases[] = {
        {dialog.topLeft, "16", 16, {16, 0, 0, 0}},
        {dialog.topRight, "28", 28, {16, 28, 0, 0}},
        {dialog.bottomRight, "499", 499, {16, 28, 499, 0}},
        {dialog.bottomLeft, "8", 8, {16, 28, 499, 8}},
        // A number typed past the maximum becomes the maximum; a minus sign is not taken.
        {dialog.topLeft, "600", 500, {500, 28, 499, 8}},
        {dialog.topRight, "-5", 5, {500, 5, 499, 8}},
    };
    // The cases run in order on one dialog, so each expected CornerRadii carries the values typed
    // in the earlier cases.
    for (const auto& test : cases) {
        EXPECT_EQ(Typed(test.box, QString::fromLatin1(test.typed)), test.value) << test.typed;
        EXPECT_EQ(dialog.radii(), test.radii) << test.typed;
    }
}

TEST(BorderStyleDialog, WidthAndDashSpinBoxesHoldTheirRanges)
{
    BorderStyleDialog dialog({3, 4, 2});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("边框样式"));
    // Width ranges from 1 to 20, dash length and gap from 0 to 50.
    ExpectSpinBoxes(dialog, {{"调节框_边框宽度", 1, 20}, {"调节框_虚线长度", 0, 50}, {"调节框_虚线间隔", 0, 50}});
    EXPECT_EQ(dialog.style(), (BorderStyle{3, 4, 2}));
    const struct {
        QSpinBox* box;
        const char* typed;
        int value;
        BorderStyle style;
    } cases[] = {
        {dialog.width, "20", 20, {20, 4, 2}},      {dialog.width, "2", 2, {2, 4, 2}},
        {dialog.width, "99", 20, {20, 4, 2}},      {dialog.width, "0", 20, {20, 4, 2}},
        {dialog.dashWidth, "50", 50, {20, 50, 2}}, {dialog.dashGap, "51", 50, {20, 50, 50}},
        {dialog.dashWidth, "0", 0, {20, 0, 50}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Typed(test.box, QString::fromLatin1(test.typed)), test.value) << test.typed;
        EXPECT_EQ(dialog.style(), test.style) << test.typed;
    }
}

// Every spin box of the shape dialogs: a number typed past its maximum, digit
// by digit, ends at the maximum, however far past it goes.
TEST(ShapeDialogs, EverySpinBoxTakesANumberPastItsMaximumAsTheMaximum)
{
    CornerRadiiDialog corners({});
    BorderStyleDialog border({});
    // Default-constructed dialogs supply the boxes: four corners plus three border fields make
    // seven.
    const QList<QSpinBox*> boxes = corners.findChildren<QSpinBox*>() + border.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 7);
    for (QSpinBox* box : boxes) {
        const QString name = box->objectName();
        for (const QString& typed :
             {QString::number(box->maximum() + 1), QString::number(box->maximum()) + "9", QStringLiteral("99999")}) {
            // Reset to the minimum so that each attempt starts from the same value.
            box->setValue(box->minimum());
            EXPECT_EQ(Typed(box, typed), box->maximum()) << name.toStdString() << " " << typed.toStdString();
            // The shown text carries the dp suffix on every box, border fields included.
            EXPECT_EQ(box->text(), QString::number(box->maximum()) + " dp") << name.toStdString();
        }
        // A number in the range is taken as typed.
        EXPECT_EQ(Typed(box, QString::number(box->maximum() - 1)), box->maximum() - 1) << name.toStdString();
    }
}

// Tab walks the corners as they are read: top left, top right, bottom left,
// bottom right; four numbers typed with Tab between land where they are read.
TEST(CornerRadiiDialog, TabGoesInReadingOrder)
{
    CornerRadiiDialog dialog({20, 20, 0, 0});
    // The dialog must be shown and active for focus and Tab to behave as they do for a user.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    dialog.topLeft->setFocus();
    QList<QWidget*> visited;
    for (const char* typed : {"1", "2", "3", "4"}) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        visited << focused;
        if (auto* box = qobject_cast<QSpinBox*>(focused)) {
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(typed));
        }
        // Tab goes to whichever widget has focus, so the walk follows the dialog's real tab order.
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (QList<QWidget*>{dialog.topLeft, dialog.topRight, dialog.bottomLeft, dialog.bottomRight}));
    // The third number went to bottom left and the fourth to bottom right. Read in top left, top
    // right, bottom right, bottom left order, the radii are 1, 2, 4, 3.
    EXPECT_EQ(dialog.radii(), (CornerRadii{1, 2, 4, 3}));
    // Shift+Tab walks back the same way.
    dialog.bottomRight->setFocus();
    QTest::keyClick(dialog.bottomRight, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.bottomLeft);
}

// Values that cannot be chosen start the dialog at the nearest that can.
TEST(ShapeDialogs, StartingValuesOutsideTheRangesShowAtTheirEnds)
{
    // Each value is clamped to its box's range: -4 becomes 0, and 501 and 9999 become 500. For the
    // border, width 0 rises to 1, 51 drops to 50 and -1 rises to 0.
    CornerRadiiDialog corners({-4, 501, 9999, 0});
    EXPECT_EQ(corners.radii(), (CornerRadii{0, 500, 500, 0}));
    BorderStyleDialog border({0, 51, -1});
    EXPECT_EQ(border.style(), (BorderStyle{1, 50, 0}));
}

TEST(ShapeDialogs, TheDesktopDialogsAnswerOkWithTheValuesAndCancelWithNothing)
{
    // The real desktop platform, so AskCornerRadii and AskBorderStyle open modal dialogs that
    // AnswerModal answers.
    QtPlatform desktop;
    const auto cornersAnswered = AnswerModal<CornerRadii>(
        [&] {
            return AskCornerRadii(desktop, nullptr, {10, 10, 10, 10});
        },
        [](QDialog& dialog) {
            auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("调节框_右下"));
            ASSERT_NE(box, nullptr);
            box->setValue(42);
            Button(dialog, QDialogButtonBox::Ok)->click();
        });
    EXPECT_EQ(cornersAnswered, (CornerRadii{10, 10, 42, 10}));

    const auto cornersCancelled = AnswerModal<CornerRadii>(
        [&] {
            return AskCornerRadii(desktop, nullptr, {10, 10, 10, 10});
        },
        [](QDialog& dialog) {
            // The value set before Cancel must not show up in the result.
            dialog.findChild<QSpinBox*>(QStringLiteral("调节框_左上"))->setValue(3);
            Button(dialog, QDialogButtonBox::Cancel)->click();
        });
    EXPECT_FALSE(cornersCancelled.has_value());

    const auto borderAnswered = AnswerModal<BorderStyle>(
        [&] {
            return AskBorderStyle(desktop, nullptr, {1, 0, 0});
        },
        [](QDialog& dialog) {
            dialog.findChild<QSpinBox*>(QStringLiteral("调节框_边框宽度"))->setValue(3);
            dialog.findChild<QSpinBox*>(QStringLiteral("调节框_虚线长度"))->setValue(6);
            dialog.findChild<QSpinBox*>(QStringLiteral("调节框_虚线间隔"))->setValue(2);
            Button(dialog, QDialogButtonBox::Ok)->click();
        });
    EXPECT_EQ(borderAnswered, (BorderStyle{3, 6, 2}));

    // Escape closes the dialog the way Cancel does, and there is no answer.
    const auto borderEscaped = AnswerModal<BorderStyle>(
        [&] {
            return AskBorderStyle(desktop, nullptr, {1, 0, 0});
        },
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(borderEscaped.has_value());
}
