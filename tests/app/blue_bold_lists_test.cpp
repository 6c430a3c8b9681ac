#include "support/window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace {

// The lists shown in blue bold: the radius lists of the three pages and the pick-target list.
const char* const BlueBoldLists[] = {"组合框13", "组合框14", "组合框_水波角度", "组合框12"};

// A list with the same items given the bold font the way Qt's own combo box
// takes it: what the window's lists must match.
std::unique_ptr<QComboBox> ReferenceList(const QComboBox& list)
{
    auto reference = std::make_unique<QComboBox>();
    for (int i = 0; i < list.count(); ++i)
        reference->addItem(list.itemText(i));
    reference->setCurrentIndex(list.currentIndex());
    reference->setFont(list.font());
    return reference;
}

TEST_F(WindowTest, BlueBoldListsDropDownInTheirOwnFont)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    settle();
    auto* tabs = control<QTabWidget>(QStringLiteral("高级选择夹6"));
    for (const char* name : BlueBoldLists) {
        SCOPED_TRACE(name);
        auto* list = control<QComboBox>(QString::fromUtf8(name));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->font().bold());
        // A page's list drops down from its page on show.
        if (tabs->indexOf(list->parentWidget()) >= 0)
            tabs->setCurrentWidget(list->parentWidget());
        const std::unique_ptr<QComboBox> reference = ReferenceList(*list);
        EXPECT_EQ(list->sizeHint(), reference->sizeHint());

        list->showPopup();
        QAbstractItemView* rows = list->view();
        ASSERT_TRUE(rows->isVisible());
        EXPECT_EQ(rows->font(), list->font());
        EXPECT_EQ(rows->window()->font(), list->font());
        reference->showPopup();
        EXPECT_EQ(rows->sizeHintForRow(0), reference->view()->sizeHintForRow(0));
        EXPECT_EQ(rows->sizeHintForColumn(0), reference->view()->sizeHintForColumn(0));
        reference->hidePopup();
        list->hidePopup();
    }
}

// A font given to a list after it was shown reaches its drop-down as Qt gives it.
TEST_F(WindowTest, ALaterFontReachesTheBlueBoldDropDown)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* list = control<QComboBox>(QStringLiteral("组合框13"));
    QFont larger = list->font();
    larger.setPointSizeF(larger.pointSizeF() + 3);
    list->setFont(larger);
    list->showPopup();
    EXPECT_EQ(list->view()->font(), larger);
    list->hidePopup();
}

} // namespace
