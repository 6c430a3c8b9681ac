#include "widgets/status_bar.h"

#include <QFrame>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(StatusBar, APaneKeepsItsRecentTextsNewestFirstAndListsThemWhenClicked)
{
    QWidget window;
    window.setGeometry(50, 400, 500, 40); // room above the bar for its list
    auto* bar = new StatusBar({{60, QIcon(), QStringLiteral("状态")}, {200, QIcon(), QString(), true}}, &window);
    bar->setGeometry(0, 10, 260, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A pane that keeps none lists nothing, however clicked.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->paneRect(0).center());
    EXPECT_EQ(bar->recentWindow(), nullptr);
    EXPECT_EQ(bar->showRecentTexts(0), nullptr);
    // Nor does one that has shown nothing yet.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->paneRect(1).center());
    EXPECT_EQ(bar->recentWindow(), nullptr);

    QStringList expected;
    for (int i = 0; i < StatusBar::RecentLimit + 5; ++i) {
        const QString text = QStringLiteral("note %1\nsecond line %1").arg(i);
        bar->setPaneText(1, text);
        bar->setPaneText(1, QString()); // a cleared line is no note
        bar->setPaneText(0, text);      // another pane's texts are not this one's
        expected.prepend(text);
    }
    expected = expected.mid(0, StatusBar::RecentLimit);
    EXPECT_EQ(bar->recentTexts(1), expected);
    EXPECT_TRUE(bar->recentTexts(0).isEmpty());

    // A text's lines stand side by side on the one line.
    bar->setPaneText(1, QStringLiteral("a\nb"));
    EXPECT_EQ(bar->shownText(1), QStringLiteral("a b"));

    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->paneRect(1).center());
    QFrame* shown = bar->recentWindow();
    ASSERT_NE(shown, nullptr);
    auto* list = shown->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), StatusBar::RecentLimit);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("a\nb"));
    EXPECT_EQ(list->item(1)->text(), expected.front());
    // Above the bar, not over it.
    EXPECT_LE(shown->frameGeometry().bottom(), bar->mapToGlobal(QPoint(0, 0)).y());
}
