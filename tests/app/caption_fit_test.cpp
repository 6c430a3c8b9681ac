// Every caption and list item of the windows fits the control's recorded
// size at the default font, in each language: nothing is cut off.
#include "app/interface_language.h"
#include "app/new_project_dialog.h"
#include "support/window_fixture.h"
#include "widgets/fitting_combo_box.h"
#include "widgets/tab_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <optional>
#include <string>

namespace {

// The width of a control that shows: up to where a sibling made after it,
// and so drawn over it, begins.
int ShownRight(const QWidget& control)
{
    int right = control.geometry().right();
    if (!control.parentWidget())
        return right;
    const QObjectList& siblings = control.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&control) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (!sibling || sibling->isWindow() || sibling->isHidden())
            continue;
        const QRect over = sibling->geometry();
        if (over.intersects(control.geometry()) && over.left() > control.geometry().left())
            right = std::min(right, over.left() - 1);
    }
    return right;
}

// Each text that does not fit, with how much room it had.
std::string CutTexts(const QWidget& root)
{
    std::string cut;
    const auto check = [&cut](const QWidget& control, const QString& text, int textLeft, int room,
                              std::optional<QFont> shownIn = std::nullopt) {
        // What the text paints, from where it starts; the space after its last letter may be covered.
        const QFontMetrics metrics = shownIn ? QFontMetrics(*shownIn) : control.fontMetrics();
        const int needed = metrics.boundingRect(text).right() + 1;
        if (textLeft + needed > room)
            cut += QStringLiteral("%1 \"%2\": needs %3, has %4\n")
                       .arg(control.objectName(), text)
                       .arg(needed)
                       .arg(room - textLeft)
                       .toStdString();
    };
    for (const QWidget* control : root.findChildren<QWidget*>()) {
        const int room = ShownRight(*control) - control->geometry().left() + 1;
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
            check(*label, label->text(), 0, room);
        } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            check(*box, box->text(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left(),
                  room);
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            check(*button, button->text(), margin / 2, room - margin / 2);
        } else if (const auto* fitting = qobject_cast<const FittingComboBox*>(control)) {
            // It draws an item too wide for its box in a smaller font.
            const QRect label = fitting->labelRect();
            for (int i = 0; i < fitting->count(); ++i)
                check(*fitting, fitting->itemText(i), label.left(), std::min(label.right() + 1, room),
                      fitting->labelFont(fitting->itemText(i)));
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                check(*list, list->itemText(i), field.left(), std::min(field.right() + 1, room));
        }
    }
    return cut;
}

class CaptionFit : public WindowTest, public ::testing::WithParamInterface<InterfaceLanguage> {
protected:
    void SetUp() override
    {
        language = GetParam();
        WindowTest::SetUp();
        ASSERT_TRUE(languageLoaded);
        settle();
    }
};

} // namespace

TEST_P(CaptionFit, MainWindowPagesAndNewProjectDialog)
{
    std::string cut;
    // The pick-target list holds the targets of the page on show.
    for (int page = 0; page < 3; ++page) {
        window->c.designTabs->setCurrentIndex(page);
        settle();
        cut += CutTexts(*window);
    }
    window->runToolbarAction(ToolbarAction::NewProject);
    cut += CutTexts(*window->newProjectDialog);
    EXPECT_EQ(cut, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit,
                         ::testing::Values(InterfaceLanguage::Chinese, InterfaceLanguage::English),
                         [](const ::testing::TestParamInfo<InterfaceLanguage>& info) {
                             return info.param == InterfaceLanguage::Chinese ? "Chinese" : "English";
                         });
