// The desktop's message and question boxes: fitted to the screen whatever
// their text and title, with the text whole and the buttons reachable.
#include "desktop/message_dialog.h"
#include "desktop/qt_platform.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a box of the desktop, playing its user as soon as it shows.
template <typename Ask> void AnswerModal(Ask ask, const std::function<void(MessageDialog&)>& user)
{
    // Set only once the timer body runs, so a box that never becomes modal fails the check after
    // ask() instead of passing silently.
    bool answered = false;
    // A zero timer queues the user's turn. Once ask() blocks, the modal box's own event loop is
    // what runs it.
    QTimer::singleShot(0, [&] {
        // An ASSERT here leaves only the lambda. The missing box then shows up as answered staying
        // false.
        auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answered = true;
        user(*box);
        // Closes a box the user's play left open, so ask() returns and the test does not hang.
        if (box->isVisible())
            box->reject();
    });
    // Blocks in the box's modal loop until the queued user turn closes it.
    ask();
    EXPECT_TRUE(answered);
}

QPushButton* Button(MessageDialog& box, QDialogButtonBox::StandardButton which)
{
    // Null when the box has no such standard button.
    return box.buttons->button(which);
}

// Everything the user must reach lies on the screen the box is on.
void ExpectOnScreen(MessageDialog& box)
{
    // The available geometry leaves out the desktop's panels, so a box under a panel counts as off
    // screen.
    const QRect screen = box.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box.geometry())) << "box off screen";
    for (QAbstractButton* button : box.buttons->buttons()) {
        // The button's rectangle in global coordinates, comparable with the screen's.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(screen.contains(onScreen)) << button->text().toStdString();
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    }
}

} // namespace

// 3000 lines joined by CRLF. The view must hold the text with LF endings, scroll, and show the
// line indexed 2999 in the block at the bottom-left of the viewport once scrolled to the end.
TEST(MessageDialog, ANotesBoxOfThousandsOfLinesFitsTheScreenAndScrollsItsText)
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("第 %1 处：<gradient android:type=\"sweep\"> 改为线性渐变").arg(i);
    const QString text = QStringLiteral("为了放进设计器，改动了这些地方：\r\n") + lines.join(QStringLiteral("\r\n"));
    QtPlatform desktop;
    AnswerModal([&] { desktop.showMessage(nullptr, QStringLiteral("温馨提示:"), text, MessageIcon::Information); },
                [&](MessageDialog& box) {
                    ExpectOnScreen(box);
                    EXPECT_EQ(box.textView->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), "\n"));
                    QScrollBar* scroll = box.textView->verticalScrollBar();
                    EXPECT_TRUE(scroll->isVisible());
                    EXPECT_GT(scroll->maximum(), 0);
                    // The last line can be scrolled to.
                    scroll->setValue(scroll->maximum());
                    // Four pixels in from the viewport's bottom-left corner, so the point lands
                    // inside the last visible block.
                    const QTextCursor last =
                        box.textView->cursorForPosition(QPoint(4, box.textView->viewport()->height() - 4));
                    EXPECT_TRUE(last.block().text().contains(QStringLiteral("第 2999 处")))
                        << last.block().text().toStdString();
                    QPushButton* ok = Button(box, QDialogButtonBox::Ok);
                    ASSERT_NE(ok, nullptr);
                    // OK is the default, so Enter takes it, and clicking it closes the box.
                    EXPECT_TRUE(ok->isDefault());
                    ok->click();
                    EXPECT_FALSE(box.isVisible());
                });
}

// The box is wide enough for its title and a frame's buttons beside it,
// however short its text; and a long line wraps rather than widening the box
// past the screen.
TEST(MessageDialog, TheTitleHasRoomAndLongLinesWrap)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The fourth case is one unbroken path of about a thousand characters with no space, so it
    // must wrap at any character, not only at spaces.
    const struct {
        QString title;
        QString text;
    } cases[] = {
        {QStringLiteral("温馨提示:"), QStringLiteral("完毕")},
        {QStringLiteral("Tinterra"), QStringLiteral("OK")},
        {QStringLiteral("一个比正文长得多的标题，放不下就会被截成省略号"), QStringLiteral("是")},
        {QStringLiteral("温馨提示:"), QStringLiteral("/very/long/path/").repeated(60) + QStringLiteral("end.xml")},
        {QStringLiteral("温馨提示:"), QStringLiteral("很长的一句话，").repeated(200)},
    };
    for (const auto& test : cases) {
        MessageDialog box(nullptr, test.title, test.text, QStyle::SP_MessageBoxInformation);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The wider of the title as the window-frame font draws it and as the box's own font draws
        // it. The box must be at least that plus 150 px.
        const int title =
            std::max(QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(test.title),
                     box.fontMetrics().horizontalAdvance(test.title));
        EXPECT_GE(box.width(), title + 150) << test.title.toStdString();
        EXPECT_LE(box.width(), screen.width()) << test.title.toStdString();
        ExpectOnScreen(box);
        // Every line wraps inside the view: nothing runs off to the right.
        EXPECT_FALSE(box.textView->horizontalScrollBar()->isVisible());
        // The document's ideal width may exceed the viewport by at most one pixel of rounding.
        EXPECT_LE(box.textView->document()->idealWidth(), box.textView->viewport()->width() + 1)
            << test.text.left(20).toStdString();
        // A text that fits is shown whole, without a scroll bar.
        if (test.text.size() < 2000) {
            EXPECT_FALSE(box.textView->verticalScrollBar()->isVisible()) << test.text.left(20).toStdString();
        }
    }
}

// A pressed button returns its own answer. Escape returns Cancel when Cancel is offered, and No
// otherwise. The first answer is the default.
TEST(MessageDialog, AQuestionAnswersTheButtonPressedAndEscapeAsItsRuleSays)
{
    QtPlatform desktop;
    const std::vector<Answer> saveDiscardCancel = {Answer::Save, Answer::Discard, Answer::Cancel};
    const struct {
        std::vector<Answer> answers;
        std::optional<QDialogButtonBox::StandardButton> pressed; // nothing: Escape
        Answer expected;
    } cases[] = {
        {saveDiscardCancel, QDialogButtonBox::Discard, Answer::Discard},
        {saveDiscardCancel, QDialogButtonBox::Save, Answer::Save},
        {saveDiscardCancel, std::nullopt, Answer::Cancel},
        {{Answer::Yes, Answer::No}, QDialogButtonBox::Yes, Answer::Yes},
        {{Answer::Yes, Answer::No}, std::nullopt, Answer::No},
    };
    for (const auto& test : cases) {
        Answer answer = Answer::Yes;
        AnswerModal(
            [&] {
                answer = desktop.askQuestion(nullptr, QStringLiteral("温馨提示:"), QStringLiteral("保存对 a 的修改？"),
                                             test.answers, test.answers.front());
            },
            [&](MessageDialog& box) {
                // One button per answer offered, and no others.
                EXPECT_EQ(box.buttons->buttons().size(), static_cast<qsizetype>(test.answers.size()));
                // The default answer takes Enter.
                EXPECT_TRUE(
                    Button(box, test.answers.front() == Answer::Save ? QDialogButtonBox::Save : QDialogButtonBox::Yes)
                        ->isDefault());
                // An empty press stands for Escape.
                if (test.pressed)
                    Button(box, *test.pressed)->click();
                else
                    QTest::keyClick(&box, Qt::Key_Escape);
            });
        EXPECT_EQ(answer, test.expected);
    }
}

TEST(QtPlatformAddress, AnAddressNoBrowserCanTakeIsReportedAsNotOpened)
{
    QtPlatform desktop;
    // An empty address opens nothing, and openAddress reports false.
    EXPECT_FALSE(desktop.openAddress(QString()));
}
