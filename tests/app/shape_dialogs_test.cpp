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

struct SpinRecord {
    const char* name;
    int minimum;
    int maximum;
};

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
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answered = true;
        user(*dialog);
    });
    std::optional<Answer> answer = ask();
    EXPECT_TRUE(answered);
    return answer;
}

QPushButton* Button(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(which) : nullptr;
}

} // namespace

TEST(CornerRadiiDialog, FourSpinBoxesOfZeroToFiveHundredDpStartAtTheRadiiGiven)
{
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
        // A keystroke that would leave the range is not taken.
        {dialog.topLeft, "600", 60, {60, 28, 499, 8}},
        {dialog.topRight, "-5", 5, {60, 5, 499, 8}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Typed(test.box, QString::fromLatin1(test.typed)), test.value) << test.typed;
        EXPECT_EQ(dialog.radii(), test.radii) << test.typed;
    }
}

TEST(BorderStyleDialog, WidthAndDashSpinBoxesHoldTheirRanges)
{
    BorderStyleDialog dialog({3, 4, 2});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("边框样式"));
    ExpectSpinBoxes(dialog, {{"调节框_边框宽度", 1, 20}, {"调节框_虚线长度", 0, 50}, {"调节框_虚线间隔", 0, 50}});
    EXPECT_EQ(dialog.style(), (BorderStyle{3, 4, 2}));
    const struct {
        QSpinBox* box;
        const char* typed;
        int value;
        BorderStyle style;
    } cases[] = {
        {dialog.width, "20", 20, {20, 4, 2}},  {dialog.width, "25", 2, {2, 4, 2}},
        {dialog.width, "0", 2, {2, 4, 2}},     {dialog.dashWidth, "50", 50, {2, 50, 2}},
        {dialog.dashGap, "51", 5, {2, 50, 5}}, {dialog.dashWidth, "0", 0, {2, 0, 5}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Typed(test.box, QString::fromLatin1(test.typed)), test.value) << test.typed;
        EXPECT_EQ(dialog.style(), test.style) << test.typed;
    }
}

// Values that cannot be chosen start the dialog at the nearest that can.
TEST(ShapeDialogs, StartingValuesOutsideTheRangesShowAtTheirEnds)
{
    CornerRadiiDialog corners({-4, 501, 9999, 0});
    EXPECT_EQ(corners.radii(), (CornerRadii{0, 500, 500, 0}));
    BorderStyleDialog border({0, 51, -1});
    EXPECT_EQ(border.style(), (BorderStyle{1, 50, 0}));
}

TEST(ShapeDialogs, TheDesktopDialogsAnswerOkWithTheValuesAndCancelWithNothing)
{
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

    const auto borderEscaped = AnswerModal<BorderStyle>(
        [&] {
            return AskBorderStyle(desktop, nullptr, {1, 0, 0});
        },
        [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(borderEscaped.has_value());
}
